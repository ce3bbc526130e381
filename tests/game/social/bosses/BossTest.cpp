/*
 * Drives the stored bosses, the guild foes and the settling of fights against the test server,
 * partly from C++ and partly through the qm scripts. Most tests store a boss with recordOf or
 * downloadOwnBoss, change it by an update, a push or a settled fight, and read it back through
 * getBossById. The managers are reached as singletons, so each step of a test builds on what the
 * earlier ones stored. Whatever a reply brings may be checked only after awaitReplies.
 */
#include "core/containers/ObjectMap.h"
#include "core/notifications/ObserverManager.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/report/FightSettlement.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/bosses/BossTables.h"
#include "game/social/bosses/UnionBosses.h"
#include "game/social/friends/FriendModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// Kind 1 has the souls 11 and 12 and is always current; kind 2 has no time list; kind 3 is long over.
class BossTest : public GameTest, public ObserverListener {
protected:
    static BossManager& bosses() { return *BossManager::getInstance(); }

    /// A record of the boss "b7" of the kind, with changes merged in.
    static Json::Value recordOf(const std::string& kind, std::string_view changes = "{}") {
        Json::Value record = json(R"({"id": "b7", "name": "霧王", "battleTimes": 3, "isDead": false, "owner": "羽澤",
            "hpPercent": 60, "inviteList": ["a"], "records": [{"user": {"id": "a"}, "old": 100, "new": 60, "time": 5}],
            "petList": [{"id": "bp1", "pid": "1009", "level": 30, "hp": 5000, "currentHp": 3000}],
            "battledFriends": ["a"], "boxRewards": [[[1, 3, 500]]]})");
        // The kind is written before the merge, so changes can override any field, the id
        // included. The merge goes by top-level name only: {"inviteList": []} replaces the whole
        // list instead of adding to it.
        record["bossId"] = kind;
        const Json::Value extra = json(changes);
        for (const std::string& name : extra.getMemberNames()) record[name] = extra[name];
        return record;
    }

    /// Downloads the player's own boss through a script, and answers what the callback was told.
    static std::string downloadOwnBoss() {
        // The result goes through the script global told, because the callback runs only while
        // replies are awaited. Flag and message are joined by a space, so a success with an empty
        // message reads "true " with the space at its end.
        lua(R"(qm.BossManager:getInstance():downLoadAll(function(ok, message) told = tostring(ok) .. " " .. message end))");
        awaitReplies();
        return lua<std::string>("return told");
    }

    /// Settles a fight of that type, won, after the boss pet "bp1" has lost that much.
    static void fightOwnBoss(FightType type, double damage, const std::string& params = R"({"boss": "b1"})") {
        // Needs a signed-in player whose bag has the pet "p1". The opponent is whatever boss is
        // current here, and params tells the settlement which boss, and which friend, the result
        // belongs to.
        FightConfigModel* config = FightConfigModel::create();
        ObjectMap* lineup = ObjectMap::create();
        lineup->insert(0, currentPetBag()->getPetById("p1"));
        config->set_attacker(FightPetRegiment::createWithPetMap(lineup));
        // The empty id asks for the current boss. With none stored the opponent is an empty
        // regiment, so a result can be settled even when there is no boss to update.
        BossModel* boss = bosses().getBossById("");
        config->set_defender(boss ? boss->getFightPetRegiment() : FightPetRegiment::createWithString("[]"));
        config->set_fightType(type);
        config->set_fightId("F");
        config->set_params(params);
        Fight* fight = Fight::create(config);
        // The loss has to be dealt before finish, so that it belongs to the result that is
        // settled. It lands on the fight's own defender, and the stored boss changes only through
        // the settlement.
        if (boss) fight->defender()->petMap().at("bp1")->addHp(-damage);
        fight->finish(FightResult::Won);
        FightSettlement{fight}.post(nullptr);
        awaitReplies();
    }

    // Reads the hit points that a new fight would begin with. They follow currentHp and not hp:
    // the pet of recordOf has 5000 in full but starts with 3000.
    static double startingHpOf(const BossModel* boss, const std::string& petId) {
        return boss->getFightPetRegiment()->petMap().at(petId)->hp();
    }
};

