#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "core/ui/UINode.h"
#include "engine/script/Module.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "support/Tools.h"

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;

/// A call that takes this long is taken to hang. How quick the calls are is for the benchmarks: this is loose
/// enough for a machine that other builds keep busy.
constexpr std::chrono::minutes kLongestCall{1};

/// A long round: BAD_SCRIPTS_SECONDS=0 (no limit; the short round stops taking operations after 3 seconds) and
/// BAD_SCRIPTS_ROUNDS=200 (random calls an operation; the short round makes 3). BAD_SCRIPTS_SEED=n repeats a run.
/// One bound name, and how scripts reach it.
struct Target {
    std::string qualified;
    const char* className;
    Script::CallStyle style;
    int fewest;
    int most;
    Script::Value function;
};

/// Calls every operation that the module `qm` offers with what a careless or hostile script would give it.
/// Nothing is left out: what would log out, write preferences, send requests or open screens does so on this
/// test's phone, whose folder is its own, whose Java side records and whose server is the sandbox's on loopback.
///
/// For each operation it first learns, from the binder's own refusals, an argument that fits each position (a value
/// of the kind, or a living object of the class, that the operation takes), then calls it with too few arguments,
/// with each argument in turn replaced by a value of every wrong kind, nil or a dead object, with a self that is
/// wrong, nil or dead, and finally with random mixtures. Objects that calls answer are kept as selves and arguments.
class BadScriptsTest : public GameTest {
protected:
    BadScriptsTest() : seed_(static_cast<unsigned>(environmentNumber("BAD_SCRIPTS_SEED", std::random_device{}()))) {
        random_.seed(seed_);
    }

    void prepare() {
        // Unbuffered, since a sanitizer that finds a fault ends the process at once.
        // The short round ends by the clock, so on a slower machine only a round with no limit reaches as far.
        std::fprintf(stderr, "BAD_SCRIPTS_SEED=%u BAD_SCRIPTS_SECONDS=0 repeats this run and goes on to the end\n",
                     seed_);
        std::fflush(stderr);
        collectTargets();
        makeValues();
    }

    ~BadScriptsTest() override { clearLog(); }

    static Script::Value lua(std::string_view source, const Script::Arguments& arguments = {}) {
        return ScriptTest::lua(source, arguments);
    }

    /// "qm.PetModel", or empty for what is no object, and whether it is dead.
    static std::pair<std::string, bool> classOf(const Script::Value& value) {
        static const Script::Value describe = lua(R"(return function(value)
            return type(value) == 'userdata' and tv.typeOf(value) or ''
        end)");
        const auto text = describe.call(value).to<std::string>();
        return text.starts_with("dead ") ? std::pair{text.substr(5), true} : std::pair{text, false};
    }

    void collectTargets() {
        for (const Script::BoundName& bound : Script::boundNames()) {
            const std::string owner = bound.className ? bound.className : "";
            const std::string qualified = owner.empty() ? bound.name : owner + ":" + bound.name;
            if (bound.className && bound.overloads.front().style == Script::CallStyle::Static &&
                (bound.name == "getInstance" || bound.name.starts_with("create") || bound.name.starts_with("new"))) {
                makers_.push_back(
                    {qualified, bound.className, Script::CallStyle::Static, bound.overloads.front().fewestArguments,
                     std::max(bound.overloads.front().mostArguments, bound.overloads.front().fewestArguments),
                     engine()->global(bound.className)[bound.name]});
            }

            const Script::Value function =
                owner.empty() ? engine()->global(bound.name) : engine()->global(owner)[bound.name];
            if (!(owner.starts_with("qm.") || (owner.empty() && bound.name.starts_with("qm.")))) continue;
            for (const Script::CallStyle style :
                 std::set<Script::CallStyle>{bound.overloads.front().style, bound.overloads.back().style}) {
                int fewest = std::numeric_limits<int>::max();
                int most = 0;
                for (const Script::BoundOverload& overload : bound.overloads) {
                    if (overload.style != style) continue;
                    fewest = std::min(fewest, overload.fewestArguments);
                    most = overload.mostArguments < 0 ? std::max(most, overload.fewestArguments + 2)
                                                      : std::max(most, overload.mostArguments);
                }
                targets_.push_back({qualified, bound.className, style, fewest, most, function});
            }
            if (bound.className) classNames_.insert(owner);
        }
    }

