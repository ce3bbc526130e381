/*
 * Builds rows of the map's tables from JSON and checks what their accessors derive from them:
 * defaults for absent or out-of-range fields, image paths, and links to rows of other tables. Rows
 * come from the sample tables through findRow, are put into a table with addRows, or are made on
 * the spot with createWithString. Links are resolved through the shared tables, so a row that
 * another one refers to has to be added first, while the row under test may stand alone. The score
 * and lookup tests read the same tables from a script too.
 */
#include "game/map/markets/MerchantModel.h"
#include "game/map/places/NestTables.h"
#include "game/map/places/WorkPlaceModel.h"
#include "game/map/tables/AirPortModel.h"
#include "game/map/tables/AppearModel.h"
#include "game/map/tables/EventDataModel.h"
#include "game/map/tables/POIModel.h"
#include "game/map/tables/ProvinceModel.h"
#include "game/map/tables/ScanModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

using MapTablesTest = GameTest;

TEST_F(MapTablesTest, AProvinceFindsItsCitiesAndSkipsUnknownNeighbours) {
    addRows<CityModel>(
        R"([{"id": 910, "pid": 9, "link": [23, 40, 50], "forward": 0}, {"id": 920, "pid": 9, "link": [23]}])");
    // The first city is 920 although 910 was added before it, so it must come from the field and
    // not from the order of rows. Neighbour 77 has no row and is dropped, which leaves "2 1" in
    // the order given.
    addRows<ProvinceModel>(R"({"id": 9, "firstcity": 920, "adjacent": [2, 77, 1]})");
    auto* province = findRow<ProvinceModel>(9);
    EXPECT_EQ(province->cities()->size(), 2);
    EXPECT_EQ(idsOf(province->neighbours()->all<ProvinceModel>()), "2 1");
    // A province without such pets still has a list, only an empty one.
    EXPECT_EQ(province->evolutionPets()->size(), 0);

    const CityModel* linked = findRow<CityModel>(910);
    // The next city is the second entry of "link", here 40 out of [23, 40, 50]. A "forward" of 0
    // is kept as the text "0" and does not count as absent.
    EXPECT_EQ(std::pair(linked->nextCityId(), linked->preStory()), std::pair(std::string{"40"}, std::string{"0"}));
    const CityModel* last = province->firstCity();
    // With one entry in "link" and no "forward", both accessors give empty strings, so joining
    // them leaves just the id.
    EXPECT_EQ(last->id() + last->nextCityId() + last->preStory(), "920");

    addRows<CityModel>(R"({"id": 930, "pid": 9})");
    // Reads a second row into the same object. The neighbours must be replaced, not appended to,
    // and the cities must now include 930, which makes three.
    province->initWithString(R"({"id": 9, "firstcity": 930, "adjacent": [1]})");
    EXPECT_EQ(idsOf(province->neighbours()->all<ProvinceModel>()), "1") << "Read again";
    EXPECT_EQ(province->cities()->size(), 3);
    EXPECT_EQ(province->firstCity()->id(), "930");
}

TEST_F(MapTablesTest, AnAppearanceNamesItsKnownProvincesAndAnAirportItself) {
    addRows<WeatherModel>(R"({"id": 9, "weather": "fog"})");
    const auto* appearance = AppearModel::createWithString(R"({"area": [1, 99, 2], "weather": 9, "time": 99})");
    // Area 99 has no province and leaves no empty item between the commas.
    EXPECT_EQ(appearance->provinces(), "羽澤省,疊嶺省");
    // Weather 9 was added above and gives "fog". Time 99 has no row and adds nothing to the text.
    EXPECT_EQ(appearance->weather() + appearance->time(), "fog");
    // The row names no cost, so this is the default.
    EXPECT_EQ(appearance->energyCost(), 6);

    const auto* airport =
        AirPortModel::createWithString(R"({"name": "x", "airport": "Reed", "lat": 25, "lng": 121.5})");
    // The name is read from "airport"; the row's "name" field is ignored.
    EXPECT_EQ(airport->name(), "Reed");
    // Latitude goes into x and longitude into y.
    EXPECT_EQ(airport->coordinate(), Vec2(25.0F, 121.5F));
}

