// Every reply that the game asks for, and every push, spoilt one member at a time: nothing crashes, nothing hangs, and
// a reply that is refused or cannot be read leaves the player's belongings as they were.
//
// BAD_REPLIES=0 tries every change of every member, the long run; any other number is how many changes each request
// and each push gets, drawn with the seed BAD_REPLIES_SEED.

// The header ships with the compiler whether or not a sanitizer is on; only a sanitizer's runtime has the callback.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QM_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QM_SANITIZED 1
#endif
#endif
#ifdef QM_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include <filesystem>
#include <random>
#include <regex>
#include <variant>

#include "app/AppController.h"
#include "app/AppController_Android.h"
#include "app/AppTest.h"
#include "app/ResourcePacks.h"
#include "core/containers/ObjectMap.h"
#include "core/loading/LoadingTask.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "engine/io/Files.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/battle/report/FightSettlement.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/map/MapManager.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/map/view/MapView.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetModel.h"
#include "game/player/UserManager.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ItemModel.h"
#include "game/player/user/UserExperienceModel.h"
#include "game/player/user/UserWealthModel.h"
#include "game/skills/SkillModel.h"
#include "game/skills/UserSkillLearnModel.h"
#include "game/social/achievements/AchievementManager.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/chat/PrivateChatManager.h"
#include "game/social/chat/WorldChatManager.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/lottery/LotteryManager.h"
#include "game/social/mail/MailManager.h"
#include "net/servers/ServerManager.h"
#include "net/transport/WebSocketClient.h"
#include "net/updates/AssetManager.h"
#include "screens/skills/MasterSkillShengJiPanel.h"
#include "server/Data.h"
#include "server/Wire.h"
#include "support/Folders.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "support/Tools.h"

namespace Testing {
namespace {

// Where a member sits in a reply: names of object members and indices of array elements.
using Step = std::variant<std::string, Json::ArrayIndex>;
using Where = std::vector<Step>;

// The order matters: describe() uses the value as an index into its list of names.
enum class Change { Drop, Null, OtherType, Boolean, Negative, Huge };

// One change at one place. An empty path means the reply as a whole.
struct Spoiling {
    Where where;
    Change change;
};

// Words a change for the failure messages. The path "data", "pets", 0 with Negative reads
// ".data.pets[0] negative", and an empty path with Null reads "the whole null".
std::string describe(const Spoiling& spoiling) {
    // In the order of Change. The lookup uses at(), so an enumerator without a name here throws
    // instead of reading past the end.
    static constexpr std::array kNames{"dropped", "null", "of another type", "a boolean", "negative", "huge"};
    std::string text;
    for (const Step& step : spoiling.where) {
        text += std::holds_alternative<std::string>(step)
                    ? "." + std::get<std::string>(step)
                    : "[" + std::to_string(std::get<Json::ArrayIndex>(step)) + "]";
    }
    return (text.empty() ? "the whole" : text) + " " + kNames.at(static_cast<std::size_t>(spoiling.change));
}

/// Each change that makes sense for each member of the tree, the root included (which cannot be dropped).
void gatherSpoilings(const Json::Value& value, Where& where, std::vector<Spoiling>& spoilings) {
    // These four suit any type. For {"code": 0} the list gets nine entries: three for the root,
    // which skips Drop, and six for the number.
    for (const Change change : {Change::Drop, Change::Null, Change::OtherType, Change::Boolean}) {
        if (change == Change::Drop && where.empty()) continue;
        spoilings.push_back({where, change});
    }
    // Only numbers and texts can be negative or huge; texts are included because they may hold
    // digits.
    if (value.isNumeric() || value.isString()) {
        spoilings.push_back({where, Change::Negative});
        spoilings.push_back({where, Change::Huge});
    }
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            where.emplace_back(name);
            // `where` is one path shared by the whole recursion. The name is appended before the
            // call and taken off after it, and each entry above stored its own copy.
            gatherSpoilings(value[name], where, spoilings);
            where.pop_back();
        }
    } else if (value.isArray()) {
        for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
            where.emplace_back(index);
            gatherSpoilings(value[index], where, spoilings);
            where.pop_back();
        }
    }
}

// Numbers and texts swap places with the digits kept, so "17" is a text that could still be read
// as a number.
Json::Value otherTypeThan(const Json::Value& value) {
    if (value.isString()) return 17;
    if (value.isNumeric() || value.isBool()) return "17";
    if (value.isObject()) return Json::Value{Json::arrayValue}.append(1);
    // Arrays and null come down to here. The key "0" looks like an index, but the value is an
    // object.
    Json::Value object{Json::objectValue};
    object["0"] = 1;
    return object;
}

