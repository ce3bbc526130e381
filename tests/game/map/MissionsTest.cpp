/*
 * Puts JSON replies into the shared LBSMissionManager and reads back the missions, their order,
 * their distances, the queue of finished ones and the goods on offer. The manager is one instance
 * for C++ and Lua alike, so a test that needs a list sets it first, through hold() or a download.
 * Progress then moves through server events or direct calls, and scannable flags through
 * updateMissionState(), which adds flags until clearMissionState() drops them. Lists are flattened
 * into strings, so a single comparison covers both content and order.
 */
#include <cmath>

#include "core/notifications/ObserverManager.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/poi/MissionPOIModel.h"
#include "game/player/items/ItemModel.h"
#include "game/player/rewards/RewardList.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

// Also an ObserverListener, so that a test can pass itself as the listener when it registers for
// "MissionFinished".
class MissionsTest : public GameTest, public ObserverListener {
protected:
    static LBSMissionManager& missions() { return *LBSMissionManager::getInstance(); }

    /// Takes the missions as a reply's "task" holds them, with no shop goods.
    static void hold(std::string_view list) { missions().initWithJson(json(formatText(R"({"task": %s})", list))); }

    /// "id:stat finished/target", with "*" for a scannable mission.
    static std::string describe(const RetainedVector<LBSMissionModel>& list) {
        std::string text;
        for (const LBSMissionModel* mission : list) {
            // The stat prints as its number, 0 for unfinished and 1 for finished, so a mission 11
            // with 3 of 4 done reads "11:0 3/4". The separating space depends on the text so far
            // being empty, which leaves none at either end.
            text += formatText("%s%s:%d %d/%d", text.empty() ? "" : " ", mission->id(),
                               static_cast<int>(mission->stat()), mission->finishedCount(), mission->targetCount());
            if (mission->isScannable()) text += "*";
        }
        return text;
    }

    /// The ids of the scannable missions, in id order.
    static std::string scannable() {
        std::vector<std::string> ids;
        for (const LBSMissionModel* mission : missions().getMissionList())
            if (mission->isScannable()) ids.push_back(mission->id());
        // Sorting makes the assertions independent of the order getMissionList() chooses. It
        // compares text, which agrees with the numeric order only while the ids have equally many
        // digits, as the four-digit ones used with it do.
        std::ranges::sort(ids);
        std::string text;
        for (const std::string& id : ids) text += (text.empty() ? "" : " ") + id;
        return text;
    }
};

TEST_F(MissionsTest, AMissionReadsItsProgressTargetAndRowAndAMissingRowLeavesItWithout) {
    // Three of the five entries are objects and become missions; the text and the bare 5 are
    // passed over without spoiling the rest. 777 has no row and a malformed "taskpoi", yet it is
    // held as well.
    hold(R"([{"id": 5003, "count": 2, "num": 1, "poi": 2301, "poiname": "潮聲碼頭",
              "taskpoi": ["2301", "潮聲'碼頭", [121.5641, 25.0345]]},
             {"id": 5001, "count": 3, "num": 4},
             {"id": 777, "count": 1, "taskpoi": [12]}, "not a mission", 5])");
    EXPECT_EQ(missions().totalMissionCount(), 3);

    const LBSMissionModel* letter = missions().getMission("5003");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->configModel()->title(), "碼頭送信");
    EXPECT_EQ(letter->stat(), LBSMissionStat::Unfinished);
    EXPECT_EQ(letter->poi() + " " + letter->poiName(), "2301 潮聲碼頭");
    // The target comes from "taskpoi" and is separate from "poi" and "poiname". The quote in its
    // name survives here, whereas MissionPOIModel strips it when it shows the same name.
    EXPECT_EQ(letter->targetPoiId() + " " + letter->targetPoiName(), "2301 潮聲'碼頭");
    // The third entry of "taskpoi" is longitude first, then latitude.
    EXPECT_EQ(std::pair(letter->longitude(), letter->latitude()), std::pair(121.5641, 25.0345));
    EXPECT_FALSE(letter->isScannable());

    // Progress may exceed the target: 4 of 3 counts as finished.
    EXPECT_EQ(missions().getMission("5001")->stat(), LBSMissionStat::Finished);
    EXPECT_EQ(missions().finishedMissionCount(), 1);

    const LBSMissionModel* unknown = missions().getMission("777");
    // The mission exists although its row does not, so whoever uses configModel() has to expect
    // null.
    EXPECT_EQ(unknown->configModel(), nullptr);
    // A number names no target place.
    EXPECT_EQ(unknown->targetPoiId() + "|" + unknown->poi(), "|0");
    EXPECT_EQ(missions().getMission("778"), nullptr);

    // A null value is no reply at all and leaves the three missions in place, unlike an empty
    // "task" list.
    missions().initWithJson(Json::Value{});
    EXPECT_EQ(missions().totalMissionCount(), 3);
    // Adding an id already held replaces that mission: 777 goes from 0 of 1 to 4 of 4, and the
    // total of 2 after one removal shows it was not added a second time.
    missions().addMissionWithString(R"({"id": 777, "count": 4, "num": 4})");
    missions().addMissionWithString("{broken");
    EXPECT_EQ(missions().getMission("777")->stat(), LBSMissionStat::Finished);
    missions().removeMission("5003");
    EXPECT_EQ(missions().totalMissionCount(), 2);
}

