/*
 * Turns the array of pets from the guild scripts into a foe's party; creation and later updates
 * share `updateWithJson`, so each call replaces the party as a whole.
 */
#include "game/social/bosses/UnionBosses.h"

#include "game/pets/PetManager.h"
#include "game/pets/PetModel.h"
#include "game/social/bosses/BossTables.h"

namespace Quillmoor {

bool GuildFoeModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    updateWithJson(value);
    return true;
}

void GuildFoeModel::updateWithJson(const Json::Value& value) {
    boss_ = PetManager::getInstance()->getPetListFormJson(value);
}

void UnionBossModel::set_config(UnionBossConfigModel* config) {
    config_ = config;
}

}  // namespace Quillmoor
