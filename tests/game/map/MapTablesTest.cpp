#include "game/map/tables/AirPortModel.h"
#include "game/map/tables/AppearModel.h"
#include "game/map/tables/ProvinceModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using MapTablesTest = GameTest;

TEST_F(MapTablesTest, AProvinceFindsItsCitiesAndSkipsUnknownNeighbours) {
    addRows<CityModel>(
        R"([{"id": 910, "pid": 9, "link": [23, 40, 50], "forward": 0}, {"id": 920, "pid": 9, "link": [23]}])");
    addRows<ProvinceModel>(R"({"id": 9, "firstcity": 920, "adjacent": [2, 77, 1]})");
    auto* province = findRow<ProvinceModel>(9);
    EXPECT_EQ(province->cities()->size(), 2);
    EXPECT_EQ(idsOf(province->neighbours()->all<ProvinceModel>()), "2 1");
    EXPECT_EQ(province->evolutionPets()->size(), 0);

    const CityModel* linked = findRow<CityModel>(910);
    EXPECT_EQ(std::pair(linked->nextCityId(), linked->preStory()), std::pair(std::string{"40"}, std::string{"0"}));
    const CityModel* last = province->firstCity();
    EXPECT_EQ(last->id() + last->nextCityId() + last->preStory(), "920");
}

TEST_F(MapTablesTest, AnAppearanceNamesItsKnownProvincesAndAnAirportItself) {
    addRows<WeatherModel>(R"({"id": 9, "weather": "fog"})");
    const auto* appearance = AppearModel::createWithString(R"({"area": [1, 99, 2], "weather": 9, "time": 99})");
    EXPECT_EQ(appearance->provinces(), "羽澤省,疊嶺省");
    EXPECT_EQ(appearance->weather() + appearance->time(), "fog");
    EXPECT_EQ(appearance->energyCost(), 6);

    const auto* airport =
        AirPortModel::createWithString(R"({"name": "x", "airport": "Reed", "lat": 25, "lng": 121.5})");
    EXPECT_EQ(airport->name(), "Reed");
    EXPECT_EQ(airport->coordinate(), Vec2(25.0F, 121.5F));
}

}  // namespace
}  // namespace Testing