// Gives a value below zero for what usually counts up from it: 5 becomes -5, "7" becomes "-7" and
// 2.5 becomes -2.5. Zero has no negative, so it becomes -1.
Json::Value negativeOf(const Json::Value& value) {
    if (value.isString()) return "-" + value.asString();
    if (value.type() == Json::realValue && value.asDouble() != 0) return -value.asDouble();
    return value.isIntegral() && value.asLargestInt() > 0 ? Json::Value{-value.asLargestInt()} : Json::Value{-1};
}

// Keeps the type and goes to an extreme: 65,536 nines for a text, 1e300 for a real number, which
// no integer type can hold, and the largest 64-bit integer otherwise.
Json::Value hugeLike(const Json::Value& value) {
    constexpr std::size_t kHugeText = 1 << 16;
    if (value.isString()) return std::string(kHugeText, '9');
    if (value.type() == Json::realValue) return 1e300;
    return Json::Value{std::numeric_limits<Json::Int64>::max()};
}

// Returns the reply with one change made. The reply is taken by value, so the caller's good one
// stays whole for the next change. The path has to come from this same reply, because a step to a
// member that is not there would create it.
Json::Value spoilt(Json::Value reply, const Spoiling& spoiling) {
    Json::Value* parent = nullptr;
    Json::Value* member = &reply;
    for (const Step& step : spoiling.where) {
        // Keeps the container of the last member reached, since dropping a member is done through
        // its parent. It stays null for an empty path, for which gatherSpoilings makes no Drop.
        parent = member;
        member = std::holds_alternative<std::string>(step) ? &(*member)[std::get<std::string>(step)]
                                                           : &(*member)[std::get<Json::ArrayIndex>(step)];
    }
    switch (spoiling.change) {
        case Change::Drop: {
            const Step& last = spoiling.where.back();
            if (std::holds_alternative<std::string>(last)) {
                parent->removeMember(std::get<std::string>(last));
            } else {
                Json::Value removed;
                // The later elements move up, so the array gets shorter. Null, by contrast, keeps
                // the length and leaves a hole.
                parent->removeIndex(std::get<Json::ArrayIndex>(last), &removed);
            }
            break;
        }
        // With an empty path, `member` is the reply itself, so this and the cases below replace
        // the whole of it.
        case Change::Null: *member = Json::Value{}; break;
        case Change::OtherType: *member = otherTypeThan(*member); break;
        case Change::Boolean: *member = true; break;
        case Change::Negative: *member = negativeOf(*member); break;
        case Change::Huge: *member = hugeLike(*member); break;
    }
    return reply;
}

/// What is being tried, told when a sanitizer ends the run.
std::string& trying() {
    // A static inside a function, because the callback that reads it can capture nothing and so
    // cannot reach the fixture.
    static std::string what;
    return what;
}

/// What the client makes of the envelope: status 0 with a code that is a number is granted. Its code may still be
/// another than 0, which some operations hand to their callers beside what the data gives.
bool isGranted(const Json::Value& reply) {
    // The types are tested before the value is read, since asking a text or an object for an
    // integer throws. A member that is not there reads as null and fails the same test.
    return reply.isObject() && reply["code"].isIntegral() && reply["status"].isIntegral() &&
           reply["status"].asLargestInt() == 0;
}

/// The test's budget: how many changes each reply gets, and the seed that picks them; no budget means all of them.
struct Round {
    // Empty means no limit, which is not the same as 0.
    std::optional<std::size_t> changes;
    unsigned seed = 0;

    static Round fromEnvironment() {
        constexpr std::size_t kShortRound = 6;
        // The seed differs from run to run unless the environment sets it. It stands in each
        // failure's trace, so that a draw can be repeated.
        Round round{kShortRound, std::random_device{}()};
        if (const char* wanted = std::getenv("BAD_REPLIES")) {
            // Text that is no number reads as 0 and so asks for the long run as well. "12" gives
            // twelve changes for each request and push.
            const auto number = static_cast<std::size_t>(std::strtoul(wanted, nullptr, 10));
            round.changes = number == 0 ? std::nullopt : std::optional{number};
        }
        // The random seed drawn above is the fallback when the variable is not set.
        round.seed = static_cast<unsigned>(environmentNumber("BAD_REPLIES_SEED", round.seed));
        return round;
    }

    // Draws without repeats: with 40 changes and a budget of 6, the list is shuffled and its first
    // six are kept. When the budget covers the list, it comes back in its order and the generator
    // is not used.
    std::vector<Spoiling> pick(std::vector<Spoiling> all, std::mt19937& chance) const {
        if (!changes || all.size() <= *changes) return all;
        // The generator goes on from one request to the next, so what is drawn here depends on the
        // draws before. Repeating a failure takes the same seed, the same budget and the same rows
        // ahead of it.
        std::ranges::shuffle(all, chance);
        all.resize(*changes);
        return all;
    }
};

