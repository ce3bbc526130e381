/*
 * Checks how map data gets from the server into the client: the full reload, the scan of one
 * region, and the reading, sorting and spreading of places. Tests prepare the test server's next
 * answer where they need a special one, start the work through the C++ manager or a Lua script,
 * wait for the replies, and then read the managers or the request that was sent. The wait matters,
 * because results are looked up in shared singletons that the reply fills. Helpers that need no
 * server, such as the province lookup and the spreading of crowded places, are called directly.
 */
#include <cmath>

#include "core/containers/ObjectVector.h"
#include "core/notifications/ObserverManager.h"
#include "core/tables/SettingModel.h"
#include "game/map/MapManager.h"
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/poi/BasicPOIModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/pets/PetManager.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/wishes/WishManager.h"
#include "server/Wire.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

/// A region of the map: latitudes in x, longitudes in y.
Rect regionOf(float latitude, float longitude, float latitudeSpan, float longitudeSpan) {
    // The first pair is the corner and the second the size, so a scan's upper bounds are sums:
    // latitude 25.5 with a span of 0.25 reaches 25.75.
    return {{latitude, longitude}, {latitudeSpan, longitudeSpan}};
}

/// Metres on a flat map, about right at these latitudes.
double flatMetres(float longitude1, float latitude1, float longitude2, float latitude2) {
    // Both axes use 111 km to the degree, with no narrowing of longitude, so 0.001 degrees count
    // as 111 m either way.
    return std::hypot(longitude1 - longitude2, latitude1 - latitude2) * 111000;
}

// The fixture is itself the listener, since observers are registered under an ObserverListener.
class ScanTest : public GameTest, public ObserverListener {
protected:
    static MapManager& map() { return *MapManager::getInstance(); }

    // Call this before the work under test; updates posted earlier are not counted.
    void countNestUpdates() {
        ObserverManager::addObserver("MyNestUpdate", this, [this] { ++nestUpdates_; });
    }

    // Joins the ids with single spaces in list order, so one string comparison checks membership,
    // order and duplicates together. An empty list gives an empty string.
    static std::string ids(const ObjectVector* list) {
        std::string ids;
        for (const BasicPOIModel* place : list->all<BasicPOIModel>()) ids += (ids.empty() ? "" : " ") + place->id();
        return ids;
    }

    /// What the server reads out of the latest region scan's "sparam".
    Json::Value sentScanParameters(std::string* key = nullptr) const {
        // The envelope begins with one byte holding the key's length, followed by the key itself:
        // a first byte of 12 means that bytes 1 to 12 are the key.
        const auto envelope = Sandbox::Wire::percentDecoded(sent("scan/event").parameter("sparam"));
        // The emptiness check has to come before front(), which is undefined on an empty string.
        if (!envelope || envelope->empty()) return {};
        // Without the cast, a length byte above 127 could turn negative and become a huge count
        // for substr.
        if (key) *key = envelope->substr(1, static_cast<unsigned char>(envelope->front()));
        // An envelope that does not open gives a null value, so the caller's comparisons fail
        // instead of the helper.
        const auto text = Sandbox::Wire::openEnvelope(*envelope);
        return text ? json(*text) : Json::Value{};
    }

    // GoogleTest builds a new fixture for each test, so the count starts at zero every time.
    int nestUpdates_ = 0;
};

