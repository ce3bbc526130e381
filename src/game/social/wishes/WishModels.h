#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class FriendModel;
class RewardList;

/// Something that can be wished for.
class WishConfigModel : public Record<WishConfigModel> {
public:
    static std::string getModelCacheFileName() { return "wish"; }

    bool initWithJson(const Json::Value& value) override;

    RewardList* good() const { return good_; }
    const std::string& goodName() const { return goodName_; }
    int type() const { return type_; }
    int time() const { return time_; }
    int blesslimit() const { return blesslimit_; }

private:
    Retained<RewardList> good_;
    std::string goodName_;
    int type_ = 0;
    int time_ = 0;
    int blesslimit_ = 0;
};

/// A friend's answer to a wish: the donation [1, friend, message, cost, time] or a blessing [type, friend, message,
/// time].
class WishRecordModel : public Record<WishRecordModel> {
public:
    static constexpr int kDonation = 1;

    bool initWithJson(const Json::Value& value) override;

    int type() const { return type_; }
    void set_type(int type) { type_ = type; }
    bool isDonation() const { return type_ == kDonation; }
    FriendModel* friendInfo() const { return friendInfo_; }
    void set_friendInfo(FriendModel* info);
    const std::string& message() const { return message_; }
    int cost() const { return cost_; }
    int time() const { return time_; }

private:
    int type_ = 0;
    Retained<FriendModel> friendInfo_;
    std::string message_;
    int cost_ = 0;
    int time_ = 0;
};

/// A player's wish, with the answers that it has had.
class WishModel : public Record<WishModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& word() const { return word_; }
    void set_word(std::string word) { word_ = std::move(word); }
    const std::string& itemId() const { return itemId_; }
    void set_itemId(std::string id) { itemId_ = std::move(id); }
    int blessCount() const { return blessCount_; }
    void set_blessCount(int count) { blessCount_ = count; }
    int startTime() const { return startTime_; }
    void set_startTime(int time) { startTime_ = time; }
    int endTime() const { return endTime_; }
    void set_endTime(int time) { endTime_ = time; }
    int isFinish() const { return isFinish_; }
    void set_isFinish(int flag) { isFinish_ = flag; }

    /// Null until someone has donated.
    WishRecordModel* donateRecord() const { return donateRecord_; }
    void set_donateRecord(WishRecordModel* record) { donateRecord_ = record; }
    const RetainedVector<WishRecordModel>& blessRecords() const { return blessRecords_; }
    void set_blessRecords(RetainedVector<WishRecordModel> records) { blessRecords_ = std::move(records); }
    /// A donation takes the place of the last. `blessCount` is left as it is.
    void addRecord(WishRecordModel* record);

private:
    std::string word_;
    std::string itemId_;
    int blessCount_ = 0;
    int startTime_ = 0;
    int endTime_ = 0;
    int isFinish_ = 0;
    Retained<WishRecordModel> donateRecord_;
    RetainedVector<WishRecordModel> blessRecords_;
};

/// A friend nearby and that friend's wish. Either may be null.
class WishNearFriendModel : public Record<WishNearFriendModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    WishModel* wishInfo() const { return wishInfo_; }
    void set_wishInfo(WishModel* wish) { wishInfo_ = wish; }
    FriendModel* friendInfo() const { return friendInfo_; }
    void set_friendInfo(FriendModel* info);

private:
    Retained<WishModel> wishInfo_;
    Retained<FriendModel> friendInfo_;
};

}  // namespace Quillmoor
