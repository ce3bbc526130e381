/*
 * Builds records of other players from server JSON and merges newer copies into kept ones. Parsing
 * also stamps a record with the current user's id and the present time, neither of which is read
 * from the JSON. A merge through `update` copies that time along with the name, icon and levels.
 */
#include "game/social/friends/FriendModel.h"

#include "core/services/TimeManager.h"
#include "game/player/CurrentUser.h"

namespace Quillmoor {

FriendModel* FriendModel::createContact(const Json::Value& value, ChatType chatType) {
    FriendModel* contact = createWithJson(value);
    // Parsing leaves the channel at `None`, so it is set afterwards.
    contact->set_chatType(chatType);
    return contact;
}

bool FriendModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView player{value};
    icon_ = player["icon"].text();
    level_ = player["level"].integer();
    sex_ = player["sex"].integer();
    vip_ = player["vip"].integer();
    city_ = player["city"].text();
    owner_ = currentUserId();
    sessionTime_ = saturated(TimeManager::getInstance()->now());
    isFlower_ = player["isflower"].integer();
    isBattle_ = player["isbattle"].integer();
    help_ = player["help"].integer();
    friendship_ = player["friendship"].integer();
    invited_ = player["invited"].boolean();
    // Without this key a new record keeps the default position: zeros and an empty city.
    if (player.has("lastPosition")) readPosition(player["lastPosition"]);
    return true;
}

void FriendModel::readPosition(JsonView position) {
    lng_ = position["lng"].integer();
    lat_ = position["lat"].integer();
    pid_ = position["pid"].integer();
    lasttime_ = position["time"].integer();
    lastcity_ = position["city"].text();
}

// Sex, city, owner, help, friendship and position stay as they were; a null source changes
// nothing.
void FriendModel::update(const FriendModel* other) {
    if (!other) return;
    set_id(other->id());
    set_name(other->name());
    icon_ = other->icon_;
    level_ = other->level_;
    vip_ = other->vip_;
    sessionTime_ = other->sessionTime_;
    if (chatType_ != ChatType::Private) chatType_ = other->chatType_;
}

bool FriendModel::operator==(const FriendModel& other) const {
    return id() == other.id() && level_ == other.level_ && vip_ == other.vip_ && icon_ == other.icon_;
}

}  // namespace Quillmoor