TEST_F(MissionsTest, ARowNamesItsPeopleTextsRewardAndThePlaceTypesWhereItIsDone) {
    // Rows are looked up statically from the tables, so this test needs no held missions.
    const LBSMissionConfigModel* letter = LBSMissionManager::getMissionConfig("5003");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->acceptnpc() + " " + letter->acceptname() + " " + letter->sendnpc() + " " + letter->sendname(),
              "npc_warden 濕地守望人 npc_ferryman 老船夫");
    EXPECT_EQ(std::pair(letter->star(), letter->reward()->rewards().size()), std::pair(4, size_t{2}));
    EXPECT_EQ(LBSMissionManager::getMissionConfig("404"), nullptr);

    // 5001 takes its own type 2101 and refuses both another type and an empty one. 5003 refuses
    // even 2301, while 5004 accepts whatever it is given, the empty type included.
    const struct {
        const char* missionId;
        const char* placeType;
        bool accepted;
    } cases[] = {
        {"5001", "2101", true}, {"5001", "2102", false}, {"5001", "", false}, {"5003", "2301", false},
        {"5004", "2102", true}, {"5004", "", true},      {"5004", "7", true},
    };
    for (const auto& [missionId, placeType, accepted] : cases)
        EXPECT_EQ(LBSMissionManager::getMissionConfig(missionId)->isTargetPOI(placeType), accepted)
            << missionId << " " << placeType;
}

