// PetInfoFrameworkPanel: levelling a pet with experience items, one a tap or many while a slot is held.

#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "core/ui/UIEffect.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "screens/common/HoldRepeat.h"
#include "screens/common/ViewEffects.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/info/PetInfoUIHelper.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "screens/pets/views/JingLingShengJiPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kItemDialog = "gui/ui/dialogs/ToolInfoDialog";
constexpr const char* kAtTrainerLevel = "精靈等級不能高于訓練師等級";
constexpr const char* kNoItemsLeft = "物品不足";

// The hold spends more items a tick the longer it lasts (`HoldRepeat::batchSize`).
constexpr double kFirstTickDelay = 1.0;
constexpr double kTickInterval = 0.25;

constexpr const char* kArrowGlow = "JingLingJieMian/JianTou_Guang";
constexpr const char* kBarGlow = "JingLingJieMian/ShengJi_JinDuTiao";

constexpr const char* kRaisingSheet = "pet/shengxing.plist";
constexpr const char* kRaisingFrames = "images/Pet_ShengXing/%03d.png";
// Fractions of the panel's content size, not pixels: a 960 by 640 panel puts the effect at (240,
// 320).
constexpr Vec2 kRaisingEffectShare{0.25F, 0.5F};
constexpr float kRaisingEffectScale = 2.0F;
constexpr int kRaisingEffectZOrder = 500;
// One above the effect, so that the word is drawn over the burst and not hidden by it.
constexpr int kRaisingPictureZOrder = 501;
// The word waits hidden for this long while the effect starts; with the 0.8 seconds of showing, it
// is gone 1.0 second after the start.
constexpr double kRaisingPictureDelay = 0.2;
/// How long the word of a level-up or a star-up stays, so that it can be read.
constexpr double kRaisingPictureSeconds = 0.8;

}  // namespace

// Reads the item from the user data of the slot pressed last. Gives null when no slot was pressed
// or when its user data is not a `ToolModel`, so callers must check the result.
ToolModel* PetInfoFrameworkPanel::selectedTool() const {
    return selectedItemPanel_ ? dynamic_cast<ToolModel*>(selectedItemPanel_->userData()) : nullptr;
}

// The node that a hold is attached to and stopped on. `attachHoldToItemSlots` and `quickUpgrade`
// both ask here, because the stop has to name the same node and key as the attach.
Node* PetInfoFrameworkPanel::holdClock() {
    if (panelDiBan_) return panelDiBan_;
    return this;
}

// Gives the item slots one shared set of rules: the press spends a single item, the ticks spend
// batches, and the release reports the batches. The closures hold the panel and the slot weakly,
// so a slot's handlers neither keep the panel alive nor call into it after it is gone.
void PetInfoFrameworkPanel::attachHoldToItemSlots() {
    if (!panelJingLingShengJi_) return;
    for (Button* slot : panelJingLingShengJi_->panelsSuoXuWuPin()) {
        HoldRepeat::Handlers handlers{
            .press = [panel = Weak{this},
                      slot = Weak<Widget>{slot}] { return panel && panel->onItemSlotPressed(slot); },
            .repeat =
                [panel = Weak{this}] {
                    if (panel) panel->quickUpgrade(static_cast<float>(kTickInterval));
                },
            .release =
                [panel = Weak{this}] {
                    if (panel) panel->onItemSlotReleased();
                },
        };
        HoldRepeat::attach(slot, holdClock(), std::move(handlers), {quickUpgradeKey_, kFirstTickDelay, kTickInterval});
    }
}

// Starts a single-item upgrade and returns true, or returns false when there is no pet, when an
// earlier request is unanswered or when the experience bar still rolls. The slot is remembered
// before these checks, since `selectedTool` reads it from then on.
bool PetInfoFrameworkPanel::onItemSlotPressed(Widget* slot) {
    selectedItemPanel_ = slot;
    if (!currentPet_) return false;
    if (upgradeLocked_) {
        logLine("Locked, please wait...");
        return false;
    }
    if (PetInfoUIHelper::getInstance()->getProgressActionState()) {
        logLine("ProgressIsRunning, please wait...");
        return false;
    }
    // Taken before the request goes out. `upgrade` gives it back on its early exits and
    // `onUpgradeReply` does so on an answer; an exit that kept it would make later presses fail.
    upgradeLocked_ = true;
    upgrade(false);
    // The item of the press is sent by `upgrade` itself and stays out of this count. A press
    // followed by ticks of 2 and 3 items makes one request for 1 and, on release, another for 5.
    quickUpgradeCount_ = 0;
    return true;
}