TEST_F(MapTablesTest, BothReadersOfAFileKeepTheirOwnRows) {
    // Two models hold a row with the same id, each with its own fields. Loading one must not
    // replace or hide the other, and the same goes for the two event models below.
    const POIModel* weight = findRow<POIModel>(2102);
    const POITypeModel* type = findRow<POITypeModel>(2102);
    EXPECT_EQ(weight->ratio(), 25);
    EXPECT_EQ(type->scene() + " " + type->name(), "2 夜市街口");
    EXPECT_EQ(type->searchdistance(), 30);
    EXPECT_EQ(findRow<POITypeModel>(2201)->searchdistance(), 60);

    const EventDataModel* event = findRow<EventDataModel>(2);
    EXPECT_THAT(event->petHeadImage(), EndsWith("event/basket.png"));
    const RandomEventModel* random = findRow<RandomEventModel>(2);
    // The description is common to both event models, while place, rate and rewards are read from
    // the random event.
    EXPECT_EQ(random->description(), event->description());
    EXPECT_EQ(std::tuple(random->poi(), random->rate(), random->rewardList()->rewards().size()),
              std::tuple(2101, 50, 1U));

    const ScanTipModel* tip = findRow<ScanTipModel>(2);
    EXPECT_EQ(std::pair(tip->minScore(), tip->maxScore()), std::pair(30, 69));
}

TEST_F(MapTablesTest, AScanRuleStampsItsPetWithTheSpeciality) {
    addRows<POITypeModel>(R"({"id": 7, "name": "廢棄車站"})");
    // These rows differ only in "mark", which decides the stamp: 1 takes the place type's name, 2
    // gives a fixed text, and no mark or an unknown one gives nothing.
    addRows<AppearModel>(R"([{"id": 50, "petid": 1003}, {"id": 51, "petid": 1003, "mark": 1},
        {"id": 52, "petid": 1003, "mark": 2}, {"id": 53, "petid": 1003, "mark": 3}, {"id": 54, "petid": 4444}])");
    struct Case {
        const char* rule;
        const char* stamp;
    };
    // Rule 99 has no appearance at all, so there is nothing to stamp. With mark 1, type 7 gives
    // its own name, while type 8 has no row and falls back to "POI".
    for (const auto& [rule, stamp] : {
             Case{R"({"pid": 99, "poi": [7]})", ""},
             Case{R"({"pid": 50, "poi": [7]})", ""},
             Case{R"({"pid": 51, "poi": [7]})", "廢棄車站"},
             Case{R"({"pid": 51, "poi": [8]})", "POI"},
             Case{R"({"pid": 52})", "本地"},
             Case{R"({"pid": 53})", ""},
         }) {
        EXPECT_EQ(ScanModel::createWithString(rule)->specialityTypeName(), stamp) << rule;
    }
    // Mark 3 is the unknown one: its stamp stays empty, but the log has to say so.
    EXPECT_TRUE(hasLogged("[Warning][ScanModel::specialityTypeName] Unhandled type"));

    // Counts the children of the same pet's icon without a stamp. The stamped icon is then
    // expected to have exactly one more, however many the tile itself has.
    const int plainChildren = ScanModel::createWithString(R"({"type": 1, "pid": 50})")->getIconNode()->childCount();
    Node* stamped = ScanModel::createWithString(R"({"type": 1, "pid": 51, "poi": [7]})")->getIconNode();
    auto* tile = dynamic_cast<JingLingTouXiangPanel*>(stamped);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->race()->id(), "1003");
    EXPECT_FLOAT_EQ(tile->scaleX(), 0.8F);
    EXPECT_EQ(tile->position(), Vec2(10, 10));
    EXPECT_EQ(tile->childCount(), plainChildren + 1);
}