/// The paths of the sandbox's handlers that appear as a text in the library's sources: those that the library sends.
std::set<std::string> pathsThatTheLibrarySends(const std::vector<std::string>& handled) {
    // Matches a quoted text made only of letters and slashes and captures it without a leading
    // slash, so "/pet/get" and "pet/get" both give pet/get. A path that is put together from
    // pieces, or that holds a digit or a placeholder, is not found.
    const std::regex literal{R"re("/?([A-Za-z][A-Za-z/]*)")re"};
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder() / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        // Has to be a named variable: the iterator and its matches point into this text for the
        // whole loop.
        const std::string source = contentOf(entry.path());
        for (auto match = std::sregex_iterator(source.begin(), source.end(), literal); match != std::sregex_iterator{};
             ++match) {
            texts.insert((*match)[1]);
        }
    }
    std::set<std::string> sent;
    for (const std::string& path : handled) {
        // Most quoted words in the sources are no paths. Keeping only those that the sandbox
        // handles sorts them out.
        if (texts.contains(path)) sent.insert(path);
    }
    return sent;
}

/// The whole app is at hand, for the requests of the runs before and after a login; it is launched only for those.
class BadRepliesTest : public AppTest {
protected:
    // One row of the table: how to make the game send a request to a path. `path` must be the one
    // that `send` really leads to, as the answers are scripted and the arrivals counted by it.
    struct Request {
        std::string path;
        /// Sends it through the operation that the game calls.
        std::function<void()> send;
        /// The operation changes the player's belongings when it is granted.
        bool changesBelongings = false;
    };

    // One push to spoil. The payload is only the "data" part; tryEachChange wraps it before making
    // changes.
    struct Push {
        int code;
        std::string payload;
    };

    BadRepliesTest() {
        AppController::getInstance()->setupNotification();
#ifdef QM_SANITIZED
        // A plain function pointer is wanted here, hence a lambda without captures. It prints the
        // change that was under way when the run ended.
        __sanitizer_set_death_callback([] { std::cerr << "While trying " << trying() << "\n"; });
#endif
        // Seeded once for each test, not for each request. The constructor's body runs after all
        // members are set, so `round_` already holds its seed.
        chance_.seed(round_.seed);
    }
#ifdef QM_SANITIZED
    // A sanitizer that ends the run at its exit, for a leak or a race, would call it after `trying()` is destroyed.
    ~BadRepliesTest() override { __sanitizer_set_death_callback(nullptr); }
#endif

    void signInAgain() {
        // A spoilt server list may have moved the game to another address.
        auto* servers = ServerManager::getInstance();
        // The addresses come first, because the sign-in and the downloads below are sent to them.
        servers->set_currentRawHttpUrl(server_.url());
        servers->set_currentHttpUrl(server_.apiUrl());
        servers->set_currentSocketUrl(server_.socketUrl());
        signInAsAdvanced();
        downloadBelongings();
        // The lineups are part of what belongings() writes, so they too must be loaded before a
        // comparison.
        EmbattleManager::getInstance()->downloadAll({});
        awaitReplies();
    }

