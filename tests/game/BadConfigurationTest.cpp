/*
 * Breaks the game's configuration tables and checks that the code reading them carries on. The
 * fixture collects the stems of the tables from the script classes and from a list of C++ classes,
 * and mirrors the package with links so that a table can be taken away and put back. Changed rows
 * are either read by their classes alone or put into a whole table with which the game signs in,
 * opens screens and fights. Random choices come from one printed seed, and the environment sets
 * how many of them a round makes.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "core/containers/ObjectVector.h"
#include "core/tables/ResourceModel.h"
#include "engine/base/Chance.h"
#include "engine/io/Files.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/tables/RaceBattleModel.h"
#include "game/equipment/EquipmentTables.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/PetUpgradeModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/skills/SkillLevelUpModel.h"
#include "game/social/mail/MailTables.h"
#include "screens/equipment/EquipmentScene.h"
#include "screens/pets/PetListScene.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/skills/SkillScene.h"
#include "support/GameTest.h"
#include "support/Tools.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Every configuration class that scripts see, as "Class=stem" lines: the code's own catalogue of tables.
constexpr const char* kCatalogue = R"(
    local found = {}
    for name, class in pairs(qm) do
        if type(class) == "table" and rawget(class, "getModelCacheFileName") and rawget(class, "createWithString") then
            local stem = class:getModelCacheFileName()
            if stem ~= "" then found[#found + 1] = name .. "=" .. stem end
        end
    end
    return table.concat(found, "\n"))";

// Reads one row as its class does and calls each of its operations with no arguments.
constexpr const char* kReadRow = R"(
    local name, row = ...
    local class = qm[name]
    local record = class:createWithString(row)
    if not record then return 0 end
    local skipped = {retain = true, release = true, autorelease = true, create = true, createWithJson = true,
                     createWithString = true, getModelCacheFileName = true}
    local calls = 0
    for operation, call in pairs(class) do
        if type(call) == "function" and not skipped[operation] and operation:sub(1, 2) ~= "__" then
            call(record)
            calls = calls + 1
        end
    end
    return calls)";

// Looks up each id in every table that scripts can read by id.
constexpr const char* kLookUpIds = R"(
    local ids, looked = {}, 0
    for id in (...):gmatch("[^\n]+") do ids[#ids + 1] = id end
    for name, getter in pairs(qm.DataManager_Lua) do
        if type(getter) == "function" and name:match("^get.*Model$") then
            for _, id in ipairs(ids) do
                local record = getter(qm.DataManager_Lua, id)
                if record then record:id() end
                looked = looked + 1
            end
        end
    end
    return looked)";

/// Reads a row with the class and asks the record what the game asks of it.
template <class T>
std::pair<std::string, std::function<void(const Json::Value&)>> reader(void (*ask)(const T&)) {
    // The stem becomes the key under which readRow finds the function. The function hides the type
    // T, so readers of different classes fit into one map.
    return {T::getModelCacheFileName(), [ask](const Json::Value& row) {
                // A class may answer a broken row with null, and then there is no record to ask.
                if (const Retained<T> record{T::createWithJson(row)}) ask(*record);
            }};
}

/// The configuration classes that scripts do not see, by their stems.
std::multimap<std::string, std::function<void(const Json::Value&)>> unseenClasses() {
    // Two classes may read the same table, so this is a multimap and readRow walks the whole range
    // of a stem.
    return {
        reader<EquipmentGrowByQuality>([](const auto& row) { row.addProperty() && row.addProperty()->hp(); }),
        reader<EquipmentUpgradeCost>([](const auto& row) {
            // The condition goes on to the functions that work with it, so a changed value is
            // tested beyond its getter.
            ConditionList::passes(row.costCondition());
            ConditionList::firstCount(row.costCondition());
        }),
        reader<MailTemplateModel>([](const auto& row) { row.generateContent({"1", "two", "%s", "%d"}); }),
        reader<PetUpgradeModel>([](const auto& row) { PetUpgradeModel::expOfLevel(row.level(), row.exp()); }),
        reader<RaceBattleModel>([](const auto& row) { row.hurtpro(); }),
        reader<ResourceModel>(
            [](const auto& row) { findResource(ResourceKind{std::atoi(row.id().c_str())}, row.path()); }),
        reader<SkillLevelUpModel>([](const auto& row) { row.levelUpExp(); }),
    };
}

/// One way to break a table: its text, or nothing for a missing file.
struct Breakage {
    // The table's file name without ".json".
    std::string stem;
    std::optional<std::string> text;
    // Words for the output and the failure trace, such as "missing" or "row 3.id null".
    std::string what;
};

/// A step from a JSON value to one of its parts: a member's name, or an element's index.
using Step = std::variant<std::string, Json::ArrayIndex>;
using Path = std::vector<Step>;

// Follows the path and returns a reference into the value itself, so assigning to the result
// changes the row. An empty path gives the value. The path must come from a value of the same
// shape, because the non-const operator[] of Json::Value adds a member that is not there.
Json::Value& partOf(Json::Value& value, const Path& path) {
    Json::Value* part = &value;
    for (const Step& step : path) {
        part = std::holds_alternative<std::string>(step) ? &(*part)[std::get<std::string>(step)]
                                                         : &(*part)[std::get<Json::ArrayIndex>(step)];
    }
    return *part;
}

// Writes a path the way it would look in code: the steps "skills" and 2 give ".skills[2]".
std::string textOf(const Path& path) {
    std::string text;
    for (const Step& step : path) {
        text += std::holds_alternative<std::string>(step) ? "." + std::get<std::string>(step)
                                                          : formatText("[%d]", std::get<Json::ArrayIndex>(step));
    }
    return text;
}

/// Every member and element, at any depth.
void collectPaths(const Json::Value& value, Path& path, std::vector<Path>& paths) {
    // Records the path to a part before the paths below it, then takes the step back so that the
    // next sibling starts from the same parent. For {"a": [5]} the results are ".a" and ".a[0]";
    // the root has no entry of its own.
    const auto visit = [&](const Step& step, const Json::Value& part) {
        path.push_back(step);
        paths.push_back(path);
        collectPaths(part, path, paths);
        path.pop_back();
    };
    // Text, numbers, booleans and null have no parts, which ends the recursion.
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) visit(name, value[name]);
    } else if (value.isArray()) {
        for (Json::ArrayIndex index = 0; index < value.size(); ++index) visit(index, value[index]);
    }
}

/// What a part becomes: nothing (it is dropped), null, another type, negative or huge.
const std::vector<std::pair<std::string, std::optional<Json::Value>>>& replacements() {
    // An empty optional means removal, which differs from a member that is present and null. The
    // numbers include both ends of int and 1e300, which fits no integer type.
    static const std::vector<std::pair<std::string, std::optional<Json::Value>>> all = {
        {"dropped", std::nullopt},
        {"null", Json::Value{}},
        {"text", Json::Value{"bad"}},
        {"number", Json::Value{7}},
        {"array", Json::Value{Json::arrayValue}},
        {"object", Json::Value{Json::objectValue}},
        {"boolean", Json::Value{true}},
        {"negative", Json::Value{-1}},
        {"lowest", Json::Value{std::numeric_limits<int>::min()}},
        {"huge", Json::Value{std::numeric_limits<int>::max()}},
        {"beyond", Json::Value{1e300}},
    };
    return all;
}

// Takes the row by value, so the caller's row stays whole and the changed copy is returned.
Json::Value broken(Json::Value row, const Path& path, const std::optional<Json::Value>& replacement) {
    if (replacement) {
        partOf(row, path) = *replacement;
        return row;
    }
    // Removal is done by the parent, so the last step is split off. This needs a path with at
    // least one step, which collectPaths ensures by never recording the root.
    Path parentPath{path.begin(), path.end() - 1};
    Json::Value& parent = partOf(row, parentPath);
    if (std::holds_alternative<std::string>(path.back())) {
        parent.removeMember(std::get<std::string>(path.back()));
    } else {
        // removeIndex wants a place for the removed element. The elements behind it move down by
        // one, so the array gets shorter and has no null in the gap.
        Json::Value removed;
        parent.removeIndex(std::get<Json::ArrayIndex>(path.back()), &removed);
    }
    return row;
}

/// How much a round tries: the environment's BAD_CONFIG=long tries every change of every row.
struct Round {
    static Round fromEnvironment() {
        const char* kind = std::getenv("BAD_CONFIG");
        Round round;
        // A seed from the environment repeats an earlier round; without one the random device
        // supplies it.
        round.seed = static_cast<unsigned>(environmentNumber("BAD_CONFIG_SEED", std::random_device{}()));
        // The null check comes first, because a string_view must not be built from a null pointer.
        if (kind && std::string_view{kind} == "long") {
            constexpr int kPlayedRows = 1000;
            constexpr int kEveryRowPlays = 5;
            // The values follow the order of the fields below, so a new field has to be added in
            // both places. The seed is passed along because this assignment replaces the whole
            // object.
            round = {round.seed, 1.0, kEveryTable, kPlayedRows, kEveryTable, kEveryRowPlays, true};
        }
        return round;
    }

    // Larger than the number of tables can be; someStems cuts it down to the stems there are.
    static constexpr int kEveryTable = std::numeric_limits<int>::max();

    // Feeds both the test's own dice and the game's Chance.
    unsigned long seed = 0;
    /// The share of the changed rows that are read by their classes.
    double rowShare = 0.01;
    /// How many tables the game runs with, each missing, empty and not an array.
    int missingTables = 1;
    /// How many times the game runs with one changed row.
    int playedRows = 2;
    /// How many tables the game runs with every row changed, and how many times each.
    int everyRowTables = 1;
    int everyRowPlays = 1;
    // Opens all views of a screen, and the pet list too, where a short round picks one view at
    // random.
    bool everyScreen = false;
};

// One changed copy of a row: the words for the change, the row's place in its table, and the full
// row after the change.
struct ChangedRow {
    std::string what;
    Json::ArrayIndex index = 0;
    Json::Value row;
};

std::string describe(const Breakage& breakage) {
    return breakage.stem + ".json " + breakage.what;
}

// It lives outside the fixture because the death callback captures nothing. It has to be set
// before the work it describes, or the last words would name the step before.
std::string current;  // NOLINT(*-avoid-non-const-global-variables): read by the sanitizers' last words

// Prepares a mirrored package, seeded dice and the catalogue of tables for a test, and offers two
// ways to use a broken row: readRow for the classes alone and play for the running game.
class BadConfigurationTest : public GameTest {
protected:
    BadConfigurationTest() : round_(Round::fromEnvironment()), dice_(round_.seed) {
        // Printed and flushed before anything else runs, so the seed is known even when the
        // process dies later.
        std::cout << "seed " << round_.seed << " (BAD_CONFIG_SEED repeats it)" << '\n' << std::flush;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback([] { std::cerr << "while " << current << "\n"; });
#endif
        mirrorPackage();
        // The game's own rolls must repeat as well, or the same seed would lead to a different
        // battle.
        Chance::seed(static_cast<int>(round_.seed));
        readCatalogue();
    }

    /// A package of links to the sample one, whose tables can be removed one by one.
    void mirrorPackage() {
        const fs::path mirror = folder_.path() / "package";
        fs::create_directories(mirror / "Config");
        for (const auto& entry : fs::directory_iterator{packageFolder()}) {
            // Config is left out here because it must be a real folder in the mirror. Were it a
            // link, removing a table would reach into the sample package.
            if (entry.path().filename() != "Config") fs::create_symlink(entry.path(), mirror / entry.path().filename());
        }
        // Each table gets a link of its own. fs::remove on a link takes away the link and leaves
        // the file it points to.
        for (const auto& entry : fs::directory_iterator{packageFolder() / "Config"}) {
            fs::create_symlink(entry.path(), mirror / "Config" / entry.path().filename());
        }
        Files::setPackageRoot(mirror);
        packagedTables_ = mirror / "Config";
    }

    // Splits the "Class=stem" lines into a map from a stem to its classes, since several classes
    // may share a table. Stems of the unseen classes join the set without a script class.
    void readCatalogue() {
        std::istringstream lines{lua<std::string>(kCatalogue)};
        for (std::string line; std::getline(lines, line);) {
            const auto equals = line.find('=');
            classesOf_[line.substr(equals + 1)].push_back(line.substr(0, equals));
            stems_.insert(line.substr(equals + 1));
        }
        for (const auto& [stem, reader] : unseen_) stems_.insert(stem);
    }

    /// The sample rows of the table.
    static Json::Value rowsOf(const std::string& stem) {
        // Reads the sample package and not the mirror, so the rows are whole even while a table is
        // broken. A file that cannot be parsed gives null, which has size 0 and therefore no rows
        // to change.
        return parseJson(contentOf(packageFolder() / "Config" / (stem + ".json"))).value_or(Json::Value{});
    }

    /// Each row with each of its parts changed in each way.
    std::vector<ChangedRow> changedRows(const std::string& stem) const {
        // The list grows fast: with eleven replacements, a row of four parts yields 44 changed
        // rows, and a table of 100 such rows yields 4400.
        std::vector<ChangedRow> changed;
        const Json::Value rows = rowsOf(stem);
        for (Json::ArrayIndex index = 0; index < rows.size(); ++index) {
            std::vector<Path> paths;
            Path path;
            collectPaths(rows[index], path, paths);
            for (const Path& part : paths) {
                for (const auto& [what, replacement] : replacements()) {
                    changed.push_back({formatText("row %d%s %s", index, textOf(part), what), index,
                                       broken(rows[index], part, replacement)});
                }
            }
        }
        return changed;
    }

    /// That many stems, all when there are not as many, in a random order.
    std::vector<std::string> someStems(int count) {
        std::vector<std::string> stems{stems_.begin(), stems_.end()};
        std::shuffle(stems.begin(), stems.end(), dice_);
        // Taking the smaller number turns kEveryTable into the full list; a plain resize would try
        // to fill up with empty stems.
        stems.resize(std::min(stems.size(), static_cast<std::size_t>(count)));
        return stems;
    }

    // The distribution gives numbers from 0 up to but not including 1, so a share of 1.0 accepts
    // every row and 0.01 about one in a hundred.
    bool chosen(double share) { return std::uniform_real_distribution{}(dice_) < share; }

    /// The classes read the row and answer every question about it.
    void readRow(const std::string& stem, const Json::Value& row) {
        // For a table read by unseen classes alone, the lookup gives an empty list and no script
        // runs.
        for (const std::string& name : classesOf_[stem]) lua(kReadRow, {name, compactJson(row)});
        const auto [first, last] = unseen_.equal_range(stem);
        for (auto reader = first; reader != last; ++reader) reader->second(row);
    }

    /// The game starts with the table as it is broken: the player signs in, opens the screens that read the tables,
    /// raises a pet's stats and fights a battle with his pets.
    void play(const Breakage& breakage) {
        // Set before the table is touched, so that a crash at any later step names the right
        // breakage.
        current = describe(breakage);
        std::cout << "playing with " << current << '\n' << std::flush;
        // Failures reported during the play carry the table, the change and the seed needed to
        // repeat them.
        SCOPED_TRACE(current + ", seed " + std::to_string(round_.seed));
        const fs::path packaged = packagedTables_ / (breakage.stem + ".json");
        // A changed text is saved beside the package and the packaged link stays. A missing table
        // means taking the link away.
        if (breakage.text) {
            DataManager::getInstance()->saveConfigToFile(breakage.stem, *breakage.text);
        } else {
            fs::remove(packaged);
        }
        // Comes after the change on disk and before the sign-in, so that the game starts out with
        // the broken table.
        DataManager::getInstance()->resetConfig();

        // The order matters: the belongings belong to the signed-in player, and raisePets and
        // fight return early when there is no pet bag.
        signInAsAdvanced();
        downloadBelongings();
        lookUpIdsOf(breakage.stem);
        raisePets();
        openScreens();
        fight();

        // Undoes the breakage, so that the next play has one broken table and not two. The saved
        // copy goes, and the link is restored if it was removed.
        fs::remove(DataManager::getInstance()->configPath() + "/" + breakage.stem + ".json");
        // This form of exists reports an error through its second argument instead of throwing.
        if (!fs::exists(packaged, ignored_))
            fs::create_symlink(packageFolder() / "Config" / packaged.filename(), packaged);
        // Complaints about a broken table are expected here and must not be counted against the
        // next play.
        takeScriptErrors();
        clearLog();
    }

    // The ids come from the sample rows, so the game is also asked for records that the broken
    // table may have lost. They are joined by line breaks, the separator at which the script
    // splits them.
    static void lookUpIdsOf(const std::string& stem) {
        std::string ids;
        const Json::Value rows = rowsOf(stem);
        for (const JsonView row : JsonView{rows}) ids += row["id"].text() + "\n";
        lua(kLookUpIds, {ids});
    }

    // The results are dropped, because with a broken table no particular value can be expected.
    // What counts is that the calculations come to an end.
    static void raisePets() {
        PetBagModel* bag = currentPetBag();
        // A broken table may leave the player without a bag.
        if (!bag) return;
        for (PetModel* pet : bag->petList()) {
            pet->getFinalProperty();
            pet->calcFightingPower();
            pet->getPetAttributeProperty();
            pet->getSkillBuffProperty();
            pet->getEvolutionChain();
            pet->getNextLevelPet();
            pet->getNextStairPet();
        }
    }

    /// The pet, skill and equipment screens on each of their views in a long round, else on one view of each.
    void openScreens() {
        constexpr int kFrames = 6;
        // Shows one screen for a few frames and takes it away again. A screen that could not be
        // created is passed over and not counted.
        const auto visit = [&](Node* screen) {
            if (!screen) return;
            ++screensOpened_;
            // The screen may close itself while the frames run. The weak pointer shows whether it
            // still exists before it is removed.
            const Weak<Node> open{screen};
            scene()->addChild(screen);
            runFrames(kFrames);
            if (open) open->removeFromParent();
            runFrames(1);
        };
        const auto views = [&](int first, int last, const std::function<Node*(int)>& open) {
            // Both ends are included: for views 1 to 4 this is 1 plus a number from 0 to 3.
            if (!round_.everyScreen) return visit(open(first + static_cast<int>(dice_() % (last - first + 1))));
            for (int view = first; view <= last; ++view) visit(open(view));
        };
        views(PetInfoScene::Information, PetInfoScene::Compose,
              [](int view) { return PetInfoScene::create(view, ""); });
        constexpr int kSkillTabs = 4;
        views(1, kSkillTabs, [](int tab) { return SkillScene::create(tab); });
        constexpr int kEquipmentViews = 4;
        views(1, kEquipmentViews, [](int view) { return EquipmentScene::create(view); });
        if (round_.everyScreen) visit(PetListScene::create());
        FramePool::drain();
    }

    // Lets the player's pets fight copies of themselves, so both sides depend on the tables.
    static void fight() {
        PetBagModel* bag = currentPetBag();
        if (!bag) return;
        ObjectVector* ours = ObjectVector::create();
        ObjectVector* theirs = ObjectVector::create();
        for (PetModel* pet : bag->petList()) {
            // Each side gets its own fighting model of the pet, because the two lose their health
            // separately.
            ours->push(FightPetModel::createWithPet(pet));
            theirs->push(FightPetModel::createWithPet(pet));
        }
        FightConfigModel* config = FightConfigModel::create();
        config->set_attacker(FightPetRegiment::createWithPets(ours));
        config->set_defender(FightPetRegiment::createWithPets(theirs));
        Fight* battle = Fight::create(config);
        battle->set_isAuto(true);
        constexpr int kMostSteps = 2000;
        // Broken numbers could keep a battle from ending, so the steps are limited.
        for (int step = 0; step < kMostSteps && !battle->isOver(); ++step) battle->step();
        // A battle stopped by the limit has no outcome to hand to finish.
        if (battle->isOver()) battle->finish(battle->result());
    }

    // Must stay above dice_: members are initialised in the order of their declaration, and the
    // dice are seeded from this one.
    Round round_;
    std::mt19937 dice_;
    // From a table's stem to the names of the script classes that read it.
    std::map<std::string, std::vector<std::string>> classesOf_;
    const std::multimap<std::string, std::function<void(const Json::Value&)>> unseen_ = unseenClasses();
    /// The stems of the tables that some class reads.
    std::set<std::string> stems_;
    // The mirror's Config folder, whose links play removes and restores.
    fs::path packagedTables_;
    std::error_code ignored_;
    // Adds up over the plays of one test, which compares it with their number at the end.
    int screensOpened_ = 0;
};

TEST_F(BadConfigurationTest, EveryTableIsReadByAClass) {
    std::set<std::string> unread;
    for (const auto& entry : fs::directory_iterator{packageFolder() / "Config"}) {
        const std::string stem = entry.path().stem();
        // A table added to the package without a class for it is reported here by its stem. The
        // file md5.json is left out of the check.
        if (entry.path().extension() == ".json" && stem != "md5" && !stems_.contains(stem)) unread.insert(stem);
    }
    EXPECT_THAT(unread, testing::IsEmpty());
}

TEST_F(BadConfigurationTest, NoChangeToARowBreaksTheClassesThatReadIt) {
    int read = 0;
    for (const std::string& stem : stems_) {
        std::cout << "reading changed rows of " << stem << ".json" << '\n' << std::flush;
        for (const auto& [what, index, row] : changedRows(stem)) {
            // The changed rows are built first and then sampled, so a short round still draws from
            // all tables.
            if (!chosen(round_.rowShare)) continue;
            current.assign(stem).append(".json ").append(what);
            readRow(stem, row);
            ++read;
        }
    }
    takeScriptErrors();
    std::cout << read << " changed rows read\n";
    // Guards against a round whose sample was so small that the test passed without reading
    // anything.
    EXPECT_GT(read, 0);
}

TEST_F(BadConfigurationTest, TheGamePlaysOnWithATableMissingOrEmpty) {
    int played = 0;
    for (const std::string& stem : someStems(round_.missingTables)) {
        play({stem, std::nullopt, "missing"});
        play({stem, "[]", "empty"});
        play({stem, "{}", "not an array"});
        played += 3;
    }
    std::cout << played << " broken tables played, " << screensOpened_ << " screens opened\n";
    // A short round tries three screens in each play, so this leaves room for some that cannot
    // open with a broken table but not for all of them.
    EXPECT_GE(screensOpened_, played);
}

TEST_F(BadConfigurationTest, TheGamePlaysOnWithABadRow) {
    const std::vector<std::string> stems{stems_.begin(), stems_.end()};
    for (int played = 0; played < round_.playedRows; ++played) {
        // The table is drawn first and the change second, so a small table comes up as often as a
        // large one.
        const std::string& stem = stems[dice_() % stems.size()];
        const auto changed = changedRows(stem);
        // A table without rows offers nothing to change. The try still counts, so the loop ends
        // even if this happens every time.
        if (changed.empty()) continue;
        const ChangedRow& row = changed[dice_() % changed.size()];
        Json::Value rows = rowsOf(stem);
        // The other rows stay as they are, so a failure points to this one change.
        rows[row.index] = row.row;
        play({stem, compactJson(rows), row.what});
    }
}

TEST_F(BadConfigurationTest, TheGamePlaysOnWithEveryRowBroken) {
    int played = 0;
    for (const std::string& stem : someStems(round_.everyRowTables)) {
        const auto changed = changedRows(stem);
        if (changed.empty()) continue;
        for (int time = 0; time < round_.everyRowPlays; ++time) {
            // Each row gets one of its changes.
            Json::Value rows = rowsOf(stem);
            std::string what = "each row changed:";
            for (Json::ArrayIndex index = 0; index < rows.size(); ++index) {
                // Gathers the changes that belong to this row. The pointers stay valid because the
                // list is not altered while they are in use.
                std::vector<const ChangedRow*> ofRow;
                for (const ChangedRow& change : changed) {
                    if (change.index == index) ofRow.push_back(&change);
                }
                // A row without parts has no changes and stays whole.
                if (ofRow.empty()) continue;
                const ChangedRow& change = *ofRow[dice_() % ofRow.size()];
                rows[index] = change.row;
                what += " " + change.what;
            }
            play({stem, compactJson(rows), what});
            ++played;
        }
    }
    std::cout << played << " tables of broken rows played, " << screensOpened_ << " screens opened\n";
    // Holds for no plays as well, when the drawn tables had no rows.
    EXPECT_GE(screensOpened_, played);
}

}  // namespace
}  // namespace Testing