TEST_F(ScanTest, TheFullReloadFillsTheNestsFavouritesBossWishAndDojos) {
    signInAsAdvanced();
    countNestUpdates();
    // Set before the reload so that the check further down can show that receiving the player's
    // own wish leaves the chosen reading alone.
    WishManager::getInstance()->set_type(WishManager::Reading::NearFriends);
    lua("qm.MapManager:getInstance():loadMapData()");
    awaitReplies();

    // A fatal check, since the next line follows the pointer looked up in this list.
    ASSERT_EQ(map().myNests()->size(), 2);
    EXPECT_EQ(map().myNests()->at<NestPOIModel>("n1")->floor(), 2);
    // Two nests arrive but one update is posted: the notice belongs to the reload, not to the
    // single nest.
    EXPECT_EQ(nestUpdates_, 1);
    ASSERT_EQ(map().favoritePlaces()->size(), 1);
    EXPECT_EQ(map().favoritePlaces()->all<FavoritePlaceModel>().front()->poiName(), "湖心亭");
    EXPECT_EQ(map().workPlaceNumber(), 1);
    EXPECT_EQ(PetManager::getInstance()->getPetTrainCount("701"), 2);
    EXPECT_NE(BossManager::getInstance()->getBossById("b1"), nullptr);
    // VIP 3 reads the row of id 4, which allows 8 a day; 2 are spent.
    EXPECT_EQ(map().nestFightLeftCount(), 6);
    ASSERT_NE(WishManager::getInstance()->myWish(), nullptr);
    EXPECT_EQ(WishManager::getInstance()->myWish()->word(), "想要一顆蘆葦果");
    EXPECT_EQ(WishManager::getInstance()->type(), WishManager::Reading::NearFriends);
    ASSERT_EQ(map().daoguans().size(), 2);
    // Dojos are keyed by their province's code as text, not by their own id.
    EXPECT_EQ(map().daoguans().at("1").id, "d1");
    EXPECT_FALSE(map().daoguans().at("1").battled);
    EXPECT_TRUE(map().daoguans().at("2").battled);
    // The expected icon is a full address under the server's own, ready to be fetched.
    EXPECT_EQ(map().daoguans().at("2").ownerIcon, server_.url() + "/files/avatars/Mirefin.png");
    EXPECT_EQ(map().daoguanBattleLeftNumber(), 4);
    EXPECT_EQ(LBSMissionManager::getInstance()->getMissionList().size(), 3);
}

TEST_F(ScanTest, AReloadKeepsWhatItCannotReadAndCountsWhatIsMissingAsNothing) {
    // The answer is a function because it must be prepared between two loads; the numbers are what
    // the manager should hold after the second.
    struct Case {
        const char* story;
        std::function<void()> answer;
        int nests;
        int nestFightsLeft;
        int dojos;
        int dojoBattlesLeft;
    };
    // The first two cases expect the figures of the good load that precedes them, so a failed
    // reload clears nothing. In the third, a missing VIP row allows 0 nest fights and 1 is spent,
    // which leaves -1: the result is not held at zero. That case must stay last, as the check
    // after the loop reads what it leaves behind.
    const Case cases[] = {
        {"a refusal", [this] { refuseNext("scan/all", 7, "later"); }, 2, 6, 2, 4},
        {"no data", [this] { answerNext("scan/all", "null"); }, 2, 6, 2, 4},
        {"a VIP level without a row, a dojo named twice and no dojo setting",
         [this] {
             // Signing in again replaces the player of the first load with one whose level has no
             // row.
             signInAsAdvanced(R"({"user": {"vip": 40}})");
             setRows<SettingModel>("[]");
             answerNext("scan/all", R"({"nestcount": 1, "daoguan": [
                 {"id": "d1", "province": 1, "isBattled": true}, {"id": "d3", "province": 1, "isBattled": true}]})");
         },
         0, -1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // Signing in and loading afresh gives each case the same full state to start from.
        signInAsAdvanced();
        map().loadMapData();
        awaitReplies();
        // Prepared only after the first load is answered; any earlier and that load would use up
        // the special reply.
        c.answer();
        map().loadMapData();
        awaitReplies();
        EXPECT_EQ(map().myNests()->size(), c.nests);
        EXPECT_EQ(map().nestFightLeftCount(), c.nestFightsLeft);
        EXPECT_EQ(map().daoguans().size(), c.dojos);
        EXPECT_EQ(map().daoguanBattleLeftNumber(), c.dojoBattlesLeft);
    }
    // Both dojos of the last case name province 1, and the later entry replaces the earlier one.
    EXPECT_EQ(map().daoguans().at("1").id, "d3");
}

