/*
 * Checks how MapManager renews the player's nests and the dojos of the provinces, and how work
 * role and training rows read from C++ and Lua. A reload only sends the request; its outcome can
 * be read after awaitReplies(). Replies prepared with answerNext() or refuseNext() have to be in
 * place before the reload they are meant for. A refusal leaves the earlier data standing, while a
 * reply replaces it whole.
 */
#include "core/containers/ObjectVector.h"
#include "core/notifications/ObserverManager.h"
#include "engine/scene/Node.h"
#include "game/map/MapManager.h"
#include "game/map/places/TrainModel.h"
#include "game/map/places/WorkRoleModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class NestsTest : public GameTest, public ObserverListener {
protected:
    // Registered before each test body runs, so updates caused while a test prepares its data
    // count too.
    NestsTest() {
        ObserverManager::addObserver(MapManager::kMyNestUpdate, this, [this] { ++nestUpdates_; });
    }

    static MapManager& map() { return *MapManager::getInstance(); }

    static std::string nests() { return idsOf(map().myNests()->all<NestPOIModel>()); }

    /// Province, dojo id, owner's icon and whether it was fought, a dojo to a line.
    static std::string dojos() {
        std::string lines;
        // The dojos are keyed by province, so each province shows one at most. Missing texts leave
        // only their spaces, as in "0   0 0".
        for (const auto& [province, dojo] : map().daoguans()) {
            lines += formatText("%s %s %s %d %d\n", province, dojo.id, dojo.ownerIcon, dojo.ownerSex, dojo.battled);
        }
        return lines;
    }

    // Updates heard so far; tests set it back to 0 before the step they measure.
    int nestUpdates_ = 0;
};

TEST_F(NestsTest, TheNestsComeAnewAndARefusalKeepsThem) {
    signInAsAdvanced();
    // The "old" nest is there to vanish: "n1 n2" afterwards shows that a refresh replaces the list
    // and does not add to it.
    map().replaceNests(json(R"([{"id": "old"}])"));
    nestUpdates_ = 0;

    lua("qm.MapManager:getInstance():refreshNestData()");
    awaitReplies();
    EXPECT_EQ(nests(), "n1 n2");
    EXPECT_EQ(nestUpdates_, 1);
    const auto* first = map().myNests()->objectAt<NestPOIModel>(0);
    EXPECT_EQ(first->floor(), 2);
    EXPECT_EQ(first->userName(), "羽澤旅人");
    EXPECT_EQ(first->petHeads()->size(), 2);

    // The cases build on each other and must keep their order: the refusal expects the n1 and n2
    // loaded above. A reply without nests empties the list and still counts as an update, but a
    // refusal does not notify.
    const struct {
        const char* story;
        std::function<void()> script;
        const char* nests;
        int updates;
    } cases[] = {
        {"a refusal", [this] { refuseNext("nest/all", 3, "稍後再試"); }, "n1 n2", 0},
        {"a reply of other nests, one unreadable",
         [this] { answerNext("nest/all", R"({"nest": [{"id": "n9", "nid": 2}, "junk"]})"); }, "n9", 1},
        {"a reply without nests", [this] { answerNext("nest/all", "{}"); }, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        nestUpdates_ = 0;
        c.script();
        map().refreshNestData();
        awaitReplies();
        EXPECT_EQ(nests(), c.nests);
        EXPECT_EQ(nestUpdates_, c.updates);
    }
}

TEST_F(NestsTest, TheDojosComeAnewAProvinceKeepsItsLastAndTheBattlesLeftStand) {
    signInAsAdvanced();
    // Set before the reloads so the end of the test can show that neither reply nor refusal
    // touches it, not even the reply with a fought dojo.
    map().set_daoguanBattleLeftNumber(4);
    lua("qm.MapManager:getInstance():reloadDaoguanData()");
    awaitReplies();
    // The server hands the owners' pictures out as addresses.
    const std::string heads = server_.url() + "/files/avatars/";
    EXPECT_EQ(dojos(), "1 d1 " + heads + "Hushowl.png 1 0\n2 d2 " + heads + "Mirefin.png 1 1\n");

    // d5 and d6 share province 3, and the later one wins. The entry with id 7 names no province
    // and lands under 0; the one for province 2 is kept without an id.
    answerNext("dojo/all", R"({"list": [{"id": "d5", "province": 3, "owner": {"icon": "1001"}},
        {"id": "d6", "province": 3, "isBattled": true}, {"id": 7}, {"province": 2}]})");
    map().reloadDaoguanData();
    awaitReplies();
    // A numeric id reads as no text.
    EXPECT_EQ(dojos(), "0   0 0\n2   0 0\n3 d6  0 1\n");
    EXPECT_EQ(map().daoguanBattleLeftNumber(), 4);

    refuseNext("dojo/all", 3, "稍後再試");
    map().reloadDaoguanData();
    awaitReplies();
    EXPECT_EQ(dojos(), "0   0 0\n2   0 0\n3 d6  0 1\n");
}

