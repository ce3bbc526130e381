/*
 * Fills the profile from the user's JSON object. The location name is not read directly:
 * UserManager works it out from the pid and city inside lastPosition, and the result is stored as
 * text.
 */
#include "game/player/user/UserInfoModel.h"

#include "game/player/UserManager.h"

namespace Quillmoor {

bool UserInfoModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView user{value};
    icon_ = user["icon"].text();
    signature_ = user["signature"].text();
    title_ = user["title"].text();
    sex_ = user["sex"].integer();
    registerTime_ = user["registerTime"].integer();
    lastLoginTime_ = user["lastLoginTime"].integer();
    const JsonView position = user["lastPosition"];
    locationName_ = UserManager::getLocationInfo(position["pid"].decimal(), position["city"].text());
    return true;
}

}  // namespace Quillmoor
