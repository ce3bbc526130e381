/*
 * Reads a friend's offer of help from JSON; the pet becomes a record of its own, and when it is
 * null FriendManager leaves the friend out of its list.
 */
#include "game/social/friends/FriendHelpModel.h"

#include "game/pets/PetModel.h"

namespace Quillmoor {

bool FriendHelpModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView player{value};
    bestPet_ = PetModel::createWithJson(player["bestPet"]);
    icon_ = player["icon"].text();
    level_ = player["level"].integer();
    vip_ = player["vip"].integer();
    flower_ = player["flower"].integer();
    battle_ = player["battle"].integer();
    flowerNum_ = player["flowernum"].integer();
    help_ = player["help"].integer();
    return true;
}

}  // namespace Quillmoor
