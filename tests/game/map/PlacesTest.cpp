/*
 * Builds each kind of map place from JSON and checks what it takes from the reply, what it looks
 * up in the table rows, and what it does when either is lacking. A factory answers null for a
 * value that is no object, whereas an absent row mostly gives empty texts, zeros or a null model.
 * Pets without a known species and goods without a row are dropped from their lists. Some rows are
 * shared between places, so creating one place can change what another shows. Tiles are checked
 * through their widgets, by picture name or bar width.
 */
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/map/markets/MerchantModel.h"
#include "game/map/places/NestTables.h"
#include "game/map/poi/EventPOIModel.h"
#include "game/map/poi/MallPOIModel.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/map/tables/AppearModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/bosses/BossTables.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::EndsWith;

using PlacesTest = GameTest;

/// The ids of the pets with their places in the lineup, as "id@position".
std::string petsOf(const PetPOIModel* place) {
    std::string pets;
    // The position is printed beside the id because dropped pets leave gaps that the list alone
    // would not show.
    for (const PetModel* pet : place->pets()->all<PetModel>())
        pets += (pets.empty() ? "" : " ") + pet->id() + "@" + std::to_string(pet->position());
    return pets;
}

/// The picture of the faction badge of a pet's tile.
std::string badgeOf(Object* tile) {
    // Casting to a reference throws if the object is another kind of tile, so a wrong tile fails
    // the test instead of giving a null pointer.
    return dynamic_cast<JingLingTouXiangPanel&>(*tile).parts().imageXiBie->picture();
}

/// The width of the hp bar of a tile of a pet that guards a nest.
float hpBarOf(Object* tile) {
    return dynamic_cast<JingLingTouXiangPanel&>(*tile).parts().imageXueTiao->getContentSize().width;
}

// Gives the width to expect by building a Defender tile at that percentage, so the tests need no
// pixel numbers. The comparison holds only for tiles of the same type.
float hpBarAt(int percent) {
    auto* tile = JingLingTouXiangPanel::create(JingLingTouXiangType::Defender);
    tile->setHpPercent(percent);
    return hpBarOf(tile);
}

TEST_F(PlacesTest, EveryKindOfPlaceRefusesAValueThatIsNoObject) {
    // The factories return different model types; the common Object pointer lets a single loop run
    // them all.
    const std::vector<std::function<Object*(const std::string&)>> kinds{
        BasicPOIModel::createWithString,    PetPOIModel::createWithString,  EventPOIModel::createWithString,
        MallPOIModel::createWithString,     NestPOIModel::createWithString, MarketPOIModel::createWithString,
        PetTrainPOIModel::createWithString, WorkPOIModel::createWithString, BossPOIModel::createWithString,
        TreasurePOIModel::createWithString,
    };
    for (const auto& create : kinds) {
        for (const char* value : {"[{}]", "3", "null", "{broken"}) EXPECT_EQ(create(value), nullptr) << value;
        // The inner "data" is there for the market, which reads its place from it and is refused
        // without it, as the check after the loop shows.
        EXPECT_NE(create(R"({"data": {}})"), nullptr);
    }
    EXPECT_EQ(MarketPOIModel::createWithString(R"({"lat": 25})"), nullptr);
}

TEST_F(PlacesTest, APlaceTakesItsTypesBattleSceneAndLosesTheQuotesOfItsName) {
    // Every quote goes, doubled and trailing ones too. The numeric id and "poi" become text, and
    // the battle scene follows from the type: 2101 gives "1", while the reply names no scene.
    const auto* place = BasicPOIModel::createWithString(
        R"({"id": 8, "name": "x", "lat": 25.5, "lng": 121.25, "poi": 2101, "poiname": "阿'婆''的店'", "time": 1772706630})");
    EXPECT_EQ(place->id() + " " + place->poiType() + " " + place->poiName() + " " + place->fightScene(),
              "8 2101 阿婆的店 1");
    EXPECT_EQ(std::tuple(place->latitude(), place->longitude(), place->disappearTime()),
              std::tuple(25.5, 121.25, 1772706630.0));
    EXPECT_EQ(place->modelType(), POIModelType::None);

    // A place without a type gets "99", which has no battle scene.
    const auto* unknown = BasicPOIModel::createWithString("{}");
    EXPECT_EQ(unknown->poiType() + "|" + unknown->fightScene(), "99|");
}