TEST_F(BossTest, ABossIsStoredUnderItsIdAndReplacesAnEarlierOneOfThatId) {
    // A null value and broken text are both refused, and neither leaves a boss behind.
    EXPECT_FALSE(bosses().initWithJson(Json::Value{}));
    EXPECT_FALSE(lua<bool>("return qm.BossManager:getInstance():initWithString('{broken')"));
    EXPECT_EQ(bosses().getBossById(""), nullptr);

    ASSERT_TRUE(lua<bool>("return qm.BossManager:getInstance():initWithString(...)", {compactJson(recordOf("1"))}));
    // Retained keeps the first boss alive after it is replaced. Otherwise the new one could be
    // created at the freed address, and the comparison of pointers below would prove nothing.
    const Retained first = bosses().getBossById("");
    EXPECT_EQ(bosses().currentBossId(), "b7");
    EXPECT_EQ(first->bossOwnerName(), "羽澤");
    EXPECT_EQ(first->config()->pinYinName(), "ZhaoZeWuWang");

    // The same id with another kind makes a new object instead of updating the old one, so a
    // pointer from getBossById must not be held across initWithJson.
    bosses().initWithJson(recordOf("2", R"({"hpPercent": 20})"));
    EXPECT_NE(bosses().getBossById("b7"), first.get());
    EXPECT_EQ(bosses().getBossById("b7")->hpPercent(), 20);
    EXPECT_EQ(bosses().getBossById("b8"), nullptr);
}

