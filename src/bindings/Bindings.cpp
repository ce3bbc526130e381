/*
 * Builds one script module named "qm" and passes that same object through the area binders in
 * turn, so they add to it cumulatively.
 */
#include "bindings/Bindings.h"

#include "bindings/Areas.h"

namespace Quillmoor {

void register_all_quillmoor() {
    Module qm{"qm"};
    bindScriptBridge(qm);
    bindScreenBases(qm);
    // Registers SettingModel and BasicModel early: bindConditions later extends SettingModel, and
    // bindDaily names BasicModel as the base of DailyStageModel.
    bindConfiguration(qm);
    bindContainers(qm);
    bindServices(qm);
    bindLoading(qm);
    bindNet(qm);
    bindUpdates(qm);
    bindUser(qm);
    bindFightScene(qm);
    bindTiles(qm);
    bindItems(qm);
    bindConditions(qm);
    bindPets(qm);
    bindPetTables(qm);
    bindPetViews(qm);
    bindPetScreens(qm);
    bindSkills(qm);
    bindSkillScreens(qm);
    bindBattleRules(qm);
    bindLineups(qm);
    bindEquipment(qm);
    bindEquipmentScreens(qm);
    bindMapTables(qm);
    bindPlaces(qm);
    bindMap(qm);
    bindMissions(qm);
    bindGuide(qm);
    bindFriends(qm);
    bindChat(qm);
    bindMail(qm);
    bindWishes(qm);
    bindLotteries(qm);
    bindShops(qm);
    bindAchievements(qm);
    bindDaily(qm);
    bindVip(qm);
    bindArena(qm);
    bindBosses(qm);
    bindApp(qm);
}

}  // namespace Quillmoor