TEST_F(NestsTest, AFullReadingCountsTheDojosFought) {
    // The count covers the entries read, not the dojos kept: a and b were both fought, which gives
    // 2, although b displaces a in province 1.
    EXPECT_EQ(map().replaceDaoguans(json(R"([{"id": "a", "province": 1, "isBattled": true},
        {"id": "b", "province": 1, "isBattled": true}, {"id": "c", "province": 2}])")),
              2);
    EXPECT_EQ(dojos(), "1 b  0 1\n2 c  0 0\n");
}

TEST_F(NestsTest, AWorkRoleReadsItsLevelsAndItsFirstReward) {
    // The second reward of row 1 is ignored. Row 2 has no reward, and row 3 names one that yields
    // neither name nor number.
    setRows<WorkRoleModel>(R"([
        {"id": 1, "nameposition": "搬貨工", "numposition": 3, "level": [5, 20], "platform": "2.png",
         "rewardposition": [[1, 3, 800], [1, 4, 5]]},
        {"id": 2, "rewardposition": []},
        {"id": 3, "rewardposition": [[99, 1, 1]]}])");
    const WorkRoleModel* porter = findRow<WorkRoleModel>(1);
    EXPECT_EQ(porter->name(), "搬貨工");
    EXPECT_EQ(porter->pid(), "");
    EXPECT_EQ(std::tuple(porter->maxNumber(), porter->minLevel(), porter->maxLevel()), std::tuple(3, 5, 20));
    // The row itself holds no duration, yet the model gives one.
    EXPECT_EQ(porter->duration(), 28800);
    EXPECT_EQ(porter->platformImage(), "2.png");
    EXPECT_EQ(porter->rewardName(), "金幣");
    EXPECT_EQ(porter->rewardNumber(), 800);
    Node* icon = porter->rewardNode();
    EXPECT_FLOAT_EQ(icon->scaleX(), 0.6F);
    EXPECT_GT(icon->childCount(), 0);

    // Without a usable reward, the name is empty, the number 0 and the node present but childless,
    // so it can be used without a null check. The missing levels read as 1 and the platform as
    // "1.png".
    for (const char* id : {"2", "3"}) {
        SCOPED_TRACE(id);
        const WorkRoleModel* idle = findRow<WorkRoleModel>(id);
        EXPECT_EQ(std::tuple(idle->minLevel(), idle->maxLevel()), std::tuple(1, 1));
        EXPECT_EQ(idle->platformImage(), "1.png");
        EXPECT_EQ(idle->rewardName(), "");
        EXPECT_EQ(idle->rewardNumber(), 0);
        EXPECT_EQ(idle->rewardNode()->childCount(), 0);
    }
}

TEST_F(NestsTest, ScriptsReadTheSampleWorkRolesAndTrainingPlaces) {
    const TrainModel* track = findRow<TrainModel>(1);
    ASSERT_NE(track, nullptr);
    EXPECT_THAT(track->pois(), ElementsAre(2101, 2102));
    EXPECT_EQ(track->attributes(), 6);
    EXPECT_EQ(track->trainingtype(), "速度");
    EXPECT_THAT(track->depicts(),
                ElementsAre("沿著木棧道來回奔跑。", "腳步越來越輕。", "速度上升。", "每天可練三次。"));
    // The four texts keep their places: with only "des2" given, "b" stays second between empty
    // ones.
    EXPECT_THAT(TrainModel::createWithString(R"({"id": 5, "des2": "b"})")->depicts(), ElementsAre("", "b", "", ""));

    // Lua counts from 1 here, so pois()[1] is the first place type and depicts()[4] the last text.
    EXPECT_EQ(lua<std::string>(R"(
        local role = qm.DataManager_Lua:getWorkRoleModel(3)
        local track = qm.DataManager_Lua:getTrainModel(2)
        return table.concat({role:name(), role:minLevel(), role:maxLevel(), role:rewardNumber(), role:rewardName(),
                             track:name(), track:pois()[1], track:depicts()[4]}, " "))"),
              "石匠 30 60 2 中經驗果 碼頭石樁 2301 每天可練兩次。");
}

}  // namespace
}  // namespace Testing