TEST_F(BossTest, AnUpdateReplacesEverythingAndSoulsStartAtZeroForTheKind) {
    struct Case {
        const char* kind;
        const char* changes;
        std::vector<std::pair<std::string, int>> souls;  // count and place of each soul id
    };
    // The first two cases use the row of kind 1, which supplies the souls 11 and 12 with count 0.
    // The second record then raises only 12, to 2, and leaves 11 at 0.
    const Case cases[] = {
        {"1", "{}", {{"11", 0}, {"12", 0}}},
        {"1", R"({"souls": {"12": {"num": 2, "poi": 2102}}})", {{"11", 0}, {"12", 2}}},
        // A kind without a row has only the souls that the record names.
        {"999", R"({"souls": {"12": {"num": 1, "poi": 2102}}})", {{"11", 0}, {"12", 1}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.changes);
        BossModel* boss = BossModel::createWithJson(recordOf(each.kind, each.changes));
        for (const auto& [soul, count] : each.souls) EXPECT_EQ(boss->getSoul(soul), count) << soul;
        // Only a record gives a soul its place. In the first case 12 comes from the row alone, so
        // its place is 0.
        EXPECT_EQ(boss->getSoulPoi("12"), boss->getSoul("12") > 0 ? 2102 : 0);
    }
    EXPECT_EQ(BossModel::createWithJson(recordOf("999"))->config(), nullptr);

    BossModel* boss = BossModel::createWithJson(recordOf("1", R"({"fightingUser": {"id": "z"}})"));
    EXPECT_EQ(boss->fightUser()->id(), "z");
    // Soul 40 is in neither the row nor the record, and adding it starts a count at 1.
    boss->addSoul("40");
    // The record already invites "a", so this adds no second entry, and only "b" makes the list
    // longer.
    boss->addInviteFriend("a");
    boss->addInviteFriend("b");
    EXPECT_EQ(boss->getSoul("40"), 1);
    EXPECT_THAT(boss->inviteList(), ElementsAre("a", "b"));
    // Two friends are on the list but the count is 1, so inviteTimes is not simply the length of
    // the list.
    EXPECT_EQ(boss->inviteTimes(), 1);

    // The update must also take away: null clears the fighting user, the empty list resets the
    // invitations, and soul 40, which was added only here, is gone.
    boss->updateWithJson(recordOf("1", R"({"fightingUser": null, "inviteList": [], "battledFriends": ["c"]})"));
    EXPECT_EQ(boss->fightUser(), nullptr);
    EXPECT_EQ(boss->getSoul("40"), 0);
    EXPECT_EQ(boss->inviteTimes(), 0);
    EXPECT_TRUE(boss->findBattledFriend("c"));
    EXPECT_FALSE(boss->findBattledFriend("a"));
    // The update brings the same single record and reward again. Appending instead of replacing
    // would make two of each.
    EXPECT_EQ(boss->fightRecords().size(), 1);
    EXPECT_EQ(boss->bossRewards().size(), 1);
    // Lua counts from 1, so this is the first record: user "a" and new percent 60 give "a60".
    EXPECT_EQ(lua<std::string>(
                  "local record = (...):fightRecords()[1] return record:user():id() .. record:newPercent()", {boss}),
              "a60");
}

TEST_F(BossTest, PushesChangeAStoredBossAndSayWhatChanged) {
    std::vector<std::string> posted;
    // All three names write into one list, so the final check covers the order of the
    // notifications as well as their number.
    for (const char* name : {"updateFightEnd", "updateFightStart", "updateEmbattleEnd"}) {
        ObserverManager::addObserver(name, this, [&posted, name] { posted.emplace_back(name); });
    }
    const auto pushed = [](std::string_view payload) { return json(payload); };
    bosses().initWithJson(recordOf("1"));
    // This pointer is held through all the pushes below. Reading the new values through it shows
    // that a push changes the stored boss in place, unlike initWithJson.
    const BossModel* boss = bosses().getBossById("b7");

    // The payloads are arrays with a fixed order: the record second for an end, user and then boss
    // id for a start, and the id alone for the last. An unknown id changes nothing and posts
    // nothing, and here the empty id does not mean the current boss.
    bosses().updateFightEndJson(pushed(R"([0, {"id": "b9", "hpPercent": 1}])"));
    bosses().updateFightStartJson(pushed(R"([{"id": "f"}, "b9"])"));
    bosses().updateBossFightUserJson(pushed(R"([""])"));
    EXPECT_TRUE(posted.empty());

    Json::Value ended = json("[0]");
    ended.append(recordOf("1", R"({"hpPercent": 40})"));
    bosses().updateFightEndJson(ended);
    // Sending the same push twice must not double the records, rewards or invitations, though each
    // of the two is still announced.
    bosses().updateFightEndJson(ended);
    EXPECT_EQ(boss->hpPercent(), 40);
    EXPECT_EQ(boss->fightRecords().size(), 1);
    EXPECT_EQ(boss->bossRewards().size(), 1);
    EXPECT_EQ(boss->inviteList().size(), 1);

    bosses().updateFightStartJson(pushed(R"([{"id": "f", "name": "蘆葦"}, "b7"])"));
    EXPECT_EQ(boss->fightUser()->name(), "蘆葦");
    bosses().updateBossFightUserJson(pushed(R"(["b7"])"));
    EXPECT_EQ(boss->fightUser(), nullptr);
    EXPECT_THAT(posted, ElementsAre("updateFightEnd", "updateFightEnd", "updateFightStart", "updateEmbattleEnd"));
}

TEST_F(BossTest, TheOwnBossIsDownloadedOnlyWhenTheOneHereIsNoLongerCurrent) {
    // The server's refusal text does not reach the callback, which hears false and an empty
    // message.
    refuseNext("boss/all", 3, "沒有BOSS");
    EXPECT_EQ(downloadOwnBoss(), "false ");

    signInAsAdvanced();
    // A stored boss of a current kind does not prevent this download. Afterwards "b9" is gone, and
    // "b1" is both the player's own and the current boss.
    bosses().initWithJson(recordOf("1", R"({"id": "b9"})"));
    EXPECT_EQ(downloadOwnBoss(), "true ");
    EXPECT_EQ(bosses().getBossById("b9"), nullptr);
    EXPECT_EQ(bosses().myBossId(), "b1");
    EXPECT_EQ(bosses().currentBossId(), "b1");
    EXPECT_EQ(bosses().getBossById("")->hpPercent(), 83);

    // Kind 1 is current all day, and kind 2 has nothing that ends it.
    for (const char* kind : {"1", "2"}) {
        // Swapping only the row changes whether the boss counts as current, without touching its
        // id or the server. The arrivals are then forgotten so that an empty list means this very
        // call sent no request.
        bosses().getBossById("b1")->set_config(findRow<BossConfigModel>(kind));
        server_.forgetArrivals();
        EXPECT_EQ(downloadOwnBoss(), "true ");
        EXPECT_TRUE(server_.requests("boss/all").empty()) << kind;
    }
    // A boss whose kind is over and one without a row both have to be fetched again. The cast is
    // needed because a braced list in a loop must have elements of one single type.
    for (BossConfigModel* over : {findRow<BossConfigModel>("3"), static_cast<BossConfigModel*>(nullptr)}) {
        bosses().getBossById("b1")->set_config(over);
        server_.forgetArrivals();
        downloadOwnBoss();
        EXPECT_EQ(server_.requests("boss/all").size(), 1);
    }

    // Whoever signs in next has a boss of their own, or none.
    signInAsNew();
    server_.forgetArrivals();
    // The previous player's "b1" must not satisfy this call: the server is asked, and the old boss
    // is dropped although the answer is false.
    EXPECT_EQ(downloadOwnBoss(), "false ");
    EXPECT_EQ(server_.requests("boss/all").size(), 1);
    EXPECT_EQ(bosses().getBossById("b1"), nullptr);
}

TEST_F(BossTest, ALinkIsValidOnlyWhenTheServerSaysSo) {
    const auto validate = [this](std::string_view data) {
        answerNext("boss/validate", data);
        lua(R"(qm.BossManager:getInstance():validate("a", "b7", function(valid) answer = valid end))");
        awaitReplies();
        return lua<bool>("return answer");
    };
    EXPECT_FALSE(validate("{}"));
    // A 0 has to be turned into false before it reaches the script, because Lua treats the number
    // 0 as true.
    EXPECT_FALSE(validate(R"({"validate": 0})"));
    EXPECT_TRUE(validate(R"({"validate": true})"));
    // validate takes the friend first and the boss second, so checking both parameters catches a
    // swap.
    EXPECT_EQ(sent("boss/validate").parameter("boss"), "b7");
    EXPECT_EQ(sent("boss/validate").parameter("friend"), "a");
}

TEST_F(BossTest, ABossIsFoughtFromTheHitPointsThatItHasLeft) {
    signInAsAdvanced();
    downloadOwnBoss();
    const BossModel* boss = bosses().getBossById("");
    // The numbers below follow from this one: 6280 less 2000 leaves 4280, and a second loss of
    // 4280 leaves 0.
    EXPECT_EQ(startingHpOf(boss, "bp1"), 6280);

    fightOwnBoss(FightType::WorldBoss, 2000);
    // The new percentage is the server's to decide, so the test reads it there and requires the
    // boss and the script values to agree with it.
    const int left = JsonView{playerOnServer()}["private"]["boss"]["hpPercent"].integer();
    EXPECT_LT(left, 83);
    EXPECT_EQ(LuaManager::getInstance()->getInt("[int]oldPercent"), 83);
    EXPECT_EQ(LuaManager::getInstance()->getInt("[int]newPercent"), left);
    EXPECT_EQ(boss->hpPercent(), left);
    EXPECT_FALSE(boss->isDead());
    EXPECT_EQ(boss->fightRecords().size(), 2);
    EXPECT_EQ(startingHpOf(boss, "bp1"), 4280);

    fightOwnBoss(FightType::WorldBoss, 4280);
    EXPECT_LT(boss->hpPercent(), left);
    EXPECT_EQ(startingHpOf(boss, "bp1"), 0);
    // The second record starts from the percentage at which the first fight ended, so the records
    // form an unbroken chain.
    EXPECT_EQ(boss->fightRecords().back()->oldPercent(), left);
}

TEST_F(BossTest, AFriendsBossTakesItsOwnerAndAResultWithoutABossIsStillShown) {
    signInAsAdvanced();
    const char* reply = R"({"old": 50, "new": 20, "isDead": true, "owner": "蘆葦", "friendship": 5, "bossHelp": 1,
                            "petlist": [{"id": "bp1", "pid": "1009", "hp": 9000, "currentHp": 10}], "record": {"new": 20}})";
    answerNext("boss/friendEnd", reply);
    // No boss has been downloaded, so this fight meets the empty regiment, yet the percentage and
    // the friend's id still reach the scripts.
    fightOwnBoss(FightType::FriendBoss, 0, R"({"boss": "b7", "friendId": "9001"})");
    EXPECT_EQ(LuaManager::getInstance()->getInt("[int]newPercent"), 20);
    EXPECT_EQ(LuaManager::getInstance()->getString("[String]friendId"), "9001");

    bosses().initWithJson(recordOf("1"));
    // With "b7" stored, the same reply now changes it too. The owner is replaced, the reply's
    // record joins the one already there to make two, and the pet starts with the 10 from the
    // reply's "petlist", a key spelled differently from the "petList" of a record.
    answerNext("boss/friendEnd", reply);
    fightOwnBoss(FightType::FriendBoss, 0, R"({"boss": "b7", "friendId": "9001"})");
    const BossModel* boss = bosses().getBossById("b7");
    EXPECT_EQ(boss->bossOwnerName(), "蘆葦");
    EXPECT_TRUE(boss->isDead());
    EXPECT_EQ(boss->hpPercent(), 20);
    EXPECT_EQ(boss->fightRecords().size(), 2);
    EXPECT_EQ(startingHpOf(boss, "bp1"), 10);
}