TEST_F(ScanTest, ARegionScanSendsThePlaceInTheClearAndEnciphered) {
    signInAsAdvanced();
    MapManager::Location here;
    here.provinceName = "羽澤省";
    here.cityName = "蘆灣市";
    here.latitude = 25.04;
    here.longitude = 121.56;
    map().set_physicalPos(here);
    // The full load comes first because the end of this test checks that region scans leave its
    // nests in place.
    map().loadMapData();
    awaitReplies();

    // These four floats are exact in binary, so the bounds print without rounding noise: 121.25 +
    // 0.5 gives 121.750000.
    map().scanPOI(regionOf(25.5F, 121.25F, 0.25F, 0.5F));
    awaitReplies();
    const Sandbox::Request request = sent("scan/event");
    EXPECT_EQ(request.parameter("lat"), "25.040000");
    EXPECT_EQ(request.parameter("minlat"), "25.500000");
    EXPECT_EQ(request.parameter("maxlng"), "121.750000");
    EXPECT_EQ(request.parameter("city"), "蘆灣市");
    EXPECT_EQ(request.parameter("province"), "1");
    std::string key;
    // The same place is now read from the enciphered copy, where numbers can be compared as
    // numbers and not as six-decimal text.
    const Json::Value deciphered = sentScanParameters(&key);
    EXPECT_EQ(JsonView{deciphered}["lng"].real(), 121.56);
    EXPECT_EQ(JsonView{deciphered}["maxlat"].real(), 25.75);
    EXPECT_EQ(JsonView{deciphered}["city"].text(), "蘆灣市");
    EXPECT_EQ(JsonView{deciphered}["province"].text(), "1");
    EXPECT_GE(key.size(), 10);
    EXPECT_LE(key.size(), 19);
    // The key holds neither byte 0 nor byte 255. The search set is put together from characters
    // because a plain literal beginning with a zero byte would be taken as empty.
    EXPECT_EQ(key.find_first_of(std::string{'\0'} + '\xff'), std::string::npos);

    // The enciphered province is the table's whole spelling only; the key is drawn again.
    here.provinceName = "羽澤";
    map().set_physicalPos(here);
    // An empty region will do, since only the province and the key are of interest here.
    map().scanPOI(regionOf(0, 0, 0, 0));
    awaitReplies();
    std::string secondKey;
    EXPECT_EQ(JsonView{sentScanParameters(&secondKey)}["province"].text(), "");
    // The clear parameter still finds code 1 from the shortened name, so the two copies follow
    // different matching rules.
    EXPECT_EQ(sent("scan/event").parameter("province"), "1");
    EXPECT_NE(secondKey, key);

    // The server's training places set the counts, and a region scan leaves the player's nests.
    EXPECT_EQ(PetManager::getInstance()->getPetTrainCount("701"), 2);
    EXPECT_EQ(map().myNests()->size(), 2);
}

TEST_F(ScanTest, AMarketThatAScanFindsOpensOnlyWhenNoneIsOpenAndTheTypeNeedsNoQuestion) {
    signInAsAdvanced();
    MarketManager* market = MarketManager::getInstance();
    // The type goes in without quotes and becomes a JSON number, while the name is quoted. Waiting
    // inside the helper makes sure that one market is dealt with before the next is offered.
    const auto scanFinding = [this](const char* type, const char* name) {
        answerNext("scan/event",
                   formatText(R"({"market": [{"type": %s, "data": {"cd": 600, "poiname": "%s"}}]})", type, name));
        map().scanPOI(regionOf(0, 0, 0, 0));
        awaitReplies();
    };
    // The market of type 1 has to come first: once another is open, its staying closed would prove
    // nothing about its type.
    scanFinding("1", "問過才開");
    EXPECT_FALSE(market->isMarketVisible());
    scanFinding("0", "蘆灣市集");
    EXPECT_TRUE(market->isMarketVisible());
    EXPECT_EQ(market->poiName(), "蘆灣市集");
    // This one is also of type 0, but a market is already open, so the first name stays.
    scanFinding("0", "另一個市集");
    EXPECT_EQ(market->poiName(), "蘆灣市集");
}