TEST_F(PlacesTest, APetPlaceKeepsEachPetAtItsPlaceInTheGroup) {
    const auto* place = PetPOIModel::createWithString(R"({"aid": 2, "mpid": "1010", "scanId": "s4", "mission": true,
        "openDiffStair": 3, "star": 2, "evolutionPet": [1004, 1],
        "group": [{"id": "a", "pid": "1003"}, {"id": "b", "pid": "4444"}, {"id": "c", "pid": "1009"}]})");
    // 4444 is no species, so b is dropped. c keeps position 2 and does not move up to 1.
    EXPECT_EQ(petsOf(place), "a@0 c@2");
    EXPECT_EQ(place->modelType(), POIModelType::Pet);
    EXPECT_EQ(place->appearId() + " " + place->majorPetRaceId() + " " + place->scanId(), "2 1010 s4");
    EXPECT_EQ(std::tuple(place->energyCost(), place->openDiffStair(), place->star(), place->mission()),
              std::tuple(12, 3, 2, true));
    // "evolutionPet" is the id followed by a flag for given; the numeric 1004 is turned into text.
    EXPECT_EQ(place->evolutionPetId() + (place->getEvolutionPet() ? " given" : ""), "1004 given");

    // Here numbers are not turned into text: "mpid" and "scanId" must be strings or they read as
    // empty. A missing group gives an empty list, not null.
    const auto* bare = PetPOIModel::createWithString(R"({"aid": 77, "mpid": 1010, "scanId": 4})");
    EXPECT_EQ(bare->energyCost(), 6);
    EXPECT_EQ(bare->majorPetRaceId() + bare->scanId() + bare->evolutionPetId(), "");
    EXPECT_FALSE(bare->getEvolutionPet());
    EXPECT_EQ(bare->pets()->size(), 0);
}

TEST_F(PlacesTest, APetPlaceIsSweptByItsStarsAndItsLeadersQuality) {
    signInAsAdvanced(R"({"user": {"level": 20}})");
    // The third number is the level a sweep asks for. The player signed in at 20 just meets it,
    // and raising it to 21 below gives TooLow whatever the stars and the leader.
    setSetting(10093, "[[0, 0, 20]]");
    using Sweep = PetPOIModel::SweepType;
    struct Case {
        int star;
        const char* leader;
        Sweep sweep;
    };
    // 1003 is of quality 2, 1001 of quality 3; 4444 is no species.
    for (const auto& [star, leader, sweep] : {
             Case{3, "1003", Sweep::ManyStarsCommon},
             Case{3, "1001", Sweep::ManyStarsRare},
             Case{3, "4444", Sweep::ManyStarsRare},
             Case{2, "1003", Sweep::FewStarsCommon},
             Case{0, "1001", Sweep::FewStarsRare},
         }) {
        const Json::Value place = json(formatText(R"({"star": %d, "mpid": "%s"})", star, leader));
        EXPECT_EQ(PetPOIModel::createWithJson(place)->sweepType(), sweep) << star << " " << leader;
    }

    setSetting(10093, "[[0, 0, 21]]");
    EXPECT_EQ(PetPOIModel::createWithString(R"({"star": 3, "mpid": "1001"})")->sweepType(), Sweep::TooLow);
}