TEST_F(MapTablesTest, AScanRuleWithoutItsRowsHasNoIcon) {
    addRows<AppearModel>(R"({"id": 54, "petid": 4444})");
    // A link can break at either step: 99 has no appearance, while 54 has one whose pet 4444 has
    // no species row. Each has to end in null, as does a rule without any type.
    for (const char* rule : {R"({"type": 1, "pid": 99})", R"({"type": 1, "pid": 54})", R"({"type": 6, "pid": 99})",
                             R"({"type": 3, "pid": 1})", "{}"}) {
        EXPECT_EQ(ScanModel::createWithString(rule)->getIconNode(), nullptr) << rule;
    }
    const Node* nest = findRow<ScanModel>(3)->getIconNode();
    ASSERT_NE(nest, nullptr);
    // A nest's icon is placed by its lower left corner, and its offset differs from the pet tile's
    // (10, 10).
    EXPECT_EQ(nest->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(nest->position(), Vec2(9, 10));
}

TEST_F(MapTablesTest, ANestKindAlwaysHasAQualityFrame) {
    struct Case {
        const char* row;
        const char* frame;
    };
    // Quality is held within the known frames. An absent value and 0 share the lowest frame, 9
    // takes the highest one, and 3 has a frame of its own.
    for (const auto& [row, frame] : {
             Case{R"({"quality": 3})", "FangKuang_Lan.png"},
             Case{R"({})", "FangKuang_Hui.png"},
             Case{R"({"quality": 0})", "FangKuang_Hui.png"},
             Case{R"({"quality": 9})", "FangKuang_Hong.png"},
         }) {
        EXPECT_THAT(NestPOIDataModel::createWithString(row)->qualityIcon(), EndsWith(frame)) << row;
    }
    const NestPOIDataModel* reeds = findRow<NestPOIDataModel>(1);
    EXPECT_EQ(reeds->name() + " " + std::to_string(reeds->faction()), "蘆葦巢 6");
    EXPECT_THAT(reeds->mapIcon(), EndsWith("images/iOS/QiPao/ChaoXue/nest1.png"));
    EXPECT_THAT(reeds->itemIcon(), EndsWith("images/iOS/QiPao/ChaoXue/title1.png"));
    // An absent faction reads as 1, not 0, and the same holds for a reward row's level below.
    EXPECT_EQ(NestPOIDataModel::createWithString("{}")->faction(), 1);

    const NestRewardModel* floor = findRow<NestRewardModel>(2);
    EXPECT_EQ(floor->nestId() + " " + std::to_string(floor->level()), "1 2");
    EXPECT_THAT(floor->items(), ElementsAre("301001", "301002"));
    EXPECT_EQ(NestRewardModel::createWithString("{}")->level(), 1);
}

TEST_F(MapTablesTest, AWorkPlaceWithoutALimitGetsAVeryHighOne) {
    // Zero, a negative number and an absent field all count as no limit and give 90000000. A limit
    // of 1 is the smallest that is taken as written.
    for (const auto& [row, limit] : {std::pair{"{}", 90000000}, std::pair{R"({"rev": 0})", 90000000},
                                     std::pair{R"({"rev": -4})", 90000000}, std::pair{R"({"rev": 1})", 1}}) {
        EXPECT_EQ(WorkPlaceModel::createWithString(row)->maxExp(), limit) << row;
    }
    const WorkPlaceModel* ferry = findRow<WorkPlaceModel>(1);
    EXPECT_EQ(ferry->pid() + " " + ferry->leaderName(), "1 船頭阿漣");
    EXPECT_EQ(ferry->iconImage(), "icon/lbs_work_place/ferry_icon.png");
    const WorkPlaceModel* quarry = findRow<WorkPlaceModel>(2);
    EXPECT_EQ(quarry->bgImage(), "icon/lbs_work_place/work_bg.png");
    EXPECT_EQ(quarry->mapIconImage(), "icon/lbs_work_place/work_mapicon.png");
}

TEST_F(MapTablesTest, AMerchantRowIsPaidAtItsDiscount) {
    // The row lists a price of 900 and a discounted one of 600, and both stay readable.
    const MerchantModel* fruit = findRow<MerchantModel>(1);
    EXPECT_EQ(std::tuple(fruit->price(), fruit->discountPrice(), fruit->itemCount(), fruit->rate()),
              std::tuple(900, 600, 3, 40));
    EXPECT_EQ(fruit->reputationId(), "3");
    // What the buyer pays is the discounted condition; the full price is only there to be shown
    // through priceCondition().
    EXPECT_EQ(fruit->cost(), fruit->discountCondition());
    EXPECT_EQ(ConditionList::firstCount(fruit->priceCondition()), 900);
    EXPECT_EQ(fruit->item(), nullptr);
    EXPECT_NE(fruit->priceIcon1(), nullptr);

    // An empty price list is allowed: both amounts are 0, the reputation id is empty and there is
    // no icon to draw.
    const MerchantModel* free = MerchantModel::createWithString(R"({"item": [[2, 301001, 1]], "price": []})");
    EXPECT_EQ(std::tuple(free->price(), free->discountPrice(), free->reputationId()), std::tuple(0, 0, std::string{}));
    EXPECT_EQ(free->priceIcon2(), nullptr);
}

TEST_F(MapTablesTest, AScanScoreFindsTheFirstTipWhoseRangeHoldsItUpToButNotItsTop) {
    // Touches the first sample range at 0, which shows who owns the shared bound: score 0 finds
    // tip 1, and -10 finds tip 9. The gaps at 29 and 69 find nothing, as the upper bound is left
    // out and the next range starts one higher.
    addRows<ScanTipModel>(R"([{"id": 9, "score": [-10, 0], "des": "below"}])");
    // The sample ranges: [0, 29), [30, 69), [70, 100).
    const struct {
        int score;
        const char* tip;
    } cases[] = {{0, "1"}, {28, "1"}, {29, ""}, {30, "2"}, {69, ""}, {99, "3"}, {100, ""}, {-10, "9"}, {-11, ""}};
    for (const auto& [score, tip] : cases) {
        const ScanTipModel* found = ScanTipModel::findByScore(score);
        // No tip is turned into an empty id, and the script below does the same, so both ways are
        // held to one expected value.
        EXPECT_EQ(found ? found->id() : "", tip) << score;
        // The score reaches the chunk as its "..." argument.
        EXPECT_EQ(
            lua<std::string>("local tip = qm.DataManager_Lua:getScanTipModelByScore(...) return tip and tip:id() or ''",
                             {score}),
            tip)
            << score;
    }
}

TEST_F(MapTablesTest, ScriptsLookUpEveryMapTable) {
    // Asks thirteen tables for one row each, by string id, and joins the answers in order. The
    // numbers run together without separators: "100140" begins with the tip's top score of 100,
    // followed by the place type's scene and the place's ratio. When this fails, compare piece by
    // piece from the left.
    EXPECT_EQ(lua<std::string>(R"(local data = qm.DataManager_Lua
        return data:getScanModel("1"):des() .. data:getScanTipModel("3"):maxScore() .. data:getPOITypeModel("2101"):scene()
            .. data:getPOIModel("2101"):ratio() .. data:getEventDataModel("1"):name()
            .. data:getRandomEventModel("1"):rate() .. data:getNestPOIDataModel("2"):quality()
            .. data:getNestRewardModel("3"):nestId() .. data:getWorkPlaceModel("2"):star()
            .. data:getMerchantModel("2"):discountPrice() .. data:getAirPortModel("1"):city()
            .. data:getWeatherModel("2"):weather() .. data:getAppearTimeModel("2"):timeString())"),
              "濕地裡常見的沼果凍100140提燈的老人3052320蘆灣市雨深夜");
}

}  // namespace
}  // namespace Testing