    void makeValues() {
        scalars_ = {
            Script::Value{1},
            Script::Value{0},
            Script::Value{-1},
            Script::Value{2147483648.0},
            Script::Value{-1e18},
            Script::Value{1e300},
            lua("return 0/0"),
            lua("return -1/0"),
            Script::Value{0.5},
            Script::Value{std::string{"text"}},
            Script::Value{std::string{}},
            Script::Value{std::string{"7"}},
            Script::Value{std::string{"%s%n%d{}"}},
            Script::Value{std::string{"{\"id\":1,\"list\":[1,2]}"}},
            Script::Value{std::string{"../../../../etc/passwd"}},
            Script::Value{std::string(4096, 'w')},
            Script::Value{true},
            Script::Value{false},
            lua("return {}"),
            lua("return {1, 2, 3}"),
            lua("return {id = 1, name = 'x', x = 1, y = 2, width = -5, height = 1e9}"),
            lua("return {{}, {{}}}"),
            lua("return function() end"),
            lua("return function() error('a careless script') end"),
        };
        // One of every kind that a position may be wrong with, besides objects.
        wrongKinds_ = {Script::Value{},
                       Script::Value{7},
                       Script::Value{-1},
                       lua("return 0/0"),
                       Script::Value{1e300},
                       Script::Value{std::string{"text"}},
                       Script::Value{std::string{"%s%n"}},
                       lua("return {}"),
                       lua("return {1, 2}"),
                       Script::Value{true},
                       lua("return function() end")};

        // Objects of every class that can be made, then those whose making needs them.
        for (const bool withArguments : {false, true, true}) {
            for (const Target& target : makers_) {
                const Script::Value table = engine()->global(target.className);
                if (!withArguments && target.fewest == 0) keep(call(target, table, {}));
                if (withArguments) keep(call(target, table, fittingArguments(target, table)));
            }
        }
        clearLog();
        // Objects that scripts still hold after nothing native does.
        for (const Target& target : makers_) {
            if (target.qualified.ends_with(":getInstance")) continue;
            const Script::Value table = engine()->global(target.className);
            dead_.push_back(target.function.callWith([&] {
                Script::Arguments all = fittingArguments(target, table);
                all.insert(all.begin(), table);
                return all;
            }()));
        }
        runFrames();
        std::erase_if(dead_, [](const Script::Value& value) { return !classOf(value).second; });
        clearLog();
    }

    /// Keeps an object that a call answered, alive, as a self and an argument for later calls.
    void keep(const Script::Value& value) {
        const auto [name, isDead] = classOf(value);
        if (name.empty() || isDead || live_[name].size() >= kKeptOfAClass) return;
        if (auto* object = value.to<Object*>()) held_.emplace_back(object);
        live_[name].push_back(value);
        objects_.push_back(value);
    }

    static Script::Interpreter* engine() { return LuaManager::getInstance()->engine(); }

    Script::Value call(const Target& target, const Script::Value& self, const Script::Arguments& arguments) {
        Script::Arguments all;
        if (target.style != Script::CallStyle::Plain) all.push_back(self);
        all.insert(all.end(), arguments.begin(), arguments.end());
        const auto started = Clock::now();
        const Script::Value answer = target.function.callWith(all);
        const auto took = Clock::now() - started;
        if (took > slowest_) {
            slowest_ = took;
            slowestName_ = target.qualified;
        }
        ++calls_;
        keep(answer);
        return answer;
    }

