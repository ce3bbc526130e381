/*
 * Turns a reward's JSON array into an object of the class that its first element selects. The
 * subclasses build on the shared parts here: initAs checks that the code is theirs, and the icon
 * methods serve as fallbacks that log a warning and return an empty node.
 */
#include "game/player/rewards/BaseReward.h"

#include "engine/scene/Node.h"
#include "game/player/rewards/EquipmentReward.h"
#include "game/player/rewards/ItemReward.h"
#include "game/player/rewards/MainPetSpecificReward.h"
#include "game/player/rewards/PetRewards.h"
#include "game/player/rewards/ResourceRewards.h"

namespace Quillmoor {

BaseReward* BaseReward::createWithJson(const Json::Value& value) {
    switch (RewardType{JsonView{value}[0].integer()}) {
        case RewardType::Reputation: return ReputationReward::createWithJson(value);
        case RewardType::Item: return ItemReward::createWithJson(value);
        case RewardType::ReputationByLevel: return ReputationByLevelReward::createWithJson(value);
        case RewardType::Pet: return PetReward::createWithJson(value);
        case RewardType::PetProperty: return PetPropertyReward::createWithJson(value);
        case RewardType::MainPetSpecific: return MainPetSpecificReward::createWithJson(value);
        case RewardType::Equipment: return EquipmentReward::createWithJson(value);
        default: return nullptr;
    }
}

// Text that does not parse becomes a null JSON value and goes through the same switch.
BaseReward* BaseReward::createWithString(const std::string& text) {
    return createWithJson(parseJson(text).value_or(Json::Value{}));
}

bool BaseReward::initWithJson(const Json::Value& value) {
    rewardType_ = RewardType{JsonView{value}[0].integer()};
    totalCount_ = 0;
    return true;
}

// The qualified call bypasses virtual dispatch, so a subclass can use initAs inside its own
// initWithJson without calling itself again.
bool BaseReward::initAs(RewardType type, const Json::Value& value) {
    return BaseReward::initWithJson(value) && rewardType_ == type;
}

Node* BaseReward::getIconNode(RewardIconType /*type*/) {
    logLine("Warning: 不应该调用BaseReward的getIconNode");
    return Node::create();
}

Node* BaseReward::getSmallIconNode() {
    logLine("Warning: 不应该调用BaseReward的getSmallIconNode");
    return Node::create();
}

Node* BaseReward::orEmpty(Node* tile) {
    return tile ? tile : Node::create();
}

}  // namespace Quillmoor