// Reports the items of a hold in one request. The ticks have already added the experience and
// lowered the stock locally, so nothing is subtracted here. After a plain tap no tick has set
// `quickUpgraded_`, and the method ends at once.
void PetInfoFrameworkPanel::onItemSlotReleased() {
    logLine("[listener] Pet::quickUpgrade touch ENDED");
    if (!quickUpgraded_) return;
    quickUpgraded_ = false;
    const ToolModel* tool = selectedTool();
    if (!currentPet_ || !tool) return;
    currentPet_->useItemForPetUpgrade(tool->id(), quickUpgradeCount_,
                                      [panel = Weak{this}](PetModel* pet, int /*code*/, const std::string&) {
                                          if (panel) panel->onQuickUpgradeReply(pet);
                                      });
}

// Spends one item through a request and, unlike `quickUpgrade`, changes nothing locally until the
// reply. Expects the lock to be held; with no item left it opens the item's dialog instead.
void PetInfoFrameworkPanel::upgrade(bool /*flag*/) {
    const ToolModel* tool = selectedTool();
    PetModel* pet = currentPet_;
    if (!tool || !pet) {
        upgradeLocked_ = false;
        return;
    }
    const std::string itemId = tool->id();
    if (ItemManager::getInstance()->getItemCount(itemId) == 0) {
        LuaManager::getInstance()->addNodeToScene(kItemDialog, {itemId});
        upgradeLocked_ = false;
        return;
    }
    // Equal levels alone do not stop the upgrade, as the bar may still have room. With a trainer
    // at level 30, a pet at level 30 with 400 of 500 experience takes the item, and one with 500
    // of 500 is refused.
    if (pet->level() >= currentUserLevel() && pet->exp() >= pet->maxExp()) {
        Utils::Tavin2d::showMessage(kAtTrainerLevel);
        logLine("[Info] 精靈等級不能高于訓練師等級");
        upgradeLocked_ = false;
        return;
    }
    // Noted before the request, because `onUpgradeReply` can tell a level-up only by comparing the
    // level in the reply with this one.
    const int levelBefore = pet->level();
    pet->useItemForPetUpgrade(itemId, 1,
                              [panel = Weak{this}, itemId, levelBefore](PetModel* updated, int, const std::string&) {
                                  // The item was spent on the server, whether or not the screen is still open.
                                  if (updated) ItemManager::getInstance()->subItem(itemId, 1);
                                  if (panel) panel->onUpgradeReply(updated, levelBefore);
                              });
}

// Frees the lock before looking at the pet, so that a reply without one still lets the player
// press again. The effects play only if the level rose, but the pet's views and the red points are
// refreshed either way.
void PetInfoFrameworkPanel::onUpgradeReply(PetModel* pet, int levelBefore) {
    upgradeLocked_ = false;
    if (!pet) return;
    if (pet->level() > levelBefore) {
        petUpgradeSuccess(pet);
        initUpgradeEffect();
    }
    // A full bar is taken as the sign that the trainer's level holds the pet back, so the message
    // replaces the sound.
    if (pet->exp() == pet->maxExp()) {
        Utils::Tavin2d::showMessage(kAtTrainerLevel);
    } else {
        playSound(Sound::kLevelUp);
    }
    logLine("[Info] upgrade 精靈升級成功");
    changePet(pet, false, false);
    updateSingleIconInLieBiao(pet);
    if (panelDiBan_) panelDiBan_->updateDiBanRedPoint();
    updateAllPetIconRedPoint();
}