    /// A battle of that mode, won, and settled with the server.
    static void settle(FightType type, const std::string& fightId = "F", const std::string& friendId = "9001") {
        // Builds a side of a single pet. Both sides get the same values and differ only in the
        // pet's id.
        const auto side = [](const char* id) {
            const char* record = R"({"id": "%s", "pid": "1001", "isMonster": 1, "faction": 1, "hp": 1000, "att": 200,
                                    "def": 200, "speatt": 100, "spedef": 100, "speed": 100})";
            return FightPetRegiment::createWithPets(
                ObjectVector::create(std::vector{FightPetModel::createWithJson(json(formatText(record, id)))}));
        };
        FightConfigModel* config = FightConfigModel::create();
        config->set_attacker(side("a"));
        config->set_defender(side("d"));
        config->set_fightType(type);
        // Ids for every mode are filled in at once, here and in the params, so that one helper
        // serves all the battle rows.
        config->set_fightId(fightId);
        config->set_cityId("1");
        config->set_activityId("1");
        config->set_enemyId("p1");
        config->set_lastFightId("L");
        config->set_nestLevel(1);
        config->set_nestName("d1");
        config->set_params(
            formatText(R"({"scanId": "s501", "boss": "b1", "friendId": "%s", "unionId": "U"})", friendId));
        // Holds the battle while it is finished and settled.
        const Retained<Fight> fight = Fight::create(config);
        // Sets the result without playing the battle. It has to come before the settlement, which
        // reports the result.
        fight->finish(FightResult::Won);
        FightSettlement{fight}.post({});
    }

    /// A tap on the only marker on the map, with the frames that its panel takes.
    void tapOnTheMap(BasicPOIModel* place) {
        for (const char* panel : {"gui.ui.lbs.Pet", "gui.ui.lbs.boss.SoulInfo", "gui.ui.guild.TreasureReward",
                                  "gui.ui.lbs.Sweep", "gui.ui.buy.QuickBuy"}) {
            standInFor(panel);
        }
        ObjectVector* places = ObjectVector::create();
        places->push(place);
        // The list holds this one place, so the first marker is the one that stands for it.
        MapManager::getInstance()->updatePOI(places);
        MapView::getInstance()->didSelectAnnotationView(kFirstMarker);
        runFor(kSettle);
    }

    /// The login screen's way into the game, which runs every step after a login.
    void logInThroughTheApp() {
        // The app is launched at most once in a test; later calls find it running.
        if (!isLaunched_) launch();
        isLaunched_ = true;
        // A call that finds the game past the login screen logs out first, so that every call goes
        // through the whole login again.
        if (!isShown("Login")) AppController::getInstance()->logout();
        runFor(kSettle);
        logIn("advanced");
        tapAndSettle(kStart);
    }

    // Looked up at the moment of sending, so that no row keeps a pointer from before a new
    // sign-in.
    static PetModel* pet(const std::string& id) { return currentPetBag()->getPetById(id); }
    static EquipmentModel* piece(const std::string& id) { return EquipmentCache::getInstance()->getById(id); }

    /// The player's record, bag, items, equipment and lineups, as text.
    static std::string belongings() {
        std::string text;
        const UserModel* user = currentUser();
        // Differs from every player's text, so a reply that signs the player out also counts as a
        // change.
        if (!user) return "nobody";
        text += formatText("level %d exp %d energy %d gold %d diamond %d\n", user->exp()->level(), user->exp()->exp(),
                           user->exp()->energy(), user->wealth()->gold(), user->wealth()->diamond());
        // The entries are written in the order in which the bag gives them, so a mere change of
        // order makes the text differ too.
        for (const PetModel* each : user->petBag()->petList()) {
            text += formatText("pet %s %s level %d exp %d stair %d at %d:", each->id(), each->raceId(), each->level(),
                               each->exp(), each->stair(), each->position());
            for (const SkillModel* skill : each->skills()) text += formatText(" %s/%d", skill->id(), skill->exp());
            text += "\n";
        }
        for (const auto type : {ItemType::PetChip, ItemType::Equipment, ItemType::Tool, ItemType::SkillBook,
                                ItemType::SkillChip, ItemType::EquipmentChip}) {
            for (const ItemModel* item : ItemManager::getInstance()->getItemsByType(type)) {
                text += formatText("item %s %d\n", item->id(), item->count());
            }
        }
        for (const EquipmentModel* each : EquipmentCache::getInstance()->getAllEquipments()) {
            text += formatText("equipment %s %s level %d stair %d on %s at %d\n", each->id(), each->templateId(),
                               each->level(), each->stair(), each->petId(), each->position());
        }
        for (const auto type : {EmbattleType::Default, EmbattleType::Arena}) {
            const EmbattleModel* lineup = EmbattleManager::getInstance()->getEmbattleInfo(type, "1");
            // A lineup that is not loaded adds no line, so one that appears or vanishes shows in
            // the comparison.
            if (!lineup) continue;
            text += "lineup";
            for (const std::string& position : lineup->petMap()->keys()) {
                const auto* member = lineup->petMap()->objectAt<PetModel>(position);
                // A position may hold something that is no pet. It is written as "?" instead of
                // being read.
                text += " " + position + "=" + (member ? member->id() : "?");
            }
            // Only the number of skills is written, so swapping one skill for another would not
            // show here.
            text += formatText(" skills %d\n", lineup->skills()->size());
        }
        return text;
    }

    /// Sends the request once to its handler, for the good reply; then once more for each change of it.
    void tryEachChange(const Request& request) {
        SCOPED_TRACE(request.path);
        signInAgain();
        // The sign-in sends some of the very paths that are tested, such as the player's data.
        // Forgetting them makes the check below count only what the operation sent.
        server_.forgetArrivals();
        request.send();
        awaitReplies();
        ASSERT_FALSE(server_.requests(request.path).empty()) << "The operation sent nothing";
        // The handler's own reply is the pattern for all changes, so only members that the sandbox
        // fills in get spoilt.
        const Json::Value good = server_.lastReply(request.path);
        ASSERT_TRUE(good.isObject()) << "The handler gave no game reply";
        // Not an assertion: the changes are still tried on a refusal, but the row fails, since a
        // refusal holds little to spoil.
        EXPECT_EQ(JsonView{good}["code"].integer(), 0) << "The handler refused: " << JsonView{good}["msg"].text();

        std::vector<Spoiling> all;
        Where where;
        gatherSpoilings(good, where, all);
        for (const Spoiling& spoiling : round_.pick(std::move(all), chance_)) {
            trySpoilt(request, spoilt(good, spoiling), describe(spoiling));
            // An assertion that fails in a called function leaves only that function, so the loop
            // has to ask for it.
            if (HasFatalFailure()) return;
        }
        // And a refusal as the server words one, and a reply that is not JSON at all.
        constexpr int kRefusal = 9;
        // Carries the good reply's time, so that only the refusal differs and the server clock
        // does not move.
        trySpoilt(request, Sandbox::object({{"code", kRefusal}, {"status", 1}, {"msg", "不行"}, {"ts", good["ts"]}}),
                  "a refusal");
        // The null value makes isGranted() false, while the seven characters given as text are
        // what is really sent.
        trySpoilt(request, Json::Value{Json::nullValue}, "a reply cut short", Sandbox::written(good).substr(0, 7));
    }

    // Delivers one spoilt reply and checks the player's belongings afterwards. `reply` decides
    // whether the change counts as granted; `text`, when given, is sent in its place.
    void trySpoilt(const Request& request, const Json::Value& reply, const std::string& what,
                   std::optional<std::string> text = {}) {
        SCOPED_TRACE(what + ", seed " + std::to_string(round_.seed));
        // Written before anything is sent, so the callback names the right change even if the run
        // ends while the reply is handled.
        trying() = request.path + ": " + what + ", BAD_REPLIES_SEED=" + std::to_string(round_.seed);
        ++tried_;
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The first try goes on with the player as earlier changes left them, which saves a
            // sign-in for most changes. The second try always starts from a fresh one.
            if (attempt > 0 || !currentUser()) signInAgain();
            // Read after a possible sign-in and before the answer is scripted, so that only this
            // reply can make a difference.
            const std::string had = belongings();
            // Else the server's list of arrivals grows with every change.
            server_.forgetArrivals();
            server_.answerNext(request.path, Sandbox::Reply::text(text.value_or(Sandbox::written(reply))));
            request.send();
            awaitReplies();
            // The reply's handler may put work off to later frames; these run before the
            // belongings are compared.
            runFor(kAfterReply);
            if (server_.requests(request.path).empty()) {
                // What an earlier change was granted may have left nothing to ask for.
                server_.answerAsUsual(request.path);
                continue;
            }
            if (request.changesBelongings && !isGranted(reply)) {
                // A granted reply may change anything. One with, say, status null or a code given
                // as text must leave the text of belongings() as it was.
                EXPECT_EQ(belongings(), had) << "A reply that was not granted changed the belongings: "
                                             << text.value_or(Sandbox::written(reply));
            }
            return;
        }
        // Reached when both tries sent nothing. Without it the change would pass untested.
        ADD_FAILURE() << "The operation sends nothing, even for a player just signed in";
    }

    void tryEachChange(const Push& push) {
        SCOPED_TRACE("push " + std::to_string(push.code));
        // The wrapper is part of what gets spoilt, so "data" itself may be dropped or replaced,
        // and so may the whole body.
        const Json::Value body = Sandbox::object({{"data", json(push.payload)}});
        std::vector<Spoiling> all;
        Where where;
        gatherSpoilings(body, where, all);
        for (const Spoiling& spoiling : round_.pick(std::move(all), chance_)) {
            SCOPED_TRACE(describe(spoiling) + ", seed " + std::to_string(round_.seed));
            trying() = "push " + std::to_string(push.code) + ": " + describe(spoiling) +
                       ", BAD_REPLIES_SEED=" + std::to_string(round_.seed);
            // A push may sign the player out or cost the connection. Both are restored only when
            // needed, so pushes otherwise arrive one after another in the same session.
            if (!currentUser() || !WebSocketClient::getInstance()->isConnected()) {
                signInAgain();
                connectSocket();
            }
            ++tried_;
            // The number 0 marks the frame as a push; another number would make it the answer to a
            // request.
            server_.sendToSockets(Sandbox::Wire::frame(push.code, 0, Sandbox::written(spoilt(body, spoiling))));
            // Frames first, then replies: the push is handled in a frame and may send requests of
            // its own, which are waited for next.
            runFor(kAfterReply);
            awaitReplies();
        }
    }

    /// For what a panel or a loading run takes, in seconds of game time.
    static constexpr double kSettle = 0.3;
    /// For what a reply's handler leaves to the next frames.
    static constexpr double kAfterReply = 0.05;
    // The marker number that the map gives to the first place in its list.
    static constexpr int kFirstMarker = 501;
    // A drawing order above whatever else is in the scene, so that a tap reaches the pop-up and
    // not something over it.
    static constexpr int kOverEverything = 1'000'000;
    static constexpr int kHighestStair = 5;

    bool isLaunched_ = false;
    // Kept between sends, so that the next one can take the old pop-up off the scene before it
    // shows another.
    Retained<MasterSkillShengJiPanel> trainingPopUp_;
    Round round_ = Round::fromEnvironment();
    /// Spoilt replies and pushes delivered, for the figures of a long run.
    std::size_t tried_ = 0;
    std::mt19937 chance_;
};