TEST_F(ScanTest, AProvinceIsFoundInsideTheServersListFirstThenInTheTable) {
    // Part of a name is enough, as 羽澤 finds 1 without its last character. Different names may
    // share a code, as the two giving 2 do, and an unknown name gives empty text, not a default.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1"},           {"台北市", "8"}, {"Taoyuan City", "12"}, {"花莲市", "2"},
        {"Chuanghua", "16"}, {"疊嶺省", "2"}, {"羽澤", "1"},          {"遠方省", ""},
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MapManager::provinceCode(name), code);
    }
}

TEST_F(ScanTest, PlacesAreReadInKindOrderAndSortedEastToWestThenNorthToSouth) {
    signInAsAdvanced();
    countNestUpdates();
    Retained<ObjectVector> places = ObjectVector::create();
    // The bare 7, the shop list that is an object and the unknown kind are all passed over without
    // stopping the rest from being read.
    map().extractPoi(json(R"({
        "petList": [{"id": "pet", "lat": 25.0, "lng": 121.50}, 7, {"id": "pet-north", "lat": 25.1, "lng": 121.5000004}],
        "nest": [{"id": "nest", "lat": 25.0, "lng": 121.70}],
        "treasures": [{"id": "box", "lat": 25.0, "lng": 121.60}],
        "shopList": {"id": "not a list"},
        "unknown": [{"id": "ghost"}]})"),
                     places);
    // Longitudes fall from 121.70 through 121.60 to the two pets, whose longitudes are only
    // 0.0000004 degrees apart; the one at latitude 25.1 stands before the one at 25.0.
    EXPECT_EQ(ids(places), "nest box pet-north pet");
    // A nest goes into the caller's list and into the manager's own.
    EXPECT_EQ(ids(map().myNests()), "nest");
    EXPECT_EQ(nestUpdates_, 1);

    // Neither reply names a nest, so no update is posted, and the list keeps its four places
    // because reading adds to it and never empties it.
    map().extractPoi(json(R"(["not", "an", "object"])"), places);
    map().extractPoi(json(R"({"petList": []})"), places);
    EXPECT_EQ(places->size(), 4);
    EXPECT_EQ(nestUpdates_, 1);
}

TEST_F(ScanTest, AScriptsListKeepsWhatIsNoPlaceWhereItStandsAndItsPlacesAreSortedAroundIt) {
    // Places at 121.5, 121.55 and 121.6 east; "record" and "font" are records of other kinds, "map" is no record.
    const auto extractedInto = [](const std::string& before) {
        // The words handed in become the list's first elements, in order. A name such as at12155
        // carries its longitude: the digits after the first two characters, divided by 100, give
        // 121.55. Two more places are then read into the list, and the ids come back as one
        // string; an element without an id method is shown as map.
        return lua<std::string>(R"(
            local list = qm.ObjectVector:create()
            for name in (...):gmatch('%S+') do
                local element
                if name == 'map' then
                    element = qm.ObjectMap:create()
                elseif name == 'font' then
                    element = qm.FontModel:createWithJson({id = 'font'})
                elseif name == 'record' then
                    element = qm.BasicModel:create()
                    element:set_id('record')
                else
                    element = qm.PetPOIModel:createWithJson({id = name, lat = 25, lng = tonumber(name:sub(3)) / 100})
                end
                list:push(element)
            end
            qm.MapManager:getInstance():extractPoi({petList = {
                {id = 'west', lat = 25, lng = 121.5}, {id = 'east', lat = 25, lng = 121.6}}}, list)
            local ids = {}
            for index = 0, list:size() - 1 do
                local element = list:at(index)
                ids[#ids + 1] = element.id and element:id() or 'map'
            end
            return table.concat(ids, ' ')
        )",
                                {before});
    };
    // Sorted places fill the positions that places held, followed by the new ones at the end. In
    // "record at12155 map" these are positions 1, 3 and 4, so east takes the slot of at12155,
    // which moves behind the map, and west comes last.
    const std::pair<const char*, const char*> cases[] = {
        {"", "east west"},
        {"record font map", "record font map east west"},
        {"record at12155 map", "record east map at12155 west"},
        {"at12155 font", "east font at12155 west"},
    };
    for (const auto& [before, after] : cases) EXPECT_EQ(extractedInto(before), after) << before;
}

