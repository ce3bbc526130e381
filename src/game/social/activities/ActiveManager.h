#pragma once

#include "core/containers/ObjectVector.h"
#include "game/social/activities/ActiveModels.h"

namespace Quillmoor {

/// Today's daily activities, the activity points that they have given and the gifts that those unlock.
/// The server counts; the login object and the event of progress bring its figures.
class ActiveManager : public Object, public Singleton<ActiveManager> {
public:
    /// Empty lists and no points.
    void init();

    /// Of `ActiveModel`.
    ObjectVector* activeInfo() const { return activeInfo_; }
    /// Of `ActiveGiftModel`, by id.
    ObjectVector* activeGiftInfo() const { return activeGiftInfo_; }
    int activePoint() const { return activePoint_; }
    void set_activePoint(int points) { activePoint_ = points; }

    /// Reads the tables afresh and applies today's state from the "login" object.
    void initWithJson(const Json::Value& login);
    /// Null when there is no such activity.
    ActiveModel* getById(const std::string& id) const;
    /// What is still to be done first, by id; then the finished ones.
    ObjectVector* getSortedActiveInfo();
    bool isActiveGiftReceivable() const;

    /// The server's event: {"activePoint", "active": {activity: times}}.
    void updateProgress(JsonView params);

private:
    void readTimes(JsonView timesByActivity) const;
    void markReceivedGifts(JsonView giftIds) const;

    Retained<ObjectVector> activeInfo_;
    Retained<ObjectVector> activeGiftInfo_;
    int activePoint_ = 0;
};

/// The configured events of limited time. The scripts order and filter them.
class ActiveTimeLimitManager : public Object, public Singleton<ActiveTimeLimitManager> {
public:
    static RetainedVector<ActiveTimeModel> getAllActiveModel();
};

}  // namespace Quillmoor