TEST_F(MissionsTest, ALongPressMakesTheMissionsOfThePlaceTypeScannableButNoneWithoutARow) {
    // The Java map measures: here a degree is 100 km either way, in the order (latitude, longitude) twice.
    java_.answerWith("getFavoriteDistance", [](const JavaRecorder::Call& call) {
        // std::get throws if an argument is not a double, so a call with other argument types
        // fails here instead of being measured wrongly.
        const auto at = [&call](int index) { return std::get<double>(call.arguments.at(index)); };
        return Java::Value{static_cast<float>(std::hypot(at(0) - at(2), at(1) - at(3)) * 100'000)};
    });
    // Only 5003 has a target to measure to. 888 has no row, so no place type can make it
    // scannable.
    hold(R"([{"id": 5001, "count": 3}, {"id": 5002, "count": 2}, {"id": 5004, "count": 5},
             {"id": 5003, "count": 1, "taskpoi": ["2301", "潮聲碼頭", [121.5641, 25.0345]]}, {"id": 888, "count": 1}])");
    // The position is passed longitude first, the reverse of the order in which the map is asked.
    // From here 5003 lies 0.0641 degrees east and 0.0345 north, hypot 0.07279, thus 7279 m or
    // "7.3公里".
    missions().updateMissionState("2101", 121.5, 25.0);
    EXPECT_EQ(scannable(), "5001 5004");
    EXPECT_EQ(missions().getMission("5003")->distanceString(), "7.3公里");
    // Missions that do not qualify keep their flag.
    missions().updateMissionState("2102", 121.5, 25.0);
    // 5002 joins by its type 2102. 5001 does not take that type and is still listed, because an
    // update only sets flags.
    EXPECT_EQ(scannable(), "5001 5002 5004");
    // Without this the flags of 5001 and 5002 would survive the next update and hide that an empty
    // type suits 5004 alone.
    missions().clearMissionState();
    missions().updateMissionState("", 121.5, 25.0);
    EXPECT_EQ(scannable(), "5004");
    missions().clearMissionState();
    EXPECT_EQ(scannable(), "");

    // A mission with a target is scannable within 239 m of it, whatever the place type.
    missions().updateMissionState("2101", 121.5641, 25.0370);
    EXPECT_EQ(scannable(), "5001 5004");
    // Now 0.0020 degrees, or 200 m, which is within reach, so 5003 joins although 2101 is not its
    // type.
    missions().updateMissionState("2101", 121.5641, 25.0365);
    EXPECT_EQ(scannable(), "5001 5003 5004");
    // The product can land a hair below 200 once rounded to float and then be cut to 199, so both
    // readings are accepted.
    EXPECT_THAT(missions().getMission("5003")->distanceString(), ::testing::MatchesRegex("(199|200)米"));

    // The bubble's script measures a mission the same way, and keeps what it measured.
    const int measured = lua<int>(R"(
        return qm.LBSMissionManager:getInstance():getMission("5003"):getDistance(121.5, 25.0))");
    EXPECT_NEAR(measured, 7279, 1);
    EXPECT_EQ(missions().getMission("5003")->currentDistance(), measured);
    EXPECT_EQ(lua<std::string>(R"(return qm.LBSMissionManager:getInstance():getMission("5003"):distanceString())"),
              "7.3公里");
}

TEST_F(MissionsTest, TheListPutsFinishedFirstThenProgressAndTheBubbleUnfinishedWithoutTargetFirst) {
    // 13 has a target of 0 and counts as finished, so no share has to be worked out for it. 14 is
    // ahead of 10 by about 0.0000003, which the order ignores. Missions that are level follow by
    // number, 9 before 10, though as text "10" would come first.
    hold(R"([{"id": 10, "count": 3, "num": 1}, {"id": 9, "count": 6, "num": 2}, {"id": 11, "count": 4, "num": 3},
             {"id": 12, "count": 2, "num": 2}, {"id": 13, "count": 0, "num": 0},
             {"id": 14, "count": 3000000, "num": 1000001}])");
    // 10 and 9 are a third of the way, and 14 close enough to count as level with them.
    EXPECT_EQ(describe(missions().getMissionList()),
              "12:1 2/2 13:1 0/0 11:0 3/4 9:0 2/6 10:0 1/3 14:0 1000001/3000000");

    // Without a target come 3, 1 and 5, by falling progress of 2/4, 1/4 and 0/4. The targeted ones
    // follow, with the flagged 10 ahead of 9 and 8. Those two stand as in the reply, not by rising
    // number as in getMissionList().
    hold(R"([{"id": 1, "count": 4, "num": 1}, {"id": 2, "count": 4, "num": 3}, {"id": 3, "count": 4, "num": 2},
             {"id": 4, "count": 2, "num": 2}, {"id": 5, "count": 4, "num": 0},
             {"id": 9, "count": 1, "taskpoi": ["t"]}, {"id": 10, "count": 1, "taskpoi": ["t"]},
             {"id": 8, "count": 1, "taskpoi": ["t"]}, {"id": 7, "count": 1, "num": 1, "taskpoi": ["t"]}])");
    // The flags are set by hand, so this order is tested without any distance or place type.
    for (const char* id : {"1", "3", "4", "5", "10"}) missions().getMission(id)->set_isScannable(true);
    // 2 is neither scannable nor targeted, 4 and 7 are finished.
    EXPECT_EQ(describe(missions().getMissionState()), "3:0 2/4* 1:0 1/4* 5:0 0/4* 10:0 0/1* 9:0 0/1 8:0 0/1");
}

