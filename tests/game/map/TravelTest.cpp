/*
 * Checks what a trip costs, who can pay for it and what changes once the server agrees. A trip is
 * priced from distance and province, sent to the server with its cost, and only on agreement is
 * the cost taken and the player's virtual place moved; a refusal leaves both as they were.
 * Missions, planes and favourites all lead to the same travel request and differ in where the
 * target and the cost come from. Costs share one integer: amounts of gold, or a negative marker
 * for a plane ticket. The tests compare the client's state with the request sent and, in places,
 * with the server's record.
 */
#include "core/containers/ObjectVector.h"
#include "core/tables/SettingModel.h"
#include "game/map/MapManager.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/tables/AirPortModel.h"
#include "game/map/tables/CityModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/user/Reputation.h"
#include "net/NetworkResponse.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using Location = MapManager::Location;

class TravelTest : public GameTest {
protected:
    static MapManager& map() { return *MapManager::getInstance(); }

    // The city's name is derived from the province's, so a check can tell whose city was kept.
    // Coordinates left out are zero.
    static Location placeIn(const std::string& province, double latitude = 0, double longitude = 0) {
        Location place;
        place.provinceName = province;
        place.cityName = province + "城";
        place.latitude = latitude;
        place.longitude = longitude;
        return place;
    }

    // Reads the client's copy of the player, so somebody must be signed in; the server's copy can
    // differ until a reply arrives.
    static int gold() { return currentUser()->getReputation(Reputation::kGold); }
    static int tickets() { return MapManager::planeTicketNumber(); }
};