/// Paths that the library sends and that these tests cannot reach yet, and why.
const std::map<std::string, std::string, std::less<>> kNotReached = {
    {"atlas/all", "only the pet list panel sends it"},
    {"boss/exitBossFight", "the lineup screen uses no reply to it"},
};

TEST_F(BadRepliesTest, NoSpoiltReplyCrashesHangsOrTakesWhatThePlayerHad) {
    // A function and not a pointer, so that the lineup is looked up at each send, after a sign-in
    // may have loaded it again.
    const auto lineup = [] { return EmbattleManager::getInstance()->getEmbattleInfo(EmbattleType::Default, "1"); };
    // Each row gives a path, the operation that sends it, and true when a grant changes what
    // belongings() writes. Only rows with true are compared after a refusal. Rows run from top to
    // bottom and each begins with a sign-in. The operations get empty callbacks, since the tests
    // look at the game's state and not at the answers.
    const std::vector<Request> requests = {
        {"user/init", [] { UserManager::getInstance()->downloadUserInfo({}); }, true},
        {"pet/get", [] { PetManager::getInstance()->getPetList({}); }},
        {"item/all", [] { ItemManager::getInstance()->downloadItemList({}); }, true},
        {"equipment/all", [] { EquipmentCache::getInstance()->downloadEquipments({}); }, true},
        {"formation/all", [] { EmbattleManager::getInstance()->downloadAll({}); }, true},
        {"formation/set", [&] { EmbattleManager::getInstance()->uploadEmbattleInfo(lineup(), {}); }, true},
        {"pet/upgrade", [] { pet("p1")->upgrade({}); }, true},
        {"pet/advance", [] { pet("p1")->advance("p14", {}); }, true},
        {"pet/evolution", [] { pet("p7")->evolution("p12", "1004", {}); }, true},
        {"pet/addexpbytool", [] { pet("p1")->useItemForPetUpgrade("301001", 1, {}); }, true},
        {"pet/addskillexpbytool", [] { pet("p1")->useItemForSkillUpgrade("1001001", "303002", 1, {}); }, true},
        {"pet/forgetskill", [] { pet("p1")->forgetSkill("2001001", {}); }, true},
        {"pet/studyskill", [] { pet("p1")->studySkill("400009", 3, {}); }, true},
        {"equipment/dress", [] { pet("p1")->dress("e6", {}); }, true},
        {"equipment/drop", [] { pet("p1")->takeoff("e1", {}); }, true},
        {"equipment/upgrade", [] { piece("e1")->upgrade({}); }, true},
        {"equipment/advance", [] { piece("e1")->advance({}); }, true},
        {"equipment/evolution",
         [this] {
             // Only a piece of the highest stair evolves.
             server_.editPlayer(credentials_.uid, [](Json::Value& player) {
                 // This edits the server's record, not the client's copy, so that the server's
                 // handler grants the request that follows.
                 for (Json::Value& each : player["equipments"]) {
                     if (each["id"] == "e1") each["stair"] = kHighestStair;
                 }
             });
             piece("e1")->evolution({});
         },
         true},
        {"equipment/upgradeall", [] { piece("e1")->quickUpgrade({}); }, true},
        {"equipment/train", [] { piece("e1")->train("1", {}); }, true},
        {"equipment/trainsave", [] { piece("e1")->saveTrain({}); }, true},
        {"equipment/buy", [] { EquipmentCache::getInstance()->buyEquipment(3, 4, {}); }, true},
        {"equipment/positionChange", [] { EquipmentCache::getInstance()->uploadEquipmentPositionInfo({}); }, true},
        {"item/mergeskillbook", [] { ItemManager::getInstance()->compositeSkillChip("500001", {}); }, true},
        {"pet/merge", [] { ItemManager::getInstance()->compositePetChip("101002", {}); }, true},
        {"pet/upAll", [] { currentUser()->uploadLineUpInfo({}); }, true},
        {"user/upskill", [] { currentUser()->uploadMasterSkillInfo(currentUser()->skills(), {}); }, true},
        {"user/studyskill", [] { currentUser()->studySkill("1301", {}); }, true},
        {"user/upgradeskill", [] { currentUser()->upgradeSkill("1101", {}); }, true},
        {"user/forgetskill", [] { currentUser()->forgetSkill("3101", {}); }, true},
        {"pet/random", [] { FightPetModel::createRandomPet("1001", {}); }},
        {"draw/info", [] { LotteryManager::getInstance()->downloadLotteryInfo({}); }},
        {"friend/help", [] { FriendManager::getInstance()->downloadHelpInfo("", {}); }},
        {"user/mail", [] { MailManager::getInstance()->downloadMailList({}); }},
        {"chat/message", [] { PrivateChatManager::getInstance()->downloadOfflineMessages({}); }},
        {"chat/friend", [] { PrivateChatManager::getInstance()->sendMessage("9001", "你好"); }},
        {"chat/world", [] { WorldChatManager::getInstance()->sendMessage("大家好"); }},
        {"boss/all",
         [] {
             // Else the boss already read is answered at once.
             BossManager::getInstance()->clear();
             BossManager::getInstance()->downLoadAll({});
         }},
        {"boss/validate", [] { BossManager::getInstance()->validate("9001", "b1", {}); }},
        {"achievement/all", [] { AchievementManager::getInstance()->downloadAchievements({}); }},
        {"achievement/reward", [] { AchievementManager::getInstance()->recieveAchievement("1001", {}); }, true},
        {"user/guideFinished", [] { GuideManager::getInstance()->finishGuide("3"); }},
        {"nest/all", [] { MapManager::getInstance()->refreshNestData(); }},
        {"dojo/all", [] { MapManager::getInstance()->reloadDaoguanData(); }},
        {"friend/near",
         [] {
             // Else the players already shown stay.
             MapManager::getInstance()->clearUsers();
             MapManager::getInstance()->showNearUser();
         }},
        {"scan/all", [] { MapManager::getInstance()->loadMapData(); }},
        {"scan/travelcancel", [] { MapManager::getInstance()->backPhysical(); }},
        {"favorite/icon", [] { MapManager::getInstance()->uploadFavorite("icon.png", "f1"); }},
        {"scan/setmarket", [] { MarketManager::getInstance()->getNewMarket({}); }},
        {"task/all", [] { LBSMissionManager::getInstance()->downloadMissionList({}); }},
        {"notify", [] { AppController::getInstance()->showNotify("1"); }},
        {"updateresource",
         [this] {
             // The step is held here because it goes on after start() returns, until its replies
             // are in and its frames have run.
             const Retained<LoadingTask> step = LoadingTask::create(updateResourcePacks);
             step->start();
             awaitReplies();
             runFor(kSettle);
         }},
        {"user/skilllearn",
         [this] {
             // A training of JinJi, which the advanced player has points for, from its pop-up.
             if (trainingPopUp_) trainingPopUp_->removeFromParent();
             // Over the notices that the rows before may have left up.
             trainingPopUp_ = MasterSkillShengJiPanel::create();
             scene()->addChild(trainingPopUp_, kOverEverything);
             // Gives the pop-up its skill before the tap, since its button acts on what it was
             // given.
             trainingPopUp_->updateWithData(findRow<UserSkillLearnModel>("1010107"), 1);
             tap(trainingPopUp_->buttonShengJi());
             awaitReplies();
             runFor(kSettle);
         },
         true},
        {"user/otherInfo", [this] { logInThroughTheApp(); }},
        {"user/energyCD", [this] { logInThroughTheApp(); }},
        {"saveAppLog",
         [] {
             const std::string name = "20260304_213000.txt";
             // The log file is written anew at every send. If that fails, the assertion leaves
             // this lambda only, and the loops outside stop on the fatal failure.
             ASSERT_TRUE(Files::write(DataManager::getInstance()->cachePath() + "/" + name, "昨天 a=1\n"));
             // uploadLog() is given no name, so the file to send is named in this setting first.
             UserPreferences::getInstance()->setSharedString("LogToUpload", name);
             AppController::getInstance()->uploadLog();
         }},
        {"user/icon", [] { AppController_Android::getInstance()->uploadHead("http://127.0.0.1/icon.png"); }},
        {"user/create",
         [] {
             // As a login of an account without a role leaves it.
             UserPreferences::getInstance()->setInteger("isnew", 1);
             UserManager::getInstance()->createUser({});
         }},
        {"login/main/login", [] { UserManager::getInstance()->login("advanced", "reed-and-rush", {}); }},
        {"login/main/register", [] { UserManager::getInstance()->regist("newcomer", "reed-and-rush", {}); }},
        {"login/main/setServerId",
         [this] {
             ServerManager::getInstance()->upload("1", {});
             // The switch is a step of a loading run.
             runFor(kSettle);
         }},
        {"scan/travel",
         [] {
             MapManager::Location target;
             target.provinceName = "疊嶺省";
             target.cityName = "疊嶺城";
             target.latitude = 24;
             target.longitude = 120;
             MapManager::getInstance()->confirmTransfer(target, 300);
         },
         true},
        {"scan/event", [] { MapManager::getInstance()->scanPOI({{25.5F, 121.25F}, {0.25F, 0.5F}}); }},
        {"scan/poiinfo",
         [] {
             MapView::getInstance()->setMarkerAroundInfo({25.04, 121.56, 25.0, 25.1, 121.5, 121.6}, "霧港市", "羽澤省");
         }},
        {"scan/sweep",
         [this] {
             setSetting(10012, "[[2, 1, 3, 500]]");
             tapOnTheMap(PetPOIModel::createWithString(
                 R"({"lat": 1, "lng": 2, "mpid": "1009", "star": 4, "aid": 3, "scanId": "s503"})"));
         },
         true},
        {"boss/addSoul",
         [this] {
             BossManager::getInstance()->clear();
             BossManager::getInstance()->downLoadAll({});
             // The list of bosses has to be there before the tap, which is made on a boss with an
             // id.
             awaitReplies();
             tapOnTheMap(BossPOIModel::createWithString(R"({"id": 11, "lat": 11, "lng": 12})"));
         }},
        {"union/findTreasure",
         [this] { tapOnTheMap(TreasurePOIModel::createWithString(R"({"id": "t801", "lat": 25.1, "lng": 121})")); },
         true},
        {"scan/grab", [] { settle(FightType::ScanGrab); }, true},
        {"nest/fightend", [] { settle(FightType::Nest, "n1"); }, true},
        {"shop/grab", [] { settle(FightType::ShopGrab); }, true},
        {"stage/finish", [] { settle(FightType::Stage); }, true},
        {"activity/oceanEnd", [] { settle(FightType::Ocean); }, true},
        {"activity/mountainsEnd", [] { settle(FightType::Mountains); }, true},
        {"war/fightresult", [] { settle(FightType::War); }, true},
        {"arena/fightresult", [] { settle(FightType::Arena); }, true},
        {"boss/fightEnd", [] { settle(FightType::WorldBoss); }, true},
        // The player's own boss stands in for a friend's.
        {"boss/friendEnd", [] { settle(FightType::FriendBoss, "F", currentUser()->id()); }, true},
        {"union/bossFightEnd", [] { settle(FightType::GuildBoss); }, true},
        {"union/monsterFightEnd", [] { settle(FightType::GuildMonster); }, true},
        {"friend/competeEnd", [] { settle(FightType::FriendContest); }, true},
        {"dojo/fightEnd", [] { settle(FightType::Dojo); }, true},
        {"login/main/serverlist",
         [] {
             // Else the list read before is kept.
             ServerManager::getInstance()->set_isReady(false);
             ServerManager::getInstance()->downloadServers({});
         }},
        {"config/checkUpdateCDN", [] { AssetManager::getInstance()->updateConfig({}); }},
    };

    std::set<std::string> covered;
    for (const Request& request : requests) covered.insert(request.path);
    // Keeps the table complete: a path that stands in the library's sources and has a handler in
    // the sandbox needs either a row above or a reason in kNotReached.
    for (const std::string& path : pathsThatTheLibrarySends(server_.handledPaths())) {
        EXPECT_TRUE(covered.contains(path) || kNotReached.contains(path)) << path << " has no row here";
    }

    for (const Request& request : requests) {
        tryEachChange(request);
        // A row that cannot be tried at all ends the run, where a failed comparison lets the next
        // rows go on.
        if (HasFatalFailure()) return;
    }
    // Counts each change once, even when it took two tries to deliver.
    RecordProperty("spoiltReplies", static_cast<int>(tried_));
}