TEST_F(MissionsTest, TheEventsAdvanceAMissionAndOnlyTheFinishingOneQueuesItForTheMap) {
    std::vector<std::string> finished;
    // The callback writes to a local vector by reference, so it must not fire after this test body
    // has returned.
    ObserverManager::addObserverString("MissionFinished", this, [&](const std::string& id) { finished.push_back(id); });
    hold(R"([{"id": 5001, "count": 3, "num": 1}, {"id": 5002, "count": 2}])");

    // Event 26 carries the new total, not a step: 5001 goes from 1 to 3. Reaching the target this
    // way marks it finished but neither queues it nor tells the observers.
    applyEvents(R"([{"eventType": 26, "params": {"id": 5001, "num": 3}}])");
    EXPECT_EQ(describe({missions().getMission("5001")}), "5001:1 3/3");
    EXPECT_TRUE(hasLogged("[Event] mission upgrade id = 5001, finished num = 3"));
    EXPECT_EQ(missions().getMissionFinishEventCount(), 0);
    // The toast is delayed: nothing shows after half a second, and it is up once 1.5 seconds have
    // passed in all.
    runFor(0.5);
    EXPECT_EQ(toast(), "");
    runFor(1);
    EXPECT_EQ(toast(), "濕地巡禮(3/3)");

    // Event 27 fills 5002 up to its target. For 404, which is not held, the observers are still
    // told but nothing is queued. Events without an id do nothing, and a 26 without "num" sets the
    // progress to 0.
    applyEvents(R"([{"eventType": 27, "params": {"id": 5002}}, {"eventType": 27, "params": {"id": 404}},
                    {"eventType": 27, "params": {}}, {"eventType": 26, "params": {"num": 1}},
                    {"eventType": 26, "params": {"id": 5001}}])");
    EXPECT_EQ(describe({missions().getMission("5002")}), "5002:1 2/2");
    // A finished mission can fall back: with 0 of 3 its stat is unfinished again.
    EXPECT_EQ(describe({missions().getMission("5001")}), "5001:0 0/3");
    EXPECT_EQ(finished, (std::vector<std::string>{"5002", "404"}));

    EXPECT_EQ(missions().getMissionFinishEventCount(), 1);
    EXPECT_EQ(missions().popMissionFinishEvent(), "5002");
    // Popping removes the entry, and an empty queue answers with an empty string.
    EXPECT_EQ(missions().popMissionFinishEvent(), "");
}

TEST_F(MissionsTest, AMissionWithoutItsRowAdvancesWithoutAToast) {
    hold(R"([{"id": 31, "count": 2}])");
    missions().finishMission("31");
    // As long as the toast of a mission with a row needed above, so a late one would be seen.
    runFor(1.5);
    EXPECT_EQ(toast(), "");
    // The lack of a row suppresses only the toast; the mission is queued all the same.
    EXPECT_EQ(missions().popMissionFinishEvent(), "31");
}

TEST_F(MissionsTest, TheDistanceReadsInMetresUpToAKilometre) {
    auto* mission = LBSMissionModel::createWithString(R"({"id": 5003})");
    // Exactly 1000 is still given in metres. From 1001 on it is kilometres with one rounded
    // decimal: 1001 gives 1.0 and 23460 gives 23.5.
    for (const auto& [metres, text] :
         {std::pair{0, "0米"}, std::pair{239, "239米"}, std::pair{1000, "1000米"}, std::pair{1001, "1.0公里"},
          std::pair{1500, "1.5公里"}, std::pair{23460, "23.5公里"}}) {
        mission->set_currentDistance(metres);
        EXPECT_EQ(mission->distanceString(), text) << metres;
    }
}

