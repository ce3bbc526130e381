/*
 * Shortcuts to the signed-in player that go through UserManager at each call, so nothing is cached
 * here and a newly downloaded user shows at once. Without a user, they return null, an empty text
 * or 0.
 */
#include "game/player/CurrentUser.h"

#include "game/player/UserManager.h"
#include "game/player/UserModel.h"

namespace Quillmoor {

UserModel* currentUser() {
    return UserManager::getInstance()->user();
}

std::string currentUserId() {
    return currentUser() ? currentUser()->id() : std::string{};
}

PetBagModel* currentPetBag() {
    return currentUser() ? currentUser()->petBag() : nullptr;
}

int currentUserLevel() {
    return currentUser() ? currentUser()->exp()->level() : 0;
}

int currentVipLevel() {
    return currentUser() ? currentUser()->exp()->vip() : 0;
}

int currentReputation(int id) {
    return currentUser() ? currentUser()->getReputation(id) : 0;
}

}  // namespace Quillmoor