TEST_F(PlacesTest, APetPlaceNamesWhatIsSpecialAboutIt) {
    // Own rows, so that each mark can be tried by itself; ids 61 to 69 end in the number of their
    // mark.
    addRows<AppearModel>(R"([{"id": 61, "mark": 1, "sweep": 3}, {"id": 62, "mark": 2}, {"id": 63, "mark": 3},
        {"id": 64, "mark": 4}, {"id": 65, "mark": 5}, {"id": 67, "mark": 7}, {"id": 69, "mark": 9}])");
    struct Case {
        const char* place;
        const char* name;
    };
    // Mark 1 takes its name from the place type and falls back to "POI" when the type is unknown.
    // Marks 2 to 5 have fixed names; 7, 9 and an id without a row have none.
    for (const auto& [place, name] : {
             Case{R"({"aid": 61, "poi": 2101})", "蘆葦濕地"},
             Case{R"({"aid": 61, "poi": 7777})", "POI"},
             Case{R"({"aid": 62})", "本地"},
             Case{R"({"aid": 63})", "清晨"},
             Case{R"({"aid": 64})", "深夜"},
             Case{R"({"aid": 65})", "周末"},
             Case{R"({"aid": 67})", ""},
             Case{R"({"aid": 69})", ""},
             Case{R"({"aid": 99})", ""},
         }) {
        EXPECT_EQ(PetPOIModel::createWithString(place)->specialityTypeName(), name) << place;
    }
    const auto* special = PetPOIModel::createWithString(R"({"aid": 61})");
    EXPECT_EQ(std::pair(special->speciality(), special->sweepCost()), std::pair(1, 3));
    // An id without a row is nothing special and costs nothing to sweep.
    const auto* plain = PetPOIModel::createWithString(R"({"aid": 99})");
    EXPECT_EQ(std::pair(plain->speciality(), plain->sweepCost()), std::pair(0, 0));
}

TEST_F(PlacesTest, AnEventPutsThePlacesNameIntoItsTextAndNothingElse) {
    struct Case {
        const char* text;
        const char* described;
    };
    // Only the first "%s" becomes the name and "%%" becomes "%"; other sequences, a lone "%" at
    // the end included, stay as written. The text is read once from the left, so "%%s" yields a
    // literal "%s" that is not filled in afterwards.
    for (const auto& [text, described] : {
             Case{"%s的路口", "蘆灣的路口"},
             Case{"100%%的好運", "100%的好運"},
             Case{"%s和%s", "蘆灣和%s"},
             Case{"%d%n%x%", "%d%n%x%"},
             Case{"%%s", "%s"},
             Case{"", ""},
         }) {
        EXPECT_EQ(EventPOIModel::describe(text, "蘆灣"), described) << text;
    }

    // The description of event 1 shows both replacements together: the name at the start and the
    // "100%" further on.
    const auto* event = EventPOIModel::createWithString(R"({"id": 1, "poiname": "蘆灣", "reward": [[1, 3, 300]]})");
    EXPECT_EQ(event->description(), "蘆灣的路口有位老人提著燈，說要把100%的好運分給你。");
    EXPECT_THAT(event->petHeadImage(), EndsWith("event/lantern.png"));
    EXPECT_EQ(event->rewards()->rewards().size(), 1U);
    EXPECT_EQ(event->modelType(), POIModelType::Event);
    const auto* unknown = EventPOIModel::createWithString(R"({"id": 9, "poiname": "蘆灣"})");
    EXPECT_EQ(unknown->description() + unknown->petHeadImage(), "");
}