// One tick of a hold: spends a batch on the local pet and stock without waiting for the server,
// and adds it to the count that the release sends. Stops the hold when the pet or item is missing,
// the pet can take no more or the stock is empty.
void PetInfoFrameworkPanel::quickUpgrade(float /*elapsed*/) {
    quickUpgraded_ = true;
    PetModel* pet = currentPet_;
    const ToolModel* tool = selectedTool();
    if (!pet || !tool) return HoldRepeat::stop(holdClock(), quickUpgradeKey_);
    if (pet->exp() == pet->maxExp() && pet->level() == currentUserLevel()) {
        Utils::Tavin2d::showMessage(kAtTrainerLevel);
        return HoldRepeat::stop(holdClock(), quickUpgradeKey_);
    }
    const int owned = ItemManager::getInstance()->getItemCount(tool->id());
    if (owned == 0) {
        Utils::Tavin2d::showMessage(kNoItemsLeft);
        return HoldRepeat::stop(holdClock(), quickUpgradeKey_);
    }

    const int allowed = HoldRepeat::batchSize(quickUpgradeCount_, owned);
    bool levelled = false;
    int used = 0;
    while (used < allowed) {
        // `addExp` stands on the left of the `||` on purpose: the other way round, the first
        // level-up would short-circuit the rest and their experience would not be added.
        levelled = pet->addExp(tool->exp()) || levelled;
        // Counted before the check for a full bar, so that the item which fills it is paid for. If
        // 5 are allowed and the third fills the bar, `used` is 3 and the other two are kept.
        ++used;
        if (pet->exp() == pet->maxExp()) break;
    }
    quickUpgradeCount_ += used;
    // Lowered at each tick, since the next tick reads the stock again to limit its batch.
    ItemManager::getInstance()->subItem(tool->id(), used);

    if (levelled) {
        petUpgradeSuccess(pet);
        initUpgradeEffect();
    }
    if (pet->exp() == pet->maxExp()) {
        Utils::Tavin2d::showMessage(kAtTrainerLevel);
    } else {
        playSound(Sound::kLevelUp);
    }
    changePet(pet, false, false);
    updateSingleIconInLieBiao(pet);
}

// The ticks leave the red points alone; they are brought up to date here, once for the whole hold,
// even if the reply carries no pet.
void PetInfoFrameworkPanel::onQuickUpgradeReply(PetModel* pet) {
    if (panelDiBan_) panelDiBan_->updateDiBanRedPoint();
    updateAllPetIconRedPoint();
    if (pet) logLine("[pet] 快速升級成功 消耗個數：%d", quickUpgradeCount_);
}

void PetInfoFrameworkPanel::playArrowGlows(const RetainedVector<ImageView>& arrows) {
    const std::string folder = DataManager::getInstance()->getResourceInBundle(ResourceKind::Shader, kArrowGlow);
    for (ImageView* arrow : arrows) playGlow(folder, arrow);
}

// Plays one glow over the given image. A view may lack the image, in which case nothing is
// created.
void PetInfoFrameworkPanel::playGlow(const std::string& folder, Node* image) {
    if (!image) return;
    UIEffect* glow = UIEffect::create();
    glow->set_autoRelease(true);
    glow->initWithImageNode(folder, image);
    glow->playAnimation();
}

// Lights up the arrows and the experience bar of the level-up panel. Does nothing while that panel
// does not exist, so both upgrade paths can call it unchecked.
void PetInfoFrameworkPanel::petUpgradeSuccess(PetModel* /*pet*/) {
    if (!panelJingLingShengJi_) return;
    playArrowGlows(panelJingLingShengJi_->imagesJianTou());
    playGlow(DataManager::getInstance()->getResourceInBundle(ResourceKind::Shader, kBarGlow),
             panelJingLingShengJi_->effectJingYanTiao());
}

void PetInfoFrameworkPanel::initUpgradeEffect() {
    playRaisingEffect("images/pet/GetPet/LevelUp.png", "upgradeSuccess", "petUpgradeEffect", {});
}

// Plays the burst once and shows a word picture over it, both at the same point. `done` is handed
// to the burst alone; the word keeps its own time and removes itself.
void PetInfoFrameworkPanel::playRaisingEffect(const std::string& picture, const char* pictureName,
                                              const char* spriteName, std::function<void()> done) {
    const Size size = getContentSize();
    const Vec2 at{size.width * kRaisingEffectShare.x, size.height * kRaisingEffectShare.y};
    Node* sprite = ViewEffects::playOnce(this, findResource(ResourceKind::EffectFrames, kRaisingSheet), kRaisingFrames,
                                         {.position = at, .scale = kRaisingEffectScale, .zOrder = kRaisingEffectZOrder},
                                         std::move(done));
    // The burst may be null, and the word is shown regardless.
    if (sprite) sprite->setName(spriteName);

    ImageView* word = ImageView::create(findResource(ResourceKind::Layout, picture));
    word->setPosition(at);
    word->setVisible(false);
    word->setName(pictureName);
    addChild(word, kRaisingPictureZOrder);
    word->runAction(Actions::sequence({Actions::delay(kRaisingPictureDelay), Actions::show(),
                                       Actions::delay(kRaisingPictureSeconds), Actions::removeSelf()}));
}

}  // namespace Quillmoor