    /// The binder's complaints about this operation in what was logged since the last call.
    std::vector<std::string> complaintsAbout(const Target& target) {
        std::istringstream lines{log()};
        clearLog();
        std::vector<std::string> complaints;
        const std::string prefix = "[Error][Script] " + target.qualified + " ";
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(prefix)) complaints.push_back(line.substr(prefix.size()));
        }
        return complaints;
    }

    /// The position of the argument that the binder refused, 0 when it refused none.
    int refusedPosition(const Target& target) {
        static const std::regex kRefused{" as argument (-?[0-9]+)"};
        int refused = 0;
        for (const std::string& complaint : complaintsAbout(target)) {
            std::smatch match;
            if (std::regex_search(complaint, match, kRefused)) refused = std::stoi(match[1]);
        }
        return refused;
    }

    /// A living self of the target's class, or nil for a function.
    Script::Value selfFor(const Target& target) {
        if (target.style == Script::CallStyle::Plain) return {};
        if (target.style == Script::CallStyle::Static) return engine()->global(target.className);
        for (const Script::Value& object : objects_) {
            if (!classOf(object).second && isA(object, target.className)) return object;
        }
        return {};
    }

    static bool isA(const Script::Value& object, const char* className) {
        static const Script::Value test = lua(R"(return function(object, class)
            local wanted = qm[class:sub(4)]
            local table = getmetatable(object) and getmetatable(object).__index
            while type(table) == 'table' do
                if rawequal(table, wanted) then return true end
                table = getmetatable(table) and getmetatable(table).__index
            end
            return false
        end)");
        return test.call(object, std::string{className}).to<bool>();
    }

    /// An argument for each position that the binder lets through; nil where none was found.
    Script::Arguments fittingArguments(const Target& target, const Script::Value& self) {
        Script::Arguments fitting(target.most);
        for (int position = 1; position <= target.most; ++position) {
            for (const auto* pool : {&scalars_, &objects_}) {
                bool found = false;
                for (const Script::Value& candidate : *pool) {
                    fitting[position - 1] = candidate;
                    call(target, self, fitting);
                    const int refused = refusedPosition(target);
                    if (refused == 0 || refused > position) {
                        found = true;
                        break;
                    }
                }
                if (found) break;
                fitting[position - 1] = {};
            }
        }
        return fitting;
    }

    Script::Value deadObjectLike(const Script::Value& example) {
        const std::string name = classOf(example).first;
        for (const Script::Value& dead : dead_) {
            if (!name.empty() && classOf(dead).first == name) return dead;
        }
        return dead_.empty() ? Script::Value{} : dead_[random_() % dead_.size()];
    }

    Script::Value unrelatedTo(const Target& target) {
        for (const Script::Value& object : objects_) {
            if (target.className && !isA(object, target.className) && classOf(object).first != target.className) {
                return object;
            }
        }
        return {};
    }

    /// Too few arguments and a wrong self are refused with a line that names the operation.
    void expectRefused(const Target& target, const Script::Value& self, const Script::Arguments& arguments,
                       const std::string& what) {
        const Script::Value answer = call(target, self, arguments);
        const auto complaints = complaintsAbout(target);
        EXPECT_FALSE(complaints.empty()) << target.qualified << " took " << what;
        EXPECT_TRUE(answer.isNil()) << target.qualified << " answered " << what;
    }

    void callBadly(const Target& target) {
        const Script::Value self = selfFor(target);
        const bool hasSelf = target.style != Script::CallStyle::Method || !self.isNil();
        const Script::Arguments fitting = hasSelf ? fittingArguments(target, self) : Script::Arguments(target.most);
        withoutSelf_ += hasSelf ? 0 : 1;
        withoutFit_ += hasSelf ? std::ranges::count_if(fitting, &Script::Value::isNil) : 0;

        if (hasSelf) {
            for (int count = 0; count < target.fewest; ++count) {
                expectRefused(target, self, Script::Arguments(fitting.begin(), fitting.begin() + count),
                              std::to_string(count) + " arguments");
            }
        }
        if (target.style == Script::CallStyle::Method) {
            const Script::Value dead = deadObjectLike(self);
            if (hasSelf && classOf(dead).first == classOf(self).first)
                expectRefused(target, dead, fitting, "a dead self");
            for (const Script::Value& wrong : wrongKinds_) expectRefused(target, wrong, fitting, "a self of no class");
            call(target, unrelatedTo(target), fitting);
        }
        if (!hasSelf) return;

        for (std::size_t position = 0; position < fitting.size(); ++position) {
            Script::Arguments arguments = fitting;
            for (const Script::Value& wrong : wrongKinds_) {
                arguments[position] = wrong;
                call(target, self, arguments);
            }
            for (const Script::Value& object : {deadObjectLike(fitting[position]), unrelatedTo(target)}) {
                arguments[position] = object;
                call(target, self, arguments);
            }
        }
        callAtRandom(target, self, fitting);
        clearLog();
    }

    void callAtRandom(const Target& target, const Script::Value& self, const Script::Arguments& fitting) {
        for (long long round = 0; round < rounds_; ++round) {
            Script::Arguments arguments(std::max(0, target.fewest - 1 + static_cast<int>(random_() % 3)));
            for (std::size_t position = 0; position < arguments.size(); ++position) {
                arguments[position] = pick(position < fitting.size() ? fitting[position] : Script::Value{});
            }
            call(target, random_() % 8 == 0 ? pick(self) : self, arguments);
        }
    }

    Script::Value pick(const Script::Value& fitting) {
        switch (random_() % 6) {
            case 0: return scalars_[random_() % scalars_.size()];
            case 1: return objects_.empty() ? Script::Value{} : objects_[random_() % objects_.size()];
            case 2: return deadObjectLike(fitting);
            case 3: return {};
            default: return fitting;
        }
    }

    void callEverything() {
        prepare();
        const auto started = Clock::now();
        const auto madeValues = Clock::now() - setUpStarted_;
        std::ranges::shuffle(targets_, random_);
        std::set<std::string> classesCalled;
        std::size_t called = 0;
        for (const Target& target : targets_) {
            if (seconds_ > 0 && Clock::now() - started > std::chrono::seconds{seconds_}) break;
            SCOPED_TRACE(target.qualified + " with BAD_SCRIPTS_SEED=" + std::to_string(seed_));
            callBadly(target);
            if (target.className) classesCalled.insert(target.className);
            ++called;
            // Lets what the calls set going run, and what scripts alone still hold die.
            runFrames();
        }
        std::cout << called << " of " << targets_.size() << " operations of " << classesCalled.size() << " classes, "
                  << calls_ << " calls in " << std::chrono::duration<double>(Clock::now() - started).count()
                  << " s after " << std::chrono::duration<double>(madeValues).count()
                  << " s of setting up; the slowest call, " << std::chrono::duration<double>(slowest_).count()
                  << " s, was " << slowestName_ << "; " << withoutSelf_ << " methods found no object and "
                  << withoutFit_ << " arguments nothing that fit\n";
        EXPECT_GT(targets_.size(), 1000U);
        EXPECT_LT(slowest_, kLongestCall) << slowestName_;
        if (called == targets_.size()) {
            EXPECT_EQ(classesCalled, classNames_);
        }
    }

    static constexpr std::size_t kKeptOfAClass = 2;

    Clock::time_point setUpStarted_ = Clock::now();
    unsigned seed_;
    std::mt19937 random_;
    long long rounds_ = environmentNumber("BAD_SCRIPTS_ROUNDS", 3);
    long long seconds_ = environmentNumber("BAD_SCRIPTS_SECONDS", 3);
    std::vector<Target> targets_;
    /// The `create…` and `getInstance` of every class, also those of the engine.
    std::vector<Target> makers_;
    std::set<std::string> classNames_;
    Script::Arguments scalars_;
    Script::Arguments wrongKinds_;
    std::map<std::string, Script::Arguments> live_;
    Script::Arguments objects_;
    Script::Arguments dead_;
    std::vector<Retained<Object>> held_;

    long calls_ = 0;
    /// What the round could not reach: methods of a class of which it made no object, and arguments that nothing fit.
    long withoutSelf_ = 0;
    long withoutFit_ = 0;
    Clock::duration slowest_{};
    std::string slowestName_;
};