TEST_F(PlacesTest, AMerchantsPlaceMarksTheSharedRowsAndKeepsItsOwnSales) {
    // Retained keeps the place alive while a second one is created further down. The keys are row
    // ids and 1 means sold; 9 has no row and is dropped.
    const Retained first = MallPOIModel::createWithString(R"({"ids": {"2": 0, "1": 1, "9": 1}})");
    const auto goods = first->goods()->all<MerchantModel>();
    EXPECT_EQ(idsOf(goods), "1 2");
    EXPECT_EQ(std::pair(goods[0]->isSold(), goods[1]->isSold()), std::pair(true, false));
    EXPECT_EQ(first->modelType(), POIModelType::Mall);

    // The place keeps its own record of sales, apart from the flag on the row: good 1 is marked
    // sold on its row, yet the place says no until sellGood() is called for it.
    EXPECT_FALSE(first->isSold("1"));
    first->sellGood("2");
    EXPECT_TRUE(first->isSold("2"));

    // Goods are the shared rows themselves, so creating another place that offers good 1 unsold
    // also clears the flag seen through the first place's list.
    MallPOIModel::createWithString(R"({"ids": {"1": 0}})");
    EXPECT_FALSE(goods[0]->isSold());
}

TEST_F(PlacesTest, ANestShowsItsPetsAndTheRewardOfItsFloor) {
    // The pets are the second entry of "pets". Of the five, the one with a numeric "pid" and the
    // one of unknown species are dropped, which leaves three heads.
    const Retained nest = NestPOIModel::createWithString(R"({"nid": 1, "floor": 2, "cd": 1772706900, "uname": "阿漣",
        "end": true, "isBattled": true, "alivenum": 2, "pets": [0, [{"pid": "1003", "hp": 120, "currentHp": 37},
        {"pid": "1009", "hp": 0, "currentHp": 5}, {"pid": "1001", "hp": 100, "currentHp": 0}, {"pid": 1003},
        {"pid": "4444", "currentHp": 9}]]})");
    EXPECT_EQ(nest->modelType(), POIModelType::Nest);
    EXPECT_EQ(nest->data()->id() + " " + nest->userName(), "1 阿漣");
    EXPECT_EQ(
        std::tuple(nest->floor(), nest->nextFightTime(), nest->cdBuyNumber(), nest->isComplete(), nest->isAttacked()),
        std::tuple(2, 1772706900, 2, true, true));

    ObjectVector* heads = nest->petHeads();
    ASSERT_EQ(heads->size(), 3);
    // 37 of 120 is 30.8 percent, cut to 30.
    EXPECT_FLOAT_EQ(hpBarOf(heads->at(0)), hpBarAt(30));
    // A full hp of 0 cannot be divided by, and the bar is shown full.
    EXPECT_FLOAT_EQ(hpBarOf(heads->at(1)), hpBarAt(100));
    auto& fallen = dynamic_cast<JingLingTouXiangPanel&>(*heads->at(2));
    // A pet with no hp left gets a grey icon, added as the last child with z order 1000.
    EXPECT_NE(fallen.find("grey_icon"), nullptr);
    EXPECT_EQ(fallen.children().back()->localZOrder(), 1000);
    // The nest's faction, whatever the species.
    for (int place = 0; place < heads->size(); ++place) EXPECT_THAT(badgeOf(heads->at(place)), EndsWith("/6.png"));

    const ObjectVector* items = nest->items();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 2);
    auto& fruit = dynamic_cast<WuPinTuBiaoPanel&>(*items->at(0));
    // The reward tiles show what can be won without an amount.
    EXPECT_FALSE(fruit.parts().labelShuLiang->isVisible());
}

TEST_F(PlacesTest, ANestWithoutItsRowsHasNoFactionAndNoReward) {
    // Adds a floor 4 whose first reward is no known item. That one is skipped, and the other still
    // makes a tile.
    addRows<NestRewardModel>(R"({"id": 9, "pid": 1, "level": 4, "rewardshow": [999999, 301003]})");
    EXPECT_EQ(NestPOIModel::createWithString(R"({"nid": 1, "floor": 4})")->items()->size(), 1);
    // A floor without a reward row gives null, not an empty list, so items() has to be checked
    // before use.
    EXPECT_EQ(NestPOIModel::createWithString(R"({"nid": 1, "floor": 3})")->items(), nullptr);

    // Without its nest row the place still works: the floor reads as 1, and the pet's badge is
    // "1.png" where nest 1 showed "6.png".
    auto* unknown = NestPOIModel::createWithString(R"({"nid": 99, "pets": [0, [{"pid": "1009", "currentHp": 1}]]})");
    EXPECT_EQ(unknown->data(), nullptr);
    EXPECT_EQ(unknown->floor(), 1);
    EXPECT_EQ(unknown->items(), nullptr);
    EXPECT_THAT(badgeOf(unknown->petHeads()->at(0)), EndsWith("/1.png"));
    // The list stands in the first entry here, where it is not looked for, so there are no heads.
    EXPECT_EQ(NestPOIModel::createWithString(R"({"pets": [[{"pid": "1003"}], 1]})")->petHeads()->size(), 0);
}

