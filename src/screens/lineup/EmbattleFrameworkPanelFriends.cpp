// The lineup screen's panel of friends who lend a pet.

#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/tables/Resources.h"
#include "core/tables/SettingModel.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/PlayerConditions.h"
#include "game/social/friends/FriendHelpModel.h"
#include "game/social/friends/FriendManager.h"
#include "screens/lineup/EmbattleFrameworkPanel.h"
#include "screens/lineup/EmbattleFriendCardPanel.h"

namespace Quillmoor {
namespace {

constexpr SettingId kHelperLock{10045};
constexpr double kSlideSeconds = 0.3;
// Short enough that the list appears to jump to its top rather than scroll there.
constexpr double kScrollSeconds = 0.001;
// Closed and open lie 390 apart on both layouts (1061 - 671 and 973 - 583); the narrow pair is the
// same slide shifted 88 to the left.
constexpr float kClosedX = 1061;
constexpr float kOpenX = 671;
constexpr float kNarrowClosedX = 973;
constexpr float kNarrowOpenX = 583;
constexpr const char* kClosedHandle = "queue/ZhuZhanDaKaiTiao.png";
constexpr const char* kOpenHandle = "queue/ShouQiFuHao.png";

/// The first entry of the setting, when it is a user-level condition. A missing one or one of another kind opens
/// nothing.
UserLevelCondition* helperCondition() {
    const JsonView entries = SettingModel::paramsOf(kHelperLock);
    if (!entries.isArray() || entries.empty()) return nullptr;
    // The condition list is built from an array, so the first entry is wrapped in one of its own;
    // later entries of the setting are not parsed.
    Json::Value single{Json::arrayValue};
    single.append(entries[0].json());
    const ConditionList* list = ConditionList::createWithJson(single);
    if (!list || list->conditions().empty()) return nullptr;
    return dynamic_cast<UserLevelCondition*>(list->conditions().front().get());
}

}  // namespace

// Closing happens at once. The first opening downloads the helpers and continues in
// `onHelpersDownloaded`; later ones, or a mode with helpers disallowed, go straight to the level
// check.
void EmbattleFrameworkPanel::onFriendHandle() {
    if (isFriendPanelOpen_) return slideFriendPanel(false);
    // A second tap during the download would otherwise request again and append each friend's card
    // twice.
    if (isFriendRequestOut_) return;
    if (helpersAllowed_ && helpersToLoad_) {
        isFriendRequestOut_ = true;
        buttonTiaoZhan_->setTouchEnabled(false);
        // The reply can arrive after the screen is gone, hence the weak pointer.
        FriendManager::getInstance()->downloadHelpInfo(
            currentUserId(), [panel = Weak{this}](const RetainedVector<FriendHelpModel>& helpers, const std::string&) {
                if (panel) panel->onHelpersDownloaded(helpers);
            });
        return;
    }
    openFriendPanel();
}

void EmbattleFrameworkPanel::onHelpersDownloaded(const RetainedVector<FriendHelpModel>& helpers) {
    isFriendRequestOut_ = false;
    updateFriendLabel();
    for (FriendHelpModel* helper : helpers) {
        EmbattleFriendCardPanel* card = EmbattleFriendCardPanel::create();
        if (!card) continue;
        card->updateWithFriend(helper);
        card->set_positionType(PositionType::InList);
        card->set_sourceType(SourceType::Friend);
        // Friends' pets share the id index with the other tiles, and a repeated id replaces the
        // earlier entry. A card without a pet is still listed, but not indexed.
        if (card->pet()) tileIndex_[card->pet()->id()] = card;
        friendListView_->addItem(card);
        friendCards_.emplace_back(card);
        addListenerToPetPanel(card);
        card->buttonZhuZhanShangZhen()->addTouchEventListener(
            [panel = Weak{this}, card = Weak{card}](Widget*, TouchPhase phase) {
                // The button acts on touch down and takes the same path as releasing a list tile.
                // Touches during a move's animation are dropped.
                if (!panel || !card || phase != TouchPhase::Began || panel->isBusy()) return;
                if (card->positionType() == PositionType::InList) panel->onListTileReleased(card);
            });
    }
    // An empty reply counts as loaded too, so the helpers are not requested again.
    helpersToLoad_ = false;
    friendListView_->doLayout();
    friendListView_->scrollToTop(kScrollSeconds);
    buttonTiaoZhan_->setTouchEnabled(true);
    openFriendPanel();
}

void EmbattleFrameworkPanel::openFriendPanel() {
    UserLevelCondition* condition = helperCondition();
    // The level is checked on every opening, after any download. A failed condition with minimum
    // level 30 shows 好友助戰30級解鎖 and the panel stays shut.
    if (condition && condition->check()) return slideFriendPanel(true);
    const int level = condition ? condition->minLevel() : 0;
    Utils::Tavin2d::showMessage("好友助戰" + std::to_string(level) + "級解鎖");
}

void EmbattleFrameworkPanel::slideFriendPanel(bool open) {
    const bool narrow = DeviceManager::getInstance()->isNarrowScreen();
    const float closedX = narrow ? kNarrowClosedX : kClosedX;
    const float openX = narrow ? kNarrowOpenX : kOpenX;
    // Set before the slide ends, so a tap halfway reverses it.
    isFriendPanelOpen_ = open;
    buttonZhuZhan_->setNormalPicture(findResource(ResourceKind::OtherPicture, open ? kOpenHandle : kClosedHandle));
    // This also cancels the pending callback of an unfinished closing, which would show the skill
    // panel again beside the open friend panel.
    panelZhuZhan_->stopAllActions();
    if (open) {
        panelXunLianShiJiNeng_->setVisible(false);
        panelZhuZhan_->runAction(Actions::moveTo(kSlideSeconds, {openX, panelZhuZhan_->position().y}));
        return;
    }
    // The skill panel returns only once the friend panel has slid away.
    panelZhuZhan_->runAction(Actions::sequence({
        Actions::moveTo(kSlideSeconds, {closedX, panelZhuZhan_->position().y}),
        Actions::call([skills = Weak{panelXunLianShiJiNeng_.get()}] {
            if (skills) skills->setVisible(true);
        }),
    }));
}

}  // namespace Quillmoor