TEST_F(MissionsTest, AMissionPlaceIsADeliveryOrAMissionAndAnyOtherTypeIsNoPlace) {
    // Held so that a place of type 1 without its own "taskpoi" can borrow the target name from its
    // mission.
    hold(R"([{"id": 5003, "count": 1, "taskpoi": ["2301", "潮聲'碼頭", [121.5641, 25.0345]]}])");
    // A delivery for 5003 borrows the held name without its quote, but no target id or
    // coordinates. Type 2 borrows nothing, and neither does a delivery for 5001, which is not
    // held. A place's own "taskpoi" goes first, even when its id is null and only the name can be
    // used.
    const struct {
        const char* place;
        POIModelType type;
        const char* target;
    } cases[] = {
        {R"({"id": 5003, "type": 1, "lat": 25.03, "lng": 121.56, "poi": 2301})", POIModelType::MissionDelivery,
         "5003 潮聲碼頭 | 0 0"},
        {R"({"id": 5003, "type": 2})", POIModelType::Mission, "5003  | 0 0"},
        {R"({"id": 5001, "type": 1})", POIModelType::MissionDelivery, "5001  | 0 0"},
        {R"({"id": 5001, "type": 2, "taskpoi": ["2102", "夜市'街口", [121.51, 25.04]]})", POIModelType::Mission,
         "5001 夜市街口 2102 | 121.51 25.04"},
        {R"({"id": 5003, "type": 1, "taskpoi": [null, "碼頭"]})", POIModelType::MissionDelivery, "5003 碼頭 | 0 0"},
    };
    for (const auto& [text, type, target] : cases) {
        const MissionPOIModel* place = MissionPOIModel::createWithString(text);
        ASSERT_NE(place, nullptr) << text;
        EXPECT_EQ(place->modelType(), type) << text;
        // The target id brings its own trailing space and is left out when empty, so a place with
        // neither name nor id reads "5003  | 0 0" with two spaces.
        EXPECT_EQ(formatText("%s %s %s| %g %g", place->missionId(), place->targetPoiName(),
                             place->targetPoiId().empty() ? "" : place->targetPoiId() + " ", place->targetLongitude(),
                             place->targetLatitude()),
                  target)
            << text;
    }
    // "lat" and "lng" are where the place itself stands, apart from the target's coordinates. The
    // numeric "poi" becomes text.
    const MissionPOIModel* delivery = MissionPOIModel::createWithString(R"({"id": 5003, "type": 1, "lat": 25.03,
        "lng": 121.56, "poi": 2301, "poiname": "潮聲碼頭"})");
    EXPECT_EQ(std::tuple(delivery->latitude(), delivery->longitude(), delivery->poiType()),
              std::tuple(25.03, 121.56, std::string{"2301"}));

    // The type has to be the number 1 or 2. A missing type, a 3 and the text "2" are each refused
    // with null, as are an array and unreadable text.
    for (const char* refused :
         {R"({"id": 5003})", R"({"id": 5003, "type": 3})", R"({"id": 5003, "type": "2"})", "[1]", "{broken"})
        EXPECT_EQ(MissionPOIModel::createWithString(refused), nullptr) << refused;
}

