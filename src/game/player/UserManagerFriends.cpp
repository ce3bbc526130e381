// UserManager: the contacts that are known on this device.

#include <algorithm>

#include "game/player/CurrentUser.h"
#include "game/player/UserManager.h"
#include "game/social/friends/FriendDBHelper.h"
#include "game/social/friends/FriendModel.h"

namespace Quillmoor {

void UserManager::loadFriends() {
    // The exchange records the current player as owner and yields the previous one, so the
    // contacts are dropped when the player has changed and kept when the same player loads again.
    if (std::exchange(friendsOwner_, currentUserId()) != currentUserId()) friends_.clear();
    for (BasicModel* row : FriendDBHelper{}.queryAll(0)) {
        auto* contact = static_cast<FriendModel*>(row);
        contact->set_chatType(ChatType::Private);
        // An id that is already in the map keeps its object, so pointers from getFriend stay good
        // across a reload.
        friends_.try_emplace(contact->id(), contact);
    }
}

FriendModel* UserManager::getFriend(const std::string& id) const {
    const auto found = friends_.find(id);
    return found == friends_.end() ? nullptr : found->second.get();
}

RetainedVector<FriendModel> UserManager::getFriendList(ChatType type) const {
    RetainedVector<FriendModel> list;
    for (const auto& [id, contact] : friends_) {
        if (contact->chatType() == type && id != currentUserId()) list.push_back(contact);
    }
    std::sort(list.begin(), list.end(), [](const FriendModel* first, const FriendModel* second) {
        return first->sessionTime() > second->sessionTime();
    });
    return list;
}

bool UserManager::addFriend(FriendModel* contact) {
    // The checks run from left to right: a null or known contact never reaches the database. The
    // map is filled before the insert, so a contact whose insert fails is still found by
    // getFriend.
    return contact && friends_.try_emplace(contact->id(), contact).second && FriendDBHelper{}.insert(contact);
}

bool UserManager::updateFriend(FriendModel* contact, bool persist) {
    if (!contact || contact->id().empty()) return false;
    // For a new id this is the contact itself. For a known id it is the object already held, which
    // then takes over the new values.
    FriendModel* stored = friends_.try_emplace(contact->id(), contact).first->second;
    stored->update(contact);
    return !persist || FriendDBHelper{}.update(stored);
}

void UserManager::updateSessionTime(const std::string& id, int time) {
    FriendModel* contact = getFriend(id);
    if (!contact) return;
    contact->set_sessionTime(time);
    FriendDBHelper{}.updateSessionTime(contact);
}

}  // namespace Quillmoor
