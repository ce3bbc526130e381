#include "game/social/wishes/WishModels.h"

#include "game/player/rewards/RewardList.h"
#include "game/social/friends/FriendModel.h"

namespace Quillmoor {

bool WishConfigModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    good_ = RewardList::createWithJson(row["item"]);
    goodName_ = row["itemname"].text();
    type_ = row["class"].integer();
    time_ = row["time"].integer();
    blesslimit_ = row["blesslimit"].integer();
    return true;
}

bool WishRecordModel::initWithJson(const Json::Value& value) {
    const JsonView record{value};
    type_ = record[0].integer();
    friendInfo_ = FriendModel::createWithJson(record[1]);
    message_ = record[2].text();
    cost_ = isDonation() ? record[3].integer() : 0;
    time_ = record[isDonation() ? 4 : 3].integer();
    return true;
}

void WishRecordModel::set_friendInfo(FriendModel* info) {
    friendInfo_ = info;
}

bool WishModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView wish{value};
    word_ = wish["words"].text();
    itemId_ = wish["itemId"].text();
    blessCount_ = wish["blessCount"].integer();
    startTime_ = wish["startTime"].integer();
    endTime_ = wish["endTime"].integer();
    isFinish_ = wish["finish"].integer();
    for (const JsonView record : wish["records"]) addRecord(WishRecordModel::createWithJson(record));
    return true;
}

void WishModel::addRecord(WishRecordModel* record) {
    if (record->isDonation()) {
        donateRecord_ = record;
    } else {
        blessRecords_.emplace_back(record);
    }
}

bool WishNearFriendModel::initWithJson(const Json::Value& value) {
    const JsonView entry{value};
    if (!entry["wish"].isNull()) wishInfo_ = WishModel::createWithJson(entry["wish"]);
    if (entry.has("user")) friendInfo_ = FriendModel::createWithJson(entry["user"]);
    return true;
}

void WishNearFriendModel::set_friendInfo(FriendModel* info) {
    friendInfo_ = info;
}

}  // namespace Quillmoor
