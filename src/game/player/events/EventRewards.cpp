/*
 * Grants rewards to the signed-in player, either directly from JSON or from the text waiting in a
 * preference, which is also pushed to Lua for a dialog.
 */
#include "game/player/events/EventManager.h"

#include "core/config/ShenHeManager.h"
#include "core/script/LuaManager.h"
#include "core/storage/UserPreferences.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "game/player/CurrentUser.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {

namespace {

constexpr int kLevelUpDialogZOrder = 2000;

}  // namespace

void EventManager::receiveRewards(JsonView rewards) {
    if (!currentUser()) return;
    if (RewardList* list = RewardList::createWithJson(rewards)) list->recieveRewards(nullptr);
}

bool EventManager::checkUserUpgrade() {
    // These checks come before the setting is read, so waiting rewards stay stored for a later
    // call.
    if (ShenHeManager::getInstance()->isShenHe() || !currentUser()) return false;
    auto* preferences = UserPreferences::getInstance();
    const std::string pending = preferences->getString(kPendingRewardsKey);
    if (pending.empty()) return false;
    preferences->setString(kPendingRewardsKey, "");

    RewardList* rewards = RewardList::createWithString(pending);
    rewards->recieveRewards(nullptr);
    LuaManager::getInstance()->pushObject("User_Upgrade_Rewards", rewards);
    Node* dialog = LuaManager::getInstance()->loadNodeFromFile("gui.ui.dialogs.UserUpgradeDialog.lua");
    Node* scene = Stage::getInstance()->runningScene();
    // Without a dialog or a running scene nothing is shown, yet the rewards have been received and
    // the result is still true.
    if (dialog && scene) scene->addChild(dialog, kLevelUpDialogZOrder);
    return true;
}

}  // namespace Quillmoor
