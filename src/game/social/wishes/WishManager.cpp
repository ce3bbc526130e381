#include "game/social/wishes/WishManager.h"

#include <algorithm>

#include "core/notifications/ObserverManager.h"
#include "core/tables/DataManager.h"

namespace Quillmoor {

bool WishManager::initWithJson(const Json::Value& value) {
    if (type_ == Reading::OwnWish) readOwnWish(value);
    if (type_ == Reading::NearFriends) readNearFriends(value);
    return true;
}

bool WishManager::initWithString(const std::string& text, Reading type) {
    const auto value = parseJson(text);
    if (!value) return false;
    type_ = type;
    return initWithJson(*value);
}

void WishManager::readOwnWish(JsonView data) {
    myWish_ = WishModel::createWithJson(data["wish"]);
}

void WishManager::readNearFriends(JsonView friends) {
    for (const JsonView entry : friends) friendWishList_.emplace_back(WishNearFriendModel::createWithJson(entry));
}

void WishManager::addMyWishRecordJson(const Json::Value& value) {
    if (!myWish_) return;
    const JsonView payload{value};
    myWish_->set_isFinish(payload["finish"].integer());
    myWish_->set_endTime(payload["endTime"].integer());
    WishRecordModel* record = WishRecordModel::createWithJson(payload["record"]);
    myWish_->addRecord(record);
    if (!record->isDonation()) myWish_->set_blessCount(saturated(std::int64_t{myWish_->blessCount()} + 1));
    ObserverManager::postMessage(kUpdateMyWish);
}

RetainedVector<WishConfigModel> WishManager::getAllMyWishModel() {
    return DataManager::getInstance()->getAll<WishConfigModel>();
}

void WishManager::initWishJson(const Json::Value& login) {
    wishBless_ = JsonView{login}["wishBless"].texts();
    wishBestow_ = JsonView{login}["wishBestow"].texts();
}

bool WishManager::isHaveBlessPlayerId(const std::string& id) const {
    return std::find(wishBless_.begin(), wishBless_.end(), id) != wishBless_.end();
}

bool WishManager::isHaveBestowPlayerId(const std::string& id) const {
    return std::find(wishBestow_.begin(), wishBestow_.end(), id) != wishBestow_.end();
}

void WishManager::clear() {
    type_ = Reading::OwnWish;
    myWish_.reset();
    friendWishList_.clear();
    wishBless_.clear();
    wishBestow_.clear();
}

}  // namespace Quillmoor