TEST_F(BadRepliesTest, NoSpoiltPushCrashesOrHangs) {
    // The first push needs a player and an open socket. Later ones get them back inside
    // tryEachChange when a push has taken them away.
    signInAgain();
    connectSocket();
    const std::vector<Push> pushes = {
        {1, R"([2, ["5"]])"},
        {2, R"({"msg": "to all", "sender": {"id": "b", "name": "蘆葦"}})"},
        {3, R"({"msg": "and now", "sender": {"id": "a", "name": "蘆葦"}})"},
        {6, R"([0, 0, "p1"])"},
        {9, R"({"record": [2, {"id": "a"}, "luck", 40]})"},
        {10, R"([{"id": "9001"}, {"id": "b1", "bossId": "1", "hpPercent": 31, "isDead": false}])"},
        {11, R"([{"id": "9001", "name": "蘆葦"}, "b1"])"},
        {13, R"(["b1"])"},
        {20, R"({"id": "new", "type": 2, "info": ["蘆葦", "9"], "reward": [[1, 4, 50]]})"},
        // Last, since it signs the player out.
        {4, "{}"},
    };
    // Unlike the requests, pushes are not compared with the belongings, since a push has no
    // refusal that should leave them alone.
    for (const Push& push : pushes) tryEachChange(push);
    RecordProperty("spoiltPushes", static_cast<int>(tried_));
}

}  // namespace
}  // namespace Testing