TEST_F(TravelTest, ShortTripsCostGoldTierByTierAndLongOnesATicketIntoAPassedProvince) {
    // Stage 1 makes 羽澤省, whose code is 1, a passed province, while 疊嶺省 with code 2 is not.
    signInAsAdvanced(R"({"stage": [1]})");
    // Each tier is an upper bound in kilometres and a price per kilometre. The bound counts from
    // the start of the trip, so the second tier covers kilometres 11 to 50, which is 40 of them
    // and not 50.
    setRows<SettingModel>(R"([{"id": 10049, "function": [[10, 100], [50, 60]]}])");
    const Location home = placeIn("羽澤省");
    const Location near = placeIn("疊嶺省");
    // The same province as home; it serves both as a far target within the province and as a
    // passed one when starting elsewhere.
    const Location passed = placeIn("羽澤省");

    struct Case {
        const char* story;
        Location to;
        double metres;
        bool allowed;
        int cost;
    };
    // Metres are rounded up to whole kilometres: 25200 become 26, so 10 cost 100 each and 16 cost
    // 60 each, 1960 in all. Exactly 30000 m into another province is still priced in gold, and
    // half a metre more is not. Within one province that limit does not apply, and 400 km cost
    // 3400 because nothing is charged past kilometre 50. A distance of zero is free, not rounded
    // up to one.
    const Case cases[] = {
        {"under a kilometre counts as one", near, 400, true, 100},
        {"into the second tier, rounded up", near, 25200, true, 100 * 10 + 60 * 16},
        {"the longest priced in gold", near, 30000, true, 100 * 10 + 60 * 20},
        {"just too far for gold, into a province not passed", near, 30000.5, false, 0},
        {"far, but in the same province", passed, 400000, true, 100 * 10 + 60 * 40},
        {"nowhere at all", near, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        const auto price = MapManager::getTransferCost(home, c.to, c.metres);
        EXPECT_EQ(std::pair(price.allowed, price.cost), std::pair(c.allowed, c.cost));
    }

    // The other way round, the target is the passed province, so the same distance that was
    // refused above now costs a ticket.
    const auto ticket = MapManager::getTransferCost(near, passed, 30000.5);
    EXPECT_EQ(std::pair(ticket.allowed, ticket.cost), std::pair(true, MapManager::kPlaneTicket));

    // With only the first tier, 30 km cost 10 * 100 and the other 20 km are free.
    setRows<SettingModel>(R"([{"id": 10049, "function": [[10, 100]]}])");
    EXPECT_EQ(MapManager::getTransferCost(home, near, 30000).cost, 1000) << "Past the last tier nothing is added";
    // The first tier lacks its price and the second lacks everything. Three kilometres come to
    // 1500, so a missing price counts as 500 and a missing bound still covers the third kilometre.
    setRows<SettingModel>(R"([{"id": 10049, "function": [[2], []]}])");
    EXPECT_EQ(MapManager::getTransferCost(home, near, 3000).cost, 500 * 2 + 500) << "A tier's defaults";
    // No row, or one whose function is not a list, makes trips priced in gold impossible, while a
    // ticket needs no tiers and still works.
    for (const char* rows : {"[]", R"([{"id": 10049, "function": 5}])"}) {
        SCOPED_TRACE(rows);
        setRows<SettingModel>(rows);
        EXPECT_FALSE(MapManager::getTransferCost(home, near, 400).allowed);
        EXPECT_TRUE(MapManager::getTransferCost(near, passed, 30000.5).allowed);
    }
}

TEST_F(TravelTest, ThePlayerCanPayWhatTheyHaveAndPayingTakesIt) {
    // Even a free trip is refused while there is no player.
    EXPECT_FALSE(MapManager::checkTravelCost(0)) << "Nobody is signed in";
    EXPECT_FALSE(lua<bool>("return qm.MapManager:checkTravelCost(0)"));

    signInAsAdvanced(R"({"user": {"gold": 500}})");
    // The tickets come with the belongings, so they must be downloaded before the count means
    // anything.
    downloadBelongings();
    ASSERT_EQ(tickets(), 2);
    EXPECT_TRUE(MapManager::checkTravelCost(0));
    // Spending the last coin is allowed; one more than the player has is not.
    EXPECT_TRUE(MapManager::checkTravelCost(500));
    EXPECT_FALSE(MapManager::checkTravelCost(501));
    EXPECT_TRUE(MapManager::checkTravelCost(MapManager::kPlaneTicket));

    // A ticket takes one from the two held and leaves the gold alone, yet the marker itself is
    // noted as the last cost.
    map().payCost(MapManager::kPlaneTicket);
    EXPECT_EQ(std::tuple(tickets(), gold(), map().lastCost()), std::tuple(1, 500, -1));
    lua("qm.MapManager:getInstance():payCost(200)");
    EXPECT_EQ(std::tuple(tickets(), gold(), map().lastCost()), std::tuple(1, 300, 200));
    // Uses the second ticket, after which the marker can no longer be paid, from C++ or from a
    // script.
    map().payCost(MapManager::kPlaneTicket);
    EXPECT_FALSE(MapManager::checkTravelCost(MapManager::kPlaneTicket));
    EXPECT_EQ(lua<int>("return qm.MapManager:planeTicketNumber()"), 0);
    EXPECT_FALSE(lua<bool>("return qm.MapManager:getInstance():checkTravelCost(-1)"));
    // A negative cost other than the marker takes nothing and gives nothing back, but it is still
    // noted and still refreshes the display, which makes four payments.
    map().payCost(-5);
    EXPECT_EQ(std::pair(gold(), map().lastCost()), std::pair(300, -5));
    EXPECT_EQ(java_.callsTo("refreshUI").size(), 4U) << "The map's money is shown anew after each payment";
}

TEST_F(TravelTest, AnAgreedTripPaysMovesTheStayAndEndsWhenTheServerSays) {
    signInAsAdvanced();
    downloadBelongings();
    const int goldBefore = gold();
    Location before = placeIn("羽澤省", 1, 2);
    // Both flags are raised on the old place so that the check after the trip can tell whether
    // they were carried over.
    before.directGovernedCity = true;
    before.secondaryFlag = true;
    map().set_virtualPos(before);
    Location target = placeIn("疊嶺省", 24.15, 120.67);
    target.address = "石階步道";

    int answered = 0;
    // Adds 1 for success and 100 for anything else, so a total of 1 means one answer and a good
    // one.
    map().confirmTransfer(target, 120, [&](NetworkResponse* reply) { answered += reply->code() == 0 ? 1 : 100; });
    awaitReplies();

    const auto request = sent("scan/travel");
    // Compared as numbers, so the number of decimals sent does not matter.
    EXPECT_EQ(std::stod(request.parameter("lat")), 24.15);
    EXPECT_EQ(std::stod(request.parameter("lng")), 120.67);
    EXPECT_EQ(request.parameter("gold"), "120");
    EXPECT_EQ(request.parameter("province"), "2");
    EXPECT_EQ(answered, 1);
    // The amount is gone once from the client's copy, and the check on the server's record below
    // shows that it was told the same figure.
    EXPECT_EQ(gold(), goldBefore - 120);
    EXPECT_EQ(map().lastCost(), 120);
    EXPECT_EQ(map().virtualTimeLeft(), 1800) << "The end is the server's time";
    const Location there = map().virtualPos();
    EXPECT_EQ(std::tuple(there.latitude, there.longitude, there.provinceName, there.cityName, there.address),
              std::tuple(24.15, 120.67, "疊嶺省", "疊嶺省城", "石階步道"));
    EXPECT_TRUE(there.directGovernedCity && there.secondaryFlag) << "The flags stay";
    EXPECT_EQ(playerOnServer()["travel"]["gold"].asInt(), 120);

    map().backPhysical();
    // Checked before waiting: the stay ends on the client at once, without the server's answer.
    EXPECT_EQ(map().virtualTimeLeft(), -1);
    awaitReplies();
    EXPECT_EQ(sent("scan/travelcancel").parameter("gold"), "");
    // Only after the reply can the server's own countdown be expected to be back at zero.
    EXPECT_EQ(playerOnServer()["travel"]["cd"].asInt(), 0);
}

TEST_F(TravelTest, ARefusedTripPaysNothingAndKeepsTheStayThatWas) {
    signInAsAdvanced();
    downloadBelongings();
    const int goldBefore = gold();
    // The stay is set to end 60 seconds after the test clock's start, and the loop expects exactly
    // 60 to remain, so waiting for replies must not move that clock.
    map().setVirtualTimeDue(static_cast<int>(kStartTime) + 60);
    // A cost that no trip here has, so any overwriting would show.
    map().set_lastCost(7);
    map().set_virtualPos(placeIn("羽澤省", 1, 2));

    struct Case {
        const char* story;
        std::function<void()> refuse;
    };
    // The second case lowers the gold on the server only. The client still believes it can pay
    // 300, so the refusal has to come from the server.
    const Case cases[] = {
        {"the server says no", [this] { refuseNext("scan/travel", 9, "太遠了"); }},
        {"more gold than there is", [this] { changeOnServer(R"({"user": {"gold": 10}})"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        c.refuse();
        int answered = 0;
        // The callback runs for a refusal too, once for each attempt.
        map().confirmTransfer(placeIn("疊嶺省", 24, 120), 300, [&](NetworkResponse*) { ++answered; });
        awaitReplies();
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(gold(), goldBefore);
        EXPECT_EQ(map().lastCost(), 7);
        EXPECT_EQ(map().virtualTimeLeft(), 60);
        EXPECT_EQ(map().virtualPos().provinceName, "羽澤省");
    }

    // No province row bears the name, so none is named.
    map().confirmTransfer(placeIn("無名省"), 0);
    awaitReplies();
    // Looks for the parameter itself, since an empty value would not be the same as leaving it
    // out.
    EXPECT_FALSE(sent("scan/travel").parameters.contains("province"));
}

TEST_F(TravelTest, ScriptsTravelLongitudeFirstWithinTheProvinceInForce) {
    signInAsAdvanced();
    // The two places lie in different provinces and the mode is virtual, so the code 2 in the
    // request can only have come from the virtual place.
    map().set_physicalPos(placeIn("羽澤省", 25, 121));
    map().set_virtualPos(placeIn("疊嶺省", 24, 120));
    map().set_mode(MapManager::Mode::Virtual);

    // The script passes longitude, latitude and cost, whereas the request names the two
    // coordinates, so a swap would show in the checks below.
    lua("qm.MapManager:getInstance():confirmTransfer_lua(120.5, 24.25, 30)");
    awaitReplies();
    const auto request = sent("scan/travel");
    EXPECT_EQ(std::stod(request.parameter("lat")), 24.25);
    EXPECT_EQ(std::stod(request.parameter("lng")), 120.5);
    EXPECT_EQ(request.parameter("province"), "2");
    const Location there = map().virtualPos();
    // Only coordinates were handed in; the city is still that of the place in force.
    EXPECT_EQ(std::tuple(there.latitude, there.longitude, there.cityName), std::tuple(24.25, 120.5, "疊嶺省城"));
}

TEST_F(TravelTest, AMissionJumpIsFreeToAskAndCostsTheSettingsFirstConditionOnceAgreed) {
    signInAsAdvanced();
    // Two conditions of the same kind with different amounts: the trip costs 50, so the second,
    // with 999, is left out of account.
    addRows<SettingModel>(R"({"id": 10057, "function": [[2, 1, 3, 50], [2, 1, 3, 999]]})");
    // The mission's point is written longitude first.
    LBSMissionManager::getInstance()->initWithJson(
        json(R"({"task": [{"id": 5003, "taskpoi": ["2301", "潮聲碼頭", [121.5641, 25.0345]]}]})"));
    const int goldBefore = gold();

    // An unknown mission is logged and no request goes out.
    map().goToMissionTarget("5009");
    awaitReplies();
    EXPECT_TRUE(server_.requests("scan/travel").empty());
    EXPECT_TRUE(hasLogged("Wrong missionI id = 5009"));

    // Refused first, to show that the 50 is not taken when the jump is asked for.
    refuseNext("scan/travel", 9, "不行");
    map().goToMissionTarget("5003");
    awaitReplies();
    EXPECT_EQ(gold(), goldBefore);

    lua("qm.MapManager:getInstance():goToMissionTarget('5003')");
    awaitReplies();
    const auto request = sent("scan/travel");
    // The request says 0 and the last cost stays 0, because the 50 is taken separately on the
    // client after the server has agreed.
    EXPECT_EQ(request.parameter("gold"), "0");
    EXPECT_EQ(std::stod(request.parameter("lat")), 25.0345);
    EXPECT_EQ(std::stod(request.parameter("lng")), 121.5641);
    EXPECT_FALSE(request.parameters.contains("province"));
    EXPECT_EQ(gold(), goldBefore - 50);
    EXPECT_EQ(map().lastCost(), 0);

    // Without the setting the jump still goes ahead but takes nothing, so the gold stays at the
    // single payment from before.
    setRows<SettingModel>("[]");
    map().goToMissionTarget("5003");
    awaitReplies();
    EXPECT_EQ(gold(), goldBefore - 50);
}

TEST_F(TravelTest, APlaneToACityTakesATicketAndLandsInItsProvince) {
    signInAsAdvanced();
    downloadBelongings();
    // Without a city nothing is sent.
    map().planeToCity(nullptr);
    awaitReplies();
    EXPECT_TRUE(server_.requests("scan/travel").empty());

    lua("qm.MapManager:getInstance():planeToCity(qm.DataManager_Lua:getCityModel('210'))");
    awaitReplies();
    const auto request = sent("scan/travel");
    // The ticket marker travels in the gold parameter as -1; the player's gold is not what pays.
    EXPECT_EQ(request.parameter("gold"), "-1");
    EXPECT_EQ(request.parameter("province"), "2");
    EXPECT_EQ(tickets(), 1);
    const Location there = map().virtualPos();
    // The city's coordinates are compared to within 0.00001 degrees, about one metre.
    EXPECT_NEAR(there.latitude, 24.15, 1e-5);
    EXPECT_NEAR(there.longitude, 120.67, 1e-5);
    EXPECT_EQ(there.cityName + " " + there.provinceName, "石階市 疊嶺省");
    EXPECT_EQ(there.address, "");
}

TEST_F(TravelTest, TheHomeAirportMovesTheDeviceAndItsChoiceIsOfferedOnceOutsideAStay) {
    map().set_physicalPos(placeIn("羽澤省", 1, 2));
    // An unknown airport is neither kept nor allowed to move the device.
    map().moveToAirPort("99");
    EXPECT_EQ(map().airPort(), nullptr);
    EXPECT_EQ(map().physicalPos().latitude, 1);

    lua("qm.MapManager:getInstance():moveToAirPort('2')");
    ASSERT_NE(map().airPort(), nullptr);
    EXPECT_EQ(map().airPort()->name(), "石階機場");
    EXPECT_NEAR(map().physicalPos().latitude, 24.26, 1e-5);
    EXPECT_NEAR(map().physicalPos().longitude, 120.62, 1e-5);
    // Only the coordinates move to the airport; the names of the place stay.
    EXPECT_EQ(map().physicalPos().provinceName, "羽澤省");

    map().set_mode(MapManager::Mode::Virtual);
    // Being held back during a stay does not use up the single offer, as the panel still appears
    // right after the mode changes.
    map().showAirPort();
    EXPECT_FALSE(argumentsOfPanel("gui.ui.lbs.AirPort"));
    map().set_mode(MapManager::Mode::Physical);
    lua("qm.MapManager:getInstance():showAirPort()");
    ASSERT_TRUE(argumentsOfPanel("gui.ui.lbs.AirPort"));
    // Taken away so that the last check can only find a panel opened anew.
    scene()->find("gui.ui.lbs.AirPort")->removeFromParent();
    map().clearData();
    // Set again after the logout, so the mode cannot be the reason why the panel stays away.
    map().set_mode(MapManager::Mode::Physical);
    map().showAirPort();
    EXPECT_FALSE(argumentsOfPanel("gui.ui.lbs.AirPort")) << "Once a run, even across a logout";
}

TEST_F(TravelTest, AFavouritesPictureIsNotedOnItWhateverTheServerAnswersAndFetchedAtOnce) {
    // The server knows only favourite 7, while the client's list, loaded next, also has 8.
    signInAsAdvanced(R"({"private": {"map": {"favoriteList": [{"id": 7, "poiname": "湖邊"}]}}})");
    map().loadFavoritePlaces(json(R"([{"id": 7, "poiname": "湖邊", "province": "羽澤省", "city": "羽澤省"},
                                      {"id": 8, "poiname": "山口", "province": "疊嶺省", "city": "石階市"}])"));
    const auto places = map().favoritePlaces()->all<FavoritePlaceModel>();
    const std::string lake = server_.publishFile("lake.jpg", "pixels");
    const std::string pass = server_.publishFile("pass.jpg", "pixels");

    map().uploadFavorite(lake, "7");
    awaitReplies();
    EXPECT_EQ(sent("favorite/icon").parameter("icon"), lake);
    EXPECT_EQ(sent("favorite/icon").parameter("id"), "7");
    EXPECT_EQ(places[0]->snapshot(), lake);
    EXPECT_EQ(playerOnServer()["private"]["map"]["favoriteList"][0]["icon"].asString(), lake);
    // The picture is requested straight after being noted, without anyone showing the favourite.
    EXPECT_EQ(sent("files/lake.jpg").method, "GET");

    map().uploadFavorite(pass, "8");
    awaitReplies();
    EXPECT_EQ(places[1]->snapshot(), pass) << "The server knows no favourite 8";
    EXPECT_EQ(places[0]->snapshot(), lake);

    // Favourite 9 is in neither list, so nothing may change on the ones that are.
    map().uploadFavorite(pass, "9");
    awaitReplies();
    EXPECT_EQ(places[0]->snapshot(), lake);

    // Province and city bear the same name here, which marks a directly governed city. The other
    // favourite has two different names and no coordinates, so its flag is false and its latitude
    // 0.
    const Location direct = MapManager::favoriteTarget(*places[0]);
    EXPECT_TRUE(direct.directGovernedCity);
    const Location city = MapManager::favoriteTarget(*places[1]);
    EXPECT_EQ(std::tuple(city.provinceName, city.cityName, city.directGovernedCity, city.latitude),
              std::tuple("疊嶺省", "石階市", false, 0.0));
}

TEST_F(TravelTest, AFavouriteIsTravelledToWithItsOwnPlaceAndTheCostTheScriptHandsIn) {
    signInAsAdvanced();
    downloadBelongings();
    const int goldBefore = gold();
    // The stay begins in another province and city, so each field of the new place has to come
    // from the favourite.
    map().set_virtualPos(placeIn("羽澤省", 1, 2));
    map().loadFavoritePlaces(json(R"([{"id": 7, "poiname": "湖邊", "province": "羽澤省", "city": "羽澤省"},
        {"id": 8, "poiname": "山口", "lat": 24.15, "lng": 120.67, "province": "疊嶺省", "city": "石階市"}])"));

    // The list counts from 0, so index 1 is favourite 8. The 80 comes from the script and is
    // charged as it stands.
    lua(R"(local map = qm.MapManager:getInstance()
        map:transferToFavoritePlace(map:favoritePlaces():at(1), 80))");
    awaitReplies();
    const auto request = sent("scan/travel");
    EXPECT_EQ(std::stod(request.parameter("lat")), 24.15);
    EXPECT_EQ(std::stod(request.parameter("lng")), 120.67);
    EXPECT_EQ(request.parameter("gold"), "80");
    EXPECT_EQ(request.parameter("province"), "2");
    EXPECT_EQ(gold(), goldBefore - 80);
    const Location there = map().virtualPos();
    EXPECT_EQ(std::tuple(there.latitude, there.longitude, there.provinceName, there.cityName, there.address),
              std::tuple(24.15, 120.67, "疊嶺省", "石階市", ""));

    map().transferToFavoritePlace(nullptr, 80);
    awaitReplies();
    EXPECT_EQ(gold(), goldBefore - 80) << "No place, no trip";
}

}  // namespace
}  // namespace Testing
