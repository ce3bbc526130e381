/*
 * Checks the MapManager singleton from both sides, calling it directly in C++ and through its Lua
 * binding qm.MapManager, so that a value written on one side is read on the other. The manager
 * keeps a device position and a travelled position, and the mode decides which one is in force.
 * Around these sit the settings lookups, favourite places, dojo guards and energy figures. The
 * tests work on that one instance through map(), so the steps inside a test build on each other:
 * later expectations rely on the state, table rows or clock that earlier lines left.
 */
#include "core/containers/ObjectVector.h"
#include "core/tables/SettingModel.h"
#include "game/map/MapManager.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/tables/AirPortModel.h"
#include "game/player/conditions/BasicCondition.h"
#include "game/social/wishes/WishManager.h"
#include "support/ScriptTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using Mode = MapManager::Mode;

class MapManagerTest : public ScriptTest {
protected:
    static MapManager& map() { return *MapManager::getInstance(); }

    // Only province and coordinates are filled in. A test that needs an address or the
    // directGovernedCity flag sets it on the returned copy.
    static MapManager::Location placeIn(const std::string& province, double latitude, double longitude) {
        MapManager::Location place;
        place.provinceName = province;
        place.latitude = latitude;
        place.longitude = longitude;
        return place;
    }

    /// The names of the favourite places, with spaces between.
    static std::string favoriteNames() {
        std::string names;
        for (const FavoritePlaceModel* place : map().favoritePlaces()->all<FavoritePlaceModel>()) {
            // The space goes in front of a name once something is already collected, so two places
            // give "湖邊 山口" with no trailing space, and an empty list gives "".
            names += (names.empty() ? "" : " ") + place->poiName();
        }
        return names;
    }
};

