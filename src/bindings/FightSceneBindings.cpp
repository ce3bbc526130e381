/*
 * Registers FightScene_Lua with three class-level functions and no instance methods, so callers
 * use it without holding an object.
 */
#include "bindings/Areas.h"
#include "game/battle/FightConfigModel.h"
#include "screens/battle/FightScene.h"

namespace Quillmoor {

void bindFightScene(Module& qm) {
    qm.add<FightScene_Lua>("FightScene_Lua")
        .function("createScene", &FightScene_Lua::createScene, nullptr)
        .function("start", &FightScene_Lua::start)
        .function("config", &FightScene_Lua::config);
}

}  // namespace Quillmoor
