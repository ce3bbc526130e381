/*
 * Registers the wish manager and four record classes with a module, pairing each exposed name with
 * the C++ member that serves it. `bindWishes` is the entry point: it binds the manager through a
 * file-local helper, then the records in turn. No wish logic runs here, since the calls only hand
 * over names and member pointers. The quoted names stand apart from the C++ ones, so renaming a
 * member leaves its exposed name as it was.
 */
#include "bindings/Tables.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/wishes/WishManager.h"

namespace Quillmoor {
namespace {

void bindWishManager(Module& qm) {
    // `getAllMyWishModel` is the one entry added with `function`; the other calls use `method`,
    // and `type` is a getter and setter pair.
    qm.add<WishManager>("WishManager")
        .singleton()
        .method("clear", &WishManager::clear)
        .function("getAllMyWishModel", &WishManager::getAllMyWishModel)
        .property("type", &WishManager::type, &WishManager::set_type)
        .method("initWithJson", &WishManager::initWithJson)
        .method("initWithString", &WishManager::initWithString)
        .method("myWish", &WishManager::myWish)
        .method("deleteWish", &WishManager::deleteWish)
        .method("addMyWishRecordJson", &WishManager::addMyWishRecordJson)
        .method("friendWishList", &WishManager::friendWishList)
        .method("initWishJson", &WishManager::initWishJson)
        .method("wishBless", &WishManager::wishBless)
        .method("wishBestow", &WishManager::wishBestow)
        .method("blessPlayerCount", &WishManager::blessPlayerCount)
        .method("isHaveBlessPlayerId", &WishManager::isHaveBlessPlayerId)
        .method("isHaveBestowPlayerId", &WishManager::isHaveBestowPlayerId)
        .method("pushBlessPlayerId", &WishManager::pushBlessPlayerId)
        .method("pushBestowPlayerId", &WishManager::pushBestowPlayerId);
}

}  // namespace

void bindWishes(Module& qm) {
    bindWishManager(qm);

    // Every entry is a method with no setter beside it, unlike `WishModel`, whose entries each
    // take a getter and a setter.
    addRecord<WishConfigModel>(qm, "WishConfigModel")
        .method("good", &WishConfigModel::good)
        .method("goodName", &WishConfigModel::goodName)
        .method("type", &WishConfigModel::type)
        .method("time", &WishConfigModel::time)
        .method("blesslimit", &WishConfigModel::blesslimit);
    // Only this record class gets a table getter; the three below are registered as classes alone.
    addTableGetter<WishConfigModel>(qm, "getWishConfigModel");

    // `type` and `friendInfo` can be assigned, while `message`, `cost` and `time` have no setter
    // in this list.
    addRecord<WishRecordModel>(qm, "WishRecordModel")
        .property("type", &WishRecordModel::type, &WishRecordModel::set_type)
        .property("friendInfo", &WishRecordModel::friendInfo, &WishRecordModel::set_friendInfo)
        .method("message", &WishRecordModel::message)
        .method("cost", &WishRecordModel::cost)
        .method("time", &WishRecordModel::time);

    // Writes go through the `set_` members, so whatever those do on a change also happens for
    // assignments made through these names.
    addRecord<WishModel>(qm, "WishModel")
        .property("word", &WishModel::word, &WishModel::set_word)
        .property("itemId", &WishModel::itemId, &WishModel::set_itemId)
        .property("blessCount", &WishModel::blessCount, &WishModel::set_blessCount)
        .property("startTime", &WishModel::startTime, &WishModel::set_startTime)
        .property("endTime", &WishModel::endTime, &WishModel::set_endTime)
        .property("isFinish", &WishModel::isFinish, &WishModel::set_isFinish)
        .property("donateRecord", &WishModel::donateRecord, &WishModel::set_donateRecord)
        .property("blessRecords", &WishModel::blessRecords, &WishModel::set_blessRecords);

    addRecord<WishNearFriendModel>(qm, "WishNearFriendModel")
        .property("wishInfo", &WishNearFriendModel::wishInfo, &WishNearFriendModel::set_wishInfo)
        .property("friendInfo", &WishNearFriendModel::friendInfo, &WishNearFriendModel::set_friendInfo);
}

}  // namespace Quillmoor
