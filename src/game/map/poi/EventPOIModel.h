#pragma once

#include "game/map/poi/BasicPOIModel.h"

namespace Quillmoor {

class RewardList;

/// A random event: a text about the place, a picture and what it gives.
class EventPOIModel : public Record<EventPOIModel, BasicPOIModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// The event's text with the place's name in it; empty when the event has no row.
    const std::string& description() const { return description_; }
    RewardList* rewards() const { return rewards_; }
    /// A path; empty when the event has no row.
    const std::string& petHeadImage() const { return petHeadImage_; }

    /// The downloaded text with the name for its first "%s" and "%" for each "%%". It is no format: anything else
    /// stays as it is.
    static std::string describe(const std::string& text, const std::string& placeName);

private:
    std::string description_;
    Retained<RewardList> rewards_;
    std::string petHeadImage_;
};

}  // namespace Quillmoor