TEST_F(PlacesTest, TheOtherPlacesReadTheirOwnIds) {
    // The position comes from the inner "data", 25 and not the outer 9, while "type" is read from
    // the outside.
    const auto* market =
        MarketPOIModel::createWithString(R"({"type": 1, "lat": 9, "data": {"id": 5, "lat": 25, "poi": 2102}})");
    EXPECT_EQ(std::tuple(market->latitude(), market->marketPoiType(), market->modelType()),
              std::tuple(25.0, 1, POIModelType::Market));
    EXPECT_EQ(market->id() + "|" + market->fightScene() + "|" + market->marketId(), "5|2|");

    const auto* training = PetTrainPOIModel::createWithString(R"({"id": "t1", "num": 3})");
    EXPECT_EQ(training->trainId() + " " + std::to_string(training->trainNum()), "t1 3");
    // "wid" may be a number and becomes text, as does the boss id below. The treasure's id must
    // already be text, and a 9 there reads as empty.
    EXPECT_EQ(WorkPOIModel::createWithString(R"({"wid": 2})")->placeId(), "2");
    EXPECT_EQ(WorkPOIModel::createWithString("{}")->modelType(), POIModelType::WorkPlace);

    const auto* soul = BossPOIModel::createWithString(R"({"id": 11})");
    EXPECT_EQ(soul->bossSoulId() + " " + soul->bossSoulModel()->iconName(), "11 霧之魂");
    // The place is still created for an unknown soul; only its model is null.
    EXPECT_EQ(BossPOIModel::createWithString(R"({"id": 77})")->bossSoulModel(), nullptr);

    EXPECT_EQ(TreasurePOIModel::createWithString(R"({"id": "tr9"})")->id(), "tr9");
    EXPECT_EQ(TreasurePOIModel::createWithString(R"({"id": 9})")->id(), "");
}

TEST_F(PlacesTest, ScriptsReadAndChangeThePlaces) {
    // The results run together without separators: 1 pet, cost 12, latitude 24.5, scene 1, 深夜,
    // true, price 600, true, 4 bought, 2 items, 暮影窟. goods() is counted from 0 here through at(),
    // unlike the lists that scripts receive as tables.
    EXPECT_EQ(lua<std::string>(R"(
        local pet = qm.PetPOIModel:createWithString('{"aid": 2, "poi": 2101, "group": [{"id": "a", "pid": "1003"}]}')
        pet:set_latitude(24.5)
        local mall = qm.MallPOIModel:createWithString('{"ids": {"1": 0}}')
        mall:sellGood("1")
        local nest = qm.NestPOIModel:createWithString('{"nid": 2, "floor": 1}')
        nest:set_isAttacked(true)
        nest:set_cdBuyNumber(4)
        return pet:pets():size() .. pet:energyCost() .. pet:latitude() .. pet:fightScene() .. pet:specialityTypeName()
            .. tostring(mall:isSold("1")) .. mall:goods():at(0):discountPrice() .. tostring(nest:isAttacked())
            .. nest:cdBuyNumber() .. nest:items():size() .. nest:data():name())"),
              "11224.51深夜true600true42暮影窟");
}

}  // namespace
}  // namespace Testing
