#pragma once

#include <string>

#include "game/player/user/Reputation.h"

namespace Quillmoor {

class PetBagModel;
class UserModel;

// The short way to the signed-in player. Nobody is signed in before the first "user/init" has been read, and that
// includes the time in which it is being read: a pointer is then null, a text empty and a number 0.
//
//     if (PetBagModel* bag = currentPetBag()) bag->removePet(id);

UserModel* currentUser();
std::string currentUserId();
PetBagModel* currentPetBag();
int currentUserLevel();
int currentVipLevel();
/// How much the player has of a resource, such as `Reputation::kGold`.
int currentReputation(int id);

}  // namespace Quillmoor