TEST_F(BadScriptsTest, NoCallOfABoundOperationBreaksTheLibrary) {
    callEverything();
}

TEST_F(BadScriptsTest, NoCallBreaksTheLibraryOfASignedInPlayer) {
    signInAsAdvanced();
    downloadBelongings();
    callEverything();
}

TEST_F(BadScriptsTest, WhatOnceBrokeTheLibraryIsRefusedOrHarmless) {
    signInAsAdvanced();
    const char* const cases[] = {
        // Before its slots were found.
        "local list = qm.ZhuangBeiLieBiaoPanel:create(); list:updateView();"
        "list:updateViewWithEquipment(qm.EquipmentModel:create())",
        // After a load that failed, and with no list of chosen skills.
        "local lineup = qm.NormalEmbattle:create(); lineup:initWithJson('Missing.json'); lineup:initComponents();"
        "lineup:set_fightingSkills(nil); lineup:saveEmbattleResult()",
        // Counts that a script took to their limits.
        "local achievements = qm.AchievementManager:getInstance(); local one = qm.AchievementModel:create();"
        "achievements:addAchievement(one); achievements:set_finishedAchievementCount(-2^31);"
        "achievements:removeAchievement(one:id()); achievements:set_finishedAchievementCount(2^31);"
        "achievements:addAchievement(one)",
        // Without its labels.
        "local frame = qm.EquipmentFrameworkPanel:create(1); local bar = frame:panelDiBan();"
        "bar:set_labelJinBi(nil); bar:updateView(); bar:set_buttonQiangHua(nil); frame:changeView(1)",
    };
    for (const char* source : cases) {
        lua(source);
        EXPECT_EQ(takeScriptErrors(), "") << source;
    }

    // What a screen puts in the place of a text that its layout lacks.
    TextWidget* standIn = requireChild<TextWidget>(nullptr, "BitmapLabel_ZhanDouLi");
    lua("(...):setText('1')", {standIn});
    EXPECT_EQ(lua("return (...):text()", {standIn}).to<std::string>(), "");
}

}  // namespace
}  // namespace Testing
