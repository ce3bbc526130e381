/*
 * Hands script-visible operations arguments that make no sense and checks that the game survives.
 * One Lua script, shared by both tests, takes a class name and an expression that builds an
 * object, then works through the operations found in the class table and returns how many calls it
 * made. Errors raised in scripts are acceptable here and are taken away at the end; what must not
 * happen is a crash or a class on which nothing was called.
 */
#include "support/GameTest.h"

namespace Testing {
namespace {

/// Calls every operation of the class that a script can see, on a new object each, with arguments that make no sense.
constexpr const char* kMisuse = R"(
    local name, make = ...
    make = loadstring("local class = ... return " .. make)
    local skipped = {retain = true, release = true, autorelease = true}
    local pet, race = qm.PetModel:create(), qm.RaceModel:create()
    local argumentLists = {
        {}, {0}, {-2147483648}, {2147483647}, {0 / 0}, {"1001"}, {"{}"}, {{}}, {pet}, {race}, {{pet}},
        {qm.SkillBookModel:create()}, {qm.ObjectVector:create()}, {qm.EventModel:create()},
        {1, 0}, {1, -1}, {99, 0 / 0}, {2147483647, 2147483647}, {pet, true}, {race, false},
        {1, 1, "1001"}, {"x", 99, true}, {race, -1, -1}, {qm.PropertyModel:create(), race, 1, 1},
    }
    local calls = 0
    for operation, call in pairs(qm[name]) do
        if type(call) == "function" and not skipped[operation] and operation:sub(1, 2) ~= "__" then
            local object = make(qm[name])
            for _, arguments in ipairs(argumentLists) do
                call(object, unpack(arguments))
                calls = calls + 1
            end
        end
    end
    return calls)";

using CarelessScriptsTest = GameTest;

// The expression is compiled into a function in which class stands for the class table. An
// operation gets one new object that goes through all 24 argument lists in turn, so whatever one
// call leaves behind meets the next; ten operations would give a count of 240. The lists include
// NaN, written 0 / 0, and both ends of the 32-bit range. Retain, release and autorelease are
// skipped because stray calls would upset the object's reference count.
TEST_F(CarelessScriptsTest, EmptyRecordsAndSenselessArgumentsCrashNothing) {
    for (const char* record :
         {"UserModel", "UserInfoModel", "UserExperienceModel", "UserWealthModel", "UserUpgradeModel", "EventModel",
          "PetModel", "PetBagModel", "PropertyModel", "RaceModel", "SimpleRaceModel", "CharacterModel",
          "PetAdvanceModel", "PetAttributeModel", "PetChipModel"}) {
        // The count must be above zero, or a class table without operations would pass unnoticed.
        EXPECT_GT(lua<int>(kMisuse, {record, "class:create()"}), 0) << record;
    }
    // These need more than a plain create: a shared instance, a pet with its level and stair at
    // the integer limits, sprites built from a model or a race, and tiles of several kinds.
    const std::pair<const char*, const char*> others[] = {
        {"PetManager", "class:getInstance()"},
        {"PetModel", R"(class:createWithString('{"pid": "1001", "level": 2147483647, "stair": -2147483648}'))"},
        {"PetSprite", "class:createWithModel(qm.PetModel:create(), true)"},
        {"PetSprite", "class:createWithRace(qm.DataManager_Lua:getRaceModel(1001), true)"},
        {"JingLingTouXiangPanel", "class:create(6)"},
        {"JingLingTouXiangPanel", "class:create(9)"},
        {"JingLingTouXiangPanel", "class:create(12)"},
    };
    for (const auto& [name, make] : others) EXPECT_GT(lua<int>(kMisuse, {name, make}), 0) << make;

    // The tile is given its data before its widget, and then greyed, on a kind not covered above.
    lua(R"(local tile = qm.JingLingTouXiangPanel:create(11)
           tile:updateWithData(qm.DataManager_Lua:getRaceModel(1001))
           tile:initWithWidget(tv.Node:create())
           tile:setGrey())");
    // Gives anything the calls left for a later frame the chance to run while the test is still
    // going.
    runFrames();
    // The errors are dropped without a check, since senseless arguments may well raise them.
    takeScriptErrors();
}

TEST_F(CarelessScriptsTest, NorDoThoseOfItemsRewardsConditionsSkillsAndEquipment) {
    // The script further down fetches equipment e1 by its id, so a player and the downloaded
    // belongings must be there first.
    signInAsAdvanced();
    downloadBelongings();
    const char* records[] = {"ItemBase",
                             "ToolModel",
                             "ItemModel",
                             "RewardList",
                             "ReputationReward",
                             "ReputationByLevelReward",
                             "ItemReward",
                             "PetReward",
                             "PetPropertyReward",
                             "MainPetSpecificReward",
                             "EquipmentReward",
                             "ConditionList",
                             "PetLevelCondition",
                             "TimeCondition",
                             "EquipmentCondition",
                             "LearnSkillCondition",
                             "ReputationFunctionCondition",
                             "ItemFunctionCondition",
                             "PetCondition",
                             "SkillBaseModel",
                             "PassiveSkillModel",
                             "SkillBookModel",
                             "SkillChipModel",
                             "UserSkillModel",
                             "UserSkillLearnModel",
                             "EquipmentChipModel",
                             "EquipmentSuitModel",
                             "DecompositionGoodsModel",
                             "ProvinceModel",
                             "AppearModel"};
    for (const char* record : records) EXPECT_GT(lua<int>(kMisuse, {record, "class:create()"}), 0) << record;
    for (const char* tile : {"WuPinTuBiaoPanel", "JiNengTuBiaoPanel", "ZhuangBeiTuBiaoPanel"})
        EXPECT_GT(lua<int>(kMisuse, {tile, "class:create(2)"}), 0) << tile;

    // Damages objects that are otherwise complete, taking the base from a skill and the equipment
    // from e1. It then questions two conditions, one of them naming 999999, and shows empty
    // skills, books, chips and equipment on their tiles.
    lua(R"lua(qm.DataManager_Lua:getSkillModel(1001001):set_base(nil)
           qm.EquipmentCache:getInstance():getById("e1"):set_equipment(nil)
           for _, condition in ipairs(qm.ConditionList:createWithString("[[1, 19, 1001, 1001000], [1, 10, 999999, 1, 0, 0, 0]]"):conditions()) do
               condition:check() condition:getQuality() condition:getIconNode()
           end
           for _, class in ipairs{qm.SkillModel, qm.SkillBookModel, qm.SkillChipModel} do
               qm.JiNengTuBiaoPanel:create(2):updateWithData(class:create())
           end
           qm.ZhuangBeiTuBiaoPanel:create(1):updateWithData(qm.EquipmentModel:create()))lua");
    EXPECT_GT(lua<int>(kMisuse, {"EquipmentModel", "class:create()"}), 0);
    // The managers come after that script, so their operations also run with its changes in place.
    for (const char* manager : {"DecompositionManager", "ItemManager", "EquipmentCache"})
        EXPECT_GT(lua<int>(kMisuse, {manager, "class:getInstance()"}), 0) << manager;
    runFrames();
    takeScriptErrors();
}

}  // namespace
}  // namespace Testing
