/*
 * Holds reward lists keyed by species and settles on one only when it is first needed, by the main
 * pet the player has at that moment. Receiving and drawing both go through getReward, and the tile
 * shown is that of the first reward in the chosen list.
 */
#include "game/player/rewards/MainPetSpecificReward.h"

#include "engine/scene/Node.h"
#include "game/Tiles.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {
namespace {

constexpr int kDetailType = 1201;

}  // namespace

bool MainPetSpecificReward::initWithJson(const Json::Value& value) {
    if (!initAs(RewardType::MainPetSpecific, value)) return false;
    const JsonView entry{value};
    listsByRace_ = entry[1].json();
    setDetail(kDetailType);
    return true;
}

RewardList* MainPetSpecificReward::getReward() {
    const UserModel* user = currentUser();
    // A chosen list is final, even if the main pet changes later. While there is no user or no
    // matching list, nothing is stored and the next call tries again.
    if (rewards_ || !user) return rewards_;
    const JsonView list = JsonView{listsByRace_}[user->mainPetId()];
    if (list.exists()) rewards_ = RewardList::createWithJson(list);
    return rewards_;
}

BaseReward* MainPetSpecificReward::firstReward() {
    // getReward has to run first, since it fills rewards_. An empty list gives null, and the
    // callers then draw an empty node.
    return getReward() && !rewards_->rewards().empty() ? rewards_->rewards().front().get() : nullptr;
}

void MainPetSpecificReward::recieveReward(Object* /*target*/) {
    if (getReward()) rewards_->recieveRewards();
}

Node* MainPetSpecificReward::getIconNode() {
    return firstReward() ? firstReward()->getIconNode() : Node::create();
}

Node* MainPetSpecificReward::getIconNode(RewardIconType type) {
    return firstReward() ? firstReward()->getIconNode(type) : Node::create();
}

Node* MainPetSpecificReward::getSmallIconNode() {
    return scaledTile(getIconNode(), kSmallScale);
}

}  // namespace Quillmoor