TEST_F(MissionsTest, TheShopOffersOnlyGoodsWithARowAndOnlyTheFlagOneIsSold) {
    // Each pair is a row id and a flag. Only 1 means sold, so 303 with a 2 is still for sale, and
    // 999 drops out because it has no row.
    missions().initGoodsWithJson(json("[[301, 0], [302, 1], [303, 2], [999, 1]]"));
    const RetainedVector<MissionGoodsModel> goods = missions().missionGoods();
    ASSERT_EQ(goods.size(), 3U);
    EXPECT_EQ(std::tuple(goods[0]->isSold(), goods[1]->isSold(), goods[2]->isSold()), std::tuple(false, true, false));
    EXPECT_EQ(std::tuple(goods[0]->price(), goods[0]->rate(), goods[0]->itemCount(), goods[0]->item()->itemId()),
              std::tuple(120, 50, 2, std::string{"301003"}));

    // Unreadable text keeps the offer of three, while a readable list replaces it whole, as the
    // single 303 below shows.
    missions().initGoodsWithString("{broken");
    EXPECT_EQ(missions().missionGoods().size(), 3U);
    missions().initGoodsWithString("[[303, 1]]");
    EXPECT_EQ(idsOf(missions().missionGoods()), "303");
    // A mission reload brings the offer again.
    missions().initWithJson(json(R"({"task": [], "ids": [[301, 1], [302, 0]]})"));
    EXPECT_EQ(idsOf(missions().missionGoods()), "301 302");
    EXPECT_TRUE(missions().missionGoods()[0]->isSold());
}

TEST_F(MissionsTest, TheDownloadTakesThePlayersMissionsAndATurnedDownOneKeepsThemAndSaysWhy) {
    signInAsAdvanced();
    std::vector<std::string> heard;
    // Captures `heard` by reference, so the vector has to outlive both downloads; awaitReplies()
    // sees to that before the test ends.
    const auto note = [&](bool succeeded, const std::string& message) {
        heard.push_back(formatText("%s %s", succeeded ? "yes" : "no", message));
    };
    missions().downloadMissionList(note);
    awaitReplies();
    // Success comes with an empty message, hence the trailing space.
    EXPECT_EQ(heard, (std::vector<std::string>{"yes "}));
    EXPECT_EQ(describe(missions().getMissionList()), "5004:1 5/5 5001:0 1/3 5003:0 0/1");
    EXPECT_EQ(missions().getMission("5003")->targetPoiName(), "潮聲碼頭");
    EXPECT_EQ(idsOf(missions().missionGoods()), "301 302 303");

    // The refusal's text reaches the callback as it is, and the three missions from the first
    // download stay.
    refuseNext("task/all", 17, "任務暫時無法取得");
    missions().downloadMissionList(note);
    awaitReplies();
    EXPECT_EQ(heard.back(), "no 任務暫時無法取得");
    EXPECT_EQ(missions().totalMissionCount(), 3);
}

TEST_F(MissionsTest, ScriptsListTheMissionsAndHearTheDownload) {
    signInAsAdvanced();
    // The result goes into a global because each lua() call is its own chunk. Setting it to
    // "nothing" first shows that the callback waits for the reply and does not run inside the
    // call.
    lua(R"(heardDownload = "nothing"
        qm.LBSMissionManager:getInstance():downloadMissionList(function(succeeded, message)
            heardDownload = tostring(succeeded) .. "|" .. message
        end))");
    EXPECT_EQ(lua<std::string>("return heardDownload"), "nothing");
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return heardDownload"), "true|");
    // Lua receives the lists as tables counted from 1, so goods[2] is 302, the sold one, and
    // goods[1] is 301 at a price of 120.
    EXPECT_EQ(lua<std::string>(R"(
        local missions = qm.LBSMissionManager:getInstance()
        local lines = {}
        for _, mission in ipairs(missions:getMissionList()) do
            local row = mission:configModel()
            lines[#lines + 1] = row:title() .. " " .. mission:finishedCount() .. "/" .. mission:targetCount()
        end
        local row = qm.DataManager_Lua:getLBSMissionConfigModel("5001")
        lines[#lines + 1] = table.concat(row:targetPois(), ",") .. " " .. tostring(row:isTargetPOI("2101"))
        local goods = missions:missionGoods()
        lines[#lines + 1] = #goods .. " " .. tostring(goods[2]:isSold()) .. " " .. goods[1]:price()
        return table.concat(lines, "; "))"),
              "四處走走 5/5; 濕地巡禮 1/3; 碼頭送信 0/1; 2101 true; 3 true 120");
}

}  // namespace
}  // namespace Testing
