#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class RewardList;

// Both read the table of random events, and each keeps its own copy of it.

/// How a random event on the map reads and looks.
class EventDataModel : public Record<EventDataModel> {
public:
    static std::string getModelCacheFileName() { return "event"; }

    bool initWithJson(const Json::Value& value) override;

    /// Its first "%s" stands for the name of the place.
    const std::string& description() const { return description_; }
    /// A path.
    const std::string& petHeadImage() const { return petHeadImage_; }

private:
    std::string description_;
    std::string petHeadImage_;
};

/// A random event with the type of place it takes, its weight and what it gives.
class RandomEventModel : public Record<RandomEventModel> {
public:
    static std::string getModelCacheFileName() { return "event"; }

    bool initWithJson(const Json::Value& value) override;

    int poi() const { return poi_; }
    const std::string& description() const { return description_; }
    int rate() const { return rate_; }
    RewardList* rewardList() const { return rewardList_; }

private:
    int poi_ = 0;
    std::string description_;
    int rate_ = 0;
    Retained<RewardList> rewardList_;
};

}  // namespace Quillmoor