TEST_F(BossTest, AFriendHelpsAgainstTheBossOfALinkThatIsStillValid) {
    signInAs("pal");
    const std::string pal = currentUserId();
    Json::Value summoned = json(R"({"private": {}})");
    // The boss is put on the server while pal is signed in, as it has to belong to pal and not to
    // the player who helps later.
    summoned["private"]["boss"] = recordOf("1", R"({"id": "b5", "owner": "阿帕"})");
    changeOnServer(compactJson(summoned));

    signInAsAdvanced();
    // Friend and boss must match as a pair: the second link has a wrong boss, and the third has
    // the right boss under another friend.
    const std::tuple<std::string, std::string, bool> links[] = {
        {pal, "b5", true}, {pal, "b6", false}, {"9001", "b5", false}};
    for (const auto& [friendId, bossId, valid] : links) {
        lua(R"(local friendId, bossId = ...
               qm.BossManager:getInstance():validate(friendId, bossId, function(answer) valid = answer end))",
            {friendId, bossId});
        awaitReplies();
        EXPECT_EQ(lua<bool>("return valid"), valid) << friendId << " " << bossId;
    }

    bosses().initWithJson(summoned["private"]["boss"]);
    fightOwnBoss(FightType::FriendBoss, 1000, formatText(R"({"boss": "b5", "friendId": "%s"})", pal));
    EXPECT_EQ(LuaManager::getInstance()->getInt("[int]friendship"), 5);
    EXPECT_EQ(bosses().getBossById("b5")->bossOwnerName(), "阿帕");
    // The record leaves the pet 3000 of its 5000 hit points, so a loss of 1000 makes the next
    // fight start at 2000.
    EXPECT_EQ(startingHpOf(bosses().getBossById("b5"), "bp1"), 2000);
    const Json::Value onServer = server_.player(pal)["private"]["boss"];
    // The helper's fight is written to the friend's boss on the server: the helper is now among
    // those who fought, and a second record follows the original one.
    EXPECT_THAT(JsonView{onServer}["battledFriends"].texts(), ::testing::Contains(currentUserId()));
    EXPECT_EQ(JsonView{onServer}["records"].size(), 2);
}

