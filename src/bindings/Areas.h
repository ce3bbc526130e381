/*
 * Gives the binding files their common vocabulary: short names for Module and overload, the
 * addRecord helper, and the declarations of the functions that fill the module. A new area needs a
 * declaration here, a definition in its own file and a call from Bindings.cpp.
 */
#pragma once

#include "core/records/BasicModel.h"
#include "engine/script/Module.h"

namespace Quillmoor {

using Script::Module;
using Script::overload;

/// Adds a record class with its three factories and the name of its configuration file.
template <class T, class Base = BasicModel>
Script::Class<T> addRecord(Module& qm, const char* name) {
    // T needs an accessible getModelCacheFileName, its own or inherited, or the call does not
    // compile. The class object is returned so that callers can go on chaining, as in
    // addRecord<AchievementModel>(qm, "AchievementModel").property(...).
    return qm.add<T, Base>(name).record().function("getModelCacheFileName", &T::getModelCacheFileName);
}

// The areas of the module `qm`, one a file. Bindings.cpp calls each.
void bindScriptBridge(Module& qm);
void bindScreenBases(Module& qm);
void bindConfiguration(Module& qm);
void bindContainers(Module& qm);
void bindServices(Module& qm);
void bindLoading(Module& qm);
void bindNet(Module& qm);
void bindUpdates(Module& qm);
void bindUser(Module& qm);
void bindFightScene(Module& qm);
void bindTiles(Module& qm);
void bindItems(Module& qm);
void bindConditions(Module& qm);
void bindPets(Module& qm);
void bindPetTables(Module& qm);
void bindPetViews(Module& qm);
void bindPetScreens(Module& qm);
void bindSkills(Module& qm);
void bindSkillScreens(Module& qm);
void bindBattleRules(Module& qm);
void bindLineups(Module& qm);
void bindEquipment(Module& qm);
void bindEquipmentScreens(Module& qm);
void bindMapTables(Module& qm);
void bindPlaces(Module& qm);
void bindMap(Module& qm);
void bindMissions(Module& qm);
void bindGuide(Module& qm);
void bindFriends(Module& qm);
void bindChat(Module& qm);
void bindMail(Module& qm);
void bindWishes(Module& qm);
void bindLotteries(Module& qm);
void bindShops(Module& qm);
// Also covers activities and novice missions, which have no area of their own.
void bindAchievements(Module& qm);
void bindDaily(Module& qm);
void bindVip(Module& qm);
void bindArena(Module& qm);
void bindBosses(Module& qm);
void bindApp(Module& qm);

}  // namespace Quillmoor