// location() follows the mode alone, while locationForCost() uses the travelled position only when
// the mode is Virtual and the stay still has time left; otherwise trips are priced from the
// device.
TEST_F(MapManagerTest, TheTravelledPositionHoldsOnlyInItsModeAndItsStayPricesTripsOnlyWhileItLasts) {
    map().set_physicalPos(placeIn("羽澤省", 25.04, 121.53));
    map().set_virtualPos(placeIn("疊嶺省", 24.26, 120.62));
    // Due times are absolute seconds on the test clock, so the cases are written as offsets from
    // its start.
    const int now = static_cast<int>(kStartTime);

    struct Case {
        const char* story;
        Mode mode;
        int due;
        int left;
        double placeLatitude;
        double costLatitude;
        bool browseTimeUp;
    };
    // A due time of 0 means no stay and reads as -1 left. A stay that has run out reads as 0, not
    // as a negative number: now - 5 gives 0. Only that last case reports the browse time as up.
    const Case cases[] = {
        {"no stay, device in force", Mode::Physical, 0, -1, 25.04, 25.04, false},
        {"no stay, travelled position in force", Mode::Virtual, 0, -1, 24.26, 25.04, false},
        {"a stay with time left", Mode::Virtual, now + 90, 90, 24.26, 24.26, false},
        {"a stay with time left, device in force", Mode::Physical, now + 90, 90, 25.04, 25.04, false},
        {"a stay whose time is up", Mode::Virtual, now - 5, 0, 24.26, 25.04, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        map().set_mode(c.mode);
        map().setVirtualTimeDue(c.due);
        EXPECT_EQ(map().virtualTimeLeft(), c.left);
        EXPECT_EQ(map().location().latitude, c.placeLatitude);
        EXPECT_EQ(map().locationForCost().latitude, c.costLatitude);
        EXPECT_EQ(map().isProvinceBrowseTimeUp(), c.browseTimeUp);
    }

    // The last case left an expired stay in Virtual mode, where the browse time was up. Assigning
    // a new travelled position is enough to end that state.
    map().set_virtualPos(placeIn("羽澤省", 24.9, 121.1));
    EXPECT_FALSE(map().isProvinceBrowseTimeUp());

    // The time left is measured against the running clock: due at now + 90, read 30 seconds later,
    // leaves 60.
    time_.advance(std::chrono::seconds{30});
    map().setVirtualTimeDue(now + 90);
    EXPECT_EQ(map().virtualTimeLeft(), 60);
}

TEST_F(MapManagerTest, ScriptsSeeThePositionsAsTablesAndTheCoordinatesAsPairs) {
    // These coordinates are exact in binary, so they print without rounding in Lua, and all four
    // differ, so a swapped axis or position would show in the joined text.
    MapManager::Location home = placeIn("羽澤省", 25.5, 121.25);
    home.address = "蘆灣碼頭";
    home.directGovernedCity = true;
    map().set_physicalPos(home);
    map().setVirtualCoordinate(24.5, 120.75);

    // In the pairs, x is latitude and y is longitude. Despite its name, getVirtualLocation()
    // follows the mode: y is 121.25 from the device first and 120.75 after set_mode(2).
    // getUserLocation_Lua() stays with the device, so its x is still 25.5. Empty addresses are
    // turned into words because an empty string would vanish in the joined result.
    EXPECT_EQ(lua<std::string>(R"(
        local map = qm.MapManager:getInstance()
        local here, there = map:physicalPos(), map:virtualPos()
        local parts = {here.provinceName, here.address, here.latitude, tostring(here.directGovernedCity),
                       there.latitude, there.longitude, there.address == "" and "unnamed" or there.address,
                       map:getCurrentPlaceName(), map:getVirtualLocation().y}
        map:set_mode(2)
        parts[#parts + 1] = map:getCurrentPlaceName() == "" and "nameless" or "named"
        parts[#parts + 1] = map:getVirtualLocation().y
        parts[#parts + 1] = map:getUserLocation_Lua().x
        parts[#parts + 1] = tostring(map:isVirtual())
        return table.concat(parts, " "))"),
              "羽澤省 蘆灣碼頭 25.5 true 24.5 120.75 unnamed 蘆灣碼頭 121.25 nameless 120.75 25.5 true");
}

TEST_F(MapManagerTest, WithoutAFixTheDeviceStandsWhereTheSettingSaysLongitudeFirst) {
    map().set_physicalPos(placeIn("羽澤省", 1, 2));
    // Only the coordinates are replaced, 1 and 2 giving way to the setting's values; the province
    // set before stays.
    map().setPositionByNoLocation();
    EXPECT_EQ(map().physicalPos().latitude, 25.033);
    EXPECT_EQ(map().physicalPos().longitude, 121.5654);
    EXPECT_EQ(map().physicalPos().provinceName, "羽澤省");

    setRows<SettingModel>("[]");
    // The coordinates are set again because the call above already overwrote them. With no setting
    // row, the latitude of 1 must survive the fallback.
    map().setPhysicalCoordinate(1, 2);
    map().setPositionByNoLocation();
    EXPECT_EQ(map().physicalPos().latitude, 1);
}

TEST_F(MapManagerTest, NestCostsAndTheSweepLevelComeFromTheSettings) {
    // The index runs from 0 to 2 here, and a value outside it, negative or too large, gives null.
    // The assertion stops the test before the next line dereferences the result.
    ASSERT_NE(map().getNestCost(0), nullptr);
    EXPECT_EQ(map().getNestCost(0)->getCount(), 20);
    EXPECT_EQ(map().getNestCost(2)->getCount(), 80);
    EXPECT_EQ(map().getNestCost(3), nullptr);
    EXPECT_EQ(map().getNestCost(-1), nullptr);
    EXPECT_EQ(lua<int>("return qm.MapManager:getInstance():getNestCost(1):getCount()"), 40);
    EXPECT_EQ(MapManager::sweepLevel(), 25);
    EXPECT_EQ(lua<int>("return qm.MapManager:sweepLevel()"), 25);

    // The level is looked up at each call, so emptying the table takes effect at once and yields
    // 0.
    setRows<SettingModel>("[]");
    EXPECT_EQ(MapManager::sweepLevel(), 0);
}

TEST_F(MapManagerTest, WithoutTheNestCostSettingNoCostIsNamed) {
    // The table has a row here, unlike the empty one above, and both lookups must still fall back
    // to null and 0.
    setRows<SettingModel>(R"([{"id": 10093, "function": [[1, 1]]}])");
    EXPECT_EQ(map().getNestCost(0), nullptr);
    EXPECT_EQ(MapManager::sweepLevel(), 0);
}

TEST_F(MapManagerTest, AScanIsNotedOnlyOnTheDevicesOwnPosition) {
    // A scan requested in Virtual mode is dropped, not held back until the mode changes.
    map().set_mode(Mode::Virtual);
    map().pendScan();
    EXPECT_FALSE(map().checkScan());
    map().set_mode(Mode::Physical);
    map().pendScan();
    EXPECT_TRUE(lua<bool>("return qm.MapManager:getInstance():checkScan()"));
    // Once noted, the scan outlasts a change of mode, and asking does not use it up: this is the
    // second check that returns true. clearData() is what removes it.
    map().set_mode(Mode::Virtual);
    EXPECT_TRUE(map().checkScan());
    map().clearData();
    EXPECT_FALSE(map().checkScan());
}

TEST_F(MapManagerTest, FavouritePlacesAreReplacedOnlyByAnArrayAndReadTheirTags) {
    // The first entry mixes tag types on purpose: only the whole numbers 3 and 5 are kept, as
    // strings, while "x", 2.5 and null are skipped. Ids may be numbers or strings. In the second
    // entry the province is not a string, so its city is dropped as well, and the absent latitude
    // reads as 0.
    map().loadFavoritePlaces(json(R"([
        {"id": 7, "poiname": "湖邊", "lat": 25.1, "lng": 121.4, "province": "羽澤省", "city": "蘆灣市",
         "icon": "http://pictures/7.jpg", "tags": [3, "x", 5, 2.5, null]},
        {"id": "8", "poiname": "山口", "province": 0, "city": "石階市"}])"));
    ASSERT_EQ(favoriteNames(), "湖邊 山口");
    const auto places = map().favoritePlaces()->all<FavoritePlaceModel>();
    EXPECT_EQ(places[0]->id(), "7");
    EXPECT_THAT(places[0]->tags(), ElementsAre("3", "5"));
    EXPECT_EQ(places[0]->snapshot(), "http://pictures/7.jpg");
    EXPECT_EQ(places[0]->city(), "蘆灣市");
    EXPECT_EQ(places[1]->province() + places[1]->city(), "");
    EXPECT_EQ(places[1]->latitude(), 0);
    // Reading into an object that already holds values must clear the old province and city, not
    // leave them behind.
    places[0]->initWithString(R"({"id": 7, "poiname": "湖邊", "province": 3, "city": "蘆灣市"})");
    EXPECT_EQ(places[0]->province() + places[0]->city(), "") << "Read again, without a province";

    // The return value tells whether the text parsed, not whether the list changed. An object and
    // null parse, so they give true, yet neither is an array and the old places stay. Only the
    // broken text starts with a bracket, which is what the expectation below tests for.
    const char* keeping[] = {R"({"id": 9})", "null", "[broken"};
    for (const char* text : keeping) {
        SCOPED_TRACE(text);
        const bool parsed = map().initWithFavoritePlacesString(text);
        EXPECT_EQ(parsed, text[0] != '[');
        EXPECT_EQ(favoriteNames(), "湖邊 山口");
    }

    // An array replaces the whole list. The numeric tag 4 and the added string "6" end up side by
    // side as strings, and set_tags() then discards both for "1".
    EXPECT_EQ(lua<std::string>(R"(
        local map = qm.MapManager:getInstance()
        map:initWithFavoritePlacesString('[{"id": 1, "poiname": "橋", "tags": [4]}]')
        local place = map:favoritePlaces():at(0)
        place:addFavoriteTag("6")
        local before = table.concat(place:tags(), ",")
        place:set_tags({"1"})
        place:set_snapshot("s.jpg")
        return before .. " " .. table.concat(place:tags(), ",") .. " " .. place:snapshot())"),
              "4,6 1 s.jpg");
    EXPECT_EQ(favoriteNames(), "橋");

    // Loading must work even when the list itself has been set to null, and an entry without an id
    // is still accepted.
    map().set_favoritePlaces(nullptr);
    map().loadFavoritePlaces(json(R"([{"poiname": "又一處"}])"));
    EXPECT_EQ(favoriteNames(), "又一處");
}

TEST_F(MapManagerTest, TheTagsAreTakenOnceAndTheSnapshotLivesInTheCache) {
    setRows<FavoriteTagModel>(R"([{"id": 1, "bgpic": "home.png", "sort": 2}, {"id": 2}])");
    map().loadMapData();
    ASSERT_EQ(map().allTags()->size(), 2);
    const auto* tag = map().allTags()->at<FavoriteTagModel>("1");
    EXPECT_EQ(tag->icon() + std::to_string(tag->sort()), "home.png2");

    // The tags were taken by loadMapData(), so a row added afterwards does not appear when the map
    // is entered: the count stays at 2.
    addRows<FavoriteTagModel>(R"({"id": 3})");
    map().onEnter();
    EXPECT_EQ(map().allTags()->size(), 2);

    EXPECT_EQ(lua<std::string>("return qm.MapManager:getInstance():favoriteSnapshotFile()"),
              DataManager::getInstance()->cachePath() + "/favorite_snapshot.jpg");
}

TEST_F(MapManagerTest, ALogoutForgetsThePlayersPlacesButKeepsPositionsEnergyDojosAndTags) {
    map().loadMapData();
    // The count is taken from the loaded tables, so the test does not depend on how many tags they
    // hold.
    const int tags = map().allTags()->size();
    map().set_physicalPos(placeIn("羽澤省", 25, 121));
    // Each value set from here on differs from what clearData() should leave, so a field it missed
    // would keep the value and fail below.
    map().set_mode(Mode::Virtual);
    map().set_lastCost(-1);
    map().setVirtualTimeDue(static_cast<int>(kStartTime) + 600);
    map().setCanEnterLBS(false);
    map().set_workPlaceNumber(3);
    map().set_energyCount(9);
    map().set_isGuiding(true);
    map().set_airPort(AirPortModel::createWithString(R"({"id": 1})"));
    map().pois()->push(BasicModel::create());
    map().myNests()->push(BasicModel::create());
    map().loadFavoritePlaces(json(R"([{"poiname": "湖邊"}])"));
    map().daoguans()["1"] = {"d1", "icon.png", true, true};
    map().setDaoguanForPet("p1", "d1");

    map().clearData();
    EXPECT_EQ(map().mode(), Mode::Physical);
    EXPECT_EQ(map().lastCost(), 0);
    EXPECT_EQ(map().virtualTimeLeft(), -1);
    EXPECT_TRUE(map().canEnterLBS());
    EXPECT_FALSE(map().isOnMap() || map().isGuiding());
    EXPECT_EQ(map().workPlaceNumber(), 0);
    EXPECT_EQ(map().airPort(), nullptr);
    // Sizes cannot be negative, so a sum of 0 proves that all three lists are empty.
    EXPECT_EQ(map().pois()->size() + map().myNests()->size() + map().favoritePlaces()->size(), 0);

    EXPECT_EQ(map().physicalPos().latitude, 25);
    EXPECT_EQ(map().energyCount(), 9);
    EXPECT_EQ(map().daoguans().at("1").ownerIcon, "icon.png");
    EXPECT_EQ(map().daoguanForPet("p1"), "d1");
    EXPECT_EQ(map().allTags()->size(), tags);
}

TEST_F(MapManagerTest, DojoGuardsAreKeptByPetAndMayBeReplacedAll) {
    map().setDaoguanForPet("p1", "d1");
    // A second guard for the same pet overwrites the first, and a pet without one gives an empty
    // string.
    map().setDaoguanForPet("p1", "d2");
    // The two flags differ, so reading battled back as true shows which of them it came from.
    map().daoguans()["3"] = {"d3", "owner.png", false, true};
    EXPECT_EQ(map().daoguanForPet("p1"), "d2");
    EXPECT_EQ(map().daoguanForPet("p9"), "");

    // The whole map is replaced, so p1 is gone and adds nothing to "d4d6".
    map().set_petsForDaoGuan({{"p4", "d4"}, {"p5", ""}});
    EXPECT_EQ(lua<std::string>(R"(
        local map = qm.MapManager:getInstance()
        local dojo = map:daoguans()["3"]
        local told = dojo.id .. " " .. dojo.ownerIcon .. " " .. tostring(dojo.battled)
        map:setDaoguanForPet("p6", "d6")
        return told .. " " .. map:daoguanForPet("p4") .. map:daoguanForPet("p1") .. map:petsForDaoGuan().p6)"),
              "d3 owner.png true d4d6");
    // p4, p5 and the p6 added by the script make three. An empty dojo still counts as an entry,
    // and asking for the unknown p1 did not insert one.
    EXPECT_EQ(map().petsForDaoGuan().size(), 3);
}

TEST_F(MapManagerTest, TheNearPlayersButtonOpensTheOwnWishOrTheWishWall) {
    // With no wish of the player's own read yet, the button leads to the wall; once one has been
    // read, it opens that wish instead.
    map().scanUser();
    EXPECT_TRUE(argumentsOfPanel("gui.ui.friend.wish.WishWall").has_value());
    EXPECT_FALSE(argumentsOfPanel("gui.ui.friend.wish.MyWishInfo").has_value());

    WishManager::getInstance()->readOwnWish(json(R"({"wish": {"words": "mine"}})"));
    lua("qm.MapManager:getInstance():scanUser()");
    EXPECT_TRUE(argumentsOfPanel("gui.ui.friend.wish.MyWishInfo").has_value());
}

TEST_F(MapManagerTest, TheFiguresThatScriptsSetAreTheOnesTheMapReads) {
    lua(R"(
        local map = qm.MapManager:getInstance()
        map:set_energyMax(80)
        map:set_energyCount(12)
        map:set_energyCDLeft(45)
        map:set_energyCDTimeMax(300)
        map:set_workFightNumber(2)
        map:set_nestFightLeftCount(4)
        map:set_daoguanBattleLeftNumber(5)
        map:set_sdkKey("key")
        map:set_lastCost(-1)
        map:set_isAboard(true)
        map:set_airPort(qm.AirPortModel:createWithString('{"id": 2}'))
        map:setCanEnterLBS(false))");
    // Comparing whole lists shows every figure at once when one is wrong. The order must match the
    // expected list, which includes the negative cost of -1.
    EXPECT_EQ(std::vector({map().energyMax(), map().energyCount(), map().energyCDLeft(), map().energyCDTimeMax(),
                           map().workFightNumber(), map().nestFightLeftCount(), map().daoguanBattleLeftNumber(),
                           map().lastCost()}),
              std::vector({80, 12, 45, 300, 2, 4, 5, -1}));
    EXPECT_EQ(map().sdkKey(), "key");
    EXPECT_TRUE(map().isAboard());
    EXPECT_FALSE(map().canEnterLBS());
    ASSERT_NE(map().airPort(), nullptr);
    EXPECT_EQ(map().airPort()->id(), "2");
    EXPECT_FALSE(lua<bool>("return qm.MapManager:getInstance():isEnergyReady()"));
}

}  // namespace
}  // namespace Testing
