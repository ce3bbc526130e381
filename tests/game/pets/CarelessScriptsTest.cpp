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

TEST_F(CarelessScriptsTest, EmptyRecordsAndSenselessArgumentsCrashNothing) {
    for (const char* record :
         {"UserModel", "UserInfoModel", "UserExperienceModel", "UserWealthModel", "UserUpgradeModel", "EventModel",
          "PetModel", "PetBagModel", "PropertyModel", "RaceModel", "SimpleRaceModel", "CharacterModel",
          "PetAdvanceModel", "PetAttributeModel", "PetChipModel"}) {
        EXPECT_GT(lua<int>(kMisuse, {record, "class:create()"}), 0) << record;
    }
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

    lua(R"(local tile = qm.JingLingTouXiangPanel:create(11)
           tile:updateWithData(qm.DataManager_Lua:getRaceModel(1001))
           tile:initWithWidget(tv.Node:create())
           tile:setGrey())");
    runFrames();
    takeScriptErrors();
}

}  // namespace
}  // namespace Testing