TEST_F(ScanTest, CrowdedPlacesAreMovedApartAndNoneIsLost) {
    Retained<ObjectVector> places = ObjectVector::create();
    // Captures the list variable by reference, so assigning another list to it later redirects
    // where new places go.
    const auto place = [&](const char* id, double latitude, double longitude) {
        BasicPOIModel* model = BasicPOIModel::createWithJson(json(R"({})"));
        model->set_id(id);
        model->set_latitude(latitude);
        model->set_longitude(longitude);
        places->push(model);
    };
    place("a", 25.0, 121.5);
    place("b", 25.0, 121.5);
    place("far", 24.0, 120.0);
    int measured = 0;
    // The measure is passed in, which lets the test count its calls; it receives longitude before
    // latitude.
    MapManager::dispersePOIs(places, [&](float lng1, float lat1, float lng2, float lat2) {
        ++measured;
        return flatMetres(lng1, lat1, lng2, lat2);
    });

    // One pass moves the twin 0.0005 north and 0.001 west; the second finds it 123 m away.
    EXPECT_EQ(places->size(), 3);
    EXPECT_EQ(ids(places), "a b far");
    const BasicPOIModel* twin = places->at<BasicPOIModel>("b");
    EXPECT_NEAR(twin->latitude(), 25.0005, 1e-9);
    EXPECT_NEAR(twin->longitude(), 121.499, 1e-9);
    // The first of a crowded pair stays where it is; only the later one moves.
    EXPECT_EQ(places->at<BasicPOIModel>("a")->latitude(), 25.0);
    // Three places form three pairs, measured once in each of two passes. The second pass finds
    // nothing too close and ends the work.
    EXPECT_EQ(measured, 6);

    // A measure that finds every place close pushes each later one away from the first, south of a northern one.
    Retained<ObjectVector> column = ObjectVector::create();
    // From here on the helper above fills the second list.
    places = column;
    place("north", 25.2, 121.5);
    place("south", 25.1, 121.5);
    // With a distance that is always 0 no move ever helps, so this also shows that the spreading
    // gives up after a limited number of passes.
    MapManager::dispersePOIs(column, [](float, float, float, float) { return 0.0; });
    // Two steps of 0.0005 south take 25.1 to 25.099, and two of 0.001 west take 121.5 to 121.498.
    EXPECT_NEAR(column->at<BasicPOIModel>("south")->latitude(), 25.099, 1e-9);
    EXPECT_NEAR(column->at<BasicPOIModel>("south")->longitude(), 121.498, 1e-9);
}

TEST_F(ScanTest, TheHuntPanelIsHandedThePlaceTheRegionAndTheNamesAsValues) {
    MapManager::Location place;
    place.provinceName = "疊嶺";
    // The apostrophe would end a quoted string if the name were pasted into script text; it must
    // arrive unchanged.
    place.cityName = "石階'市";
    place.latitude = 24.25;
    place.longitude = 120.5;
    // The latitude span is negative, so the corner at 24.5 is the upper edge; the panel still gets
    // 24.25 before 24.5. The place itself is handed over longitude first, and the shortened
    // province name arrives as code 2.
    map().scanTip(place, regionOf(24.5F, 120.75F, -0.25F, 0.5F));
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.hunt.HuntPanel"), "120.5, 24.25, 24.25, 24.5, 120.75, 121.25, 2, 石階'市");
}

}  // namespace
}  // namespace Testing
