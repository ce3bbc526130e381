#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

/// The first element of a reward's array.
enum class RewardType {
    None = 0,
    Reputation = 1,
    Item = 2,
    ReputationByLevel = 3,
    Pet = 6,
    PetProperty = 7,
    MainPetSpecific = 12,
    Equipment = 16,
};

enum class RewardIconType { WithCount = 1, Small = 2, Bare = 3 };

/// Something that the server grants. The server has already booked it: receiving only brings the device up to date.
class BaseReward : public BasicModel {
public:
    /// A reward of the class that the array's code names. Null for another code, and for an array that is refused.
    static BaseReward* createWithJson(const Json::Value& value);
    static BaseReward* createWithString(const std::string& text);

    bool initWithJson(const Json::Value& value) override;

    /// `target` is the pet that a property reward goes to.
    virtual void recieveReward(Object* /*target*/) {}

    RewardType rewardType() const { return rewardType_; }
    /// The code in hundreds, with the resource, the item's kind or the property.
    int detailRewardType() const { return detailRewardType_; }
    int quality() const { return look_.quality; }
    const std::string& icon() const { return look_.icon; }
    const std::string& smallIcon() const { return look_.smallIcon; }
    const std::string& chineseName() const { return look_.chineseName; }
    virtual int count() const { return count_; }
    /// What the player had of it when the reward was read.
    int totalCount() const { return totalCount_; }

    bool isItem() const { return rewardType_ == RewardType::Item || rewardType_ == RewardType::Pet; }
    bool isReputation() const {
        return rewardType_ == RewardType::Reputation || rewardType_ == RewardType::ReputationByLevel;
    }
    virtual bool isPetFragment() const { return false; }

    // Anchored at the centre; an empty node when there is nothing to show.
    virtual Node* getIconNode() { return getIconNode(RewardIconType::WithCount); }
    virtual Node* getIconNode(RewardIconType type);
    virtual Node* getSmallIconNode();

protected:
    struct Look {
        int quality = 0;
        std::string icon;
        std::string chineseName;
        std::string smallIcon;
    };

    static constexpr float kSmallScale = 0.6F;

    /// Reads the code; false when it is another.
    bool initAs(RewardType type, const Json::Value& value);
    void setDetail(int detailRewardType) { detailRewardType_ = detailRewardType; }
    void setLook(Look look) { look_ = std::move(look); }
    void setCounts(int count, int totalCount = 0) {
        count_ = count;
        totalCount_ = totalCount;
    }
    static Node* orEmpty(Node* tile);

private:
    RewardType rewardType_ = RewardType::None;
    int detailRewardType_ = 0;
    Look look_;
    int count_ = 0;
    int totalCount_ = 0;
};

}  // namespace Quillmoor