TEST_F(BossTest, GuildFoesKeepThePetsAndTheRowThatTheScriptsHandIn) {
    EXPECT_FALSE(lua<bool>("return qm.UnionBossManager:getInstance():initWithString('[broken')"));
    EXPECT_FALSE(UnionMonsterManager::getInstance()->initWithJson(Json::Value{}));
    EXPECT_EQ(UnionBossManager::getInstance()->getBoss(), nullptr);

    const std::string pets = R"([{"id": "g1", "pid": "1004", "level": 40, "hp": 8000, "currentHp": 2500}])";
    lua(R"(local guild = qm.UnionBossManager:getInstance()
           guild:initWithString(...)
           guild:getBoss():set_config(qm.UnionBossConfigModel:createWithString('{"des": "守著公會的舊傷"}')))",
        {pets});
    ASSERT_TRUE(UnionMonsterManager::getInstance()->initWithString(pets));
    // Frames pass before anything is read, so the checks cover what the managers still hold later
    // and not just right after the call.
    runFrames(2);

    const UnionBossModel* guildBoss = UnionBossManager::getInstance()->getBoss();
    EXPECT_EQ(guildBoss->config()->describe(), "守著公會的舊傷");
    // The scripts hand in a bare list of pets and a row with only a description, so the id and the
    // souls stay empty.
    EXPECT_EQ(guildBoss->id(), "");
    EXPECT_TRUE(guildBoss->config()->bossSoul().empty());
    EXPECT_EQ(guildBoss->getFightPetRegiment()->petMap().at("g1")->hp(), 2500);
    EXPECT_EQ(UnionMonsterManager::getInstance()->bossModel()->getFightPetRegiment()->petMap().at("g1")->hp(), 2500);
}

}  // namespace
}  // namespace Testing
