/*
 * Shows a pet beside its next level and offers the items that raise it, one per button.
 * initComponents binds the numbered widgets once; each updateViewWithPet then hides every slot and
 * lets offerItem turn on those it fills. A button carries its tool as a raw pointer, so
 * offeredTools_ is rebuilt along with the buttons. Hiding for review comes last in both, because
 * filling a slot makes its plate visible again.
 */
#include "screens/pets/views/JingLingShengJiPanel.h"

#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/TileTypes.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "screens/common/ViewEffects.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/pets/info/PetInfoUIHelper.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "sprite_levelUp.json";
constexpr const char* kItemButtonPrefix = "Button_SuoXuWuPin_";
constexpr const char* kItemExpPrefix = "BitmapLabel_WuPinJingYan_";
constexpr const char* kItemPlatePrefix = "Image_WuPinJingYan_";
constexpr const char* kArrowPrefix = "Image_ShengJiJianTou_";

constexpr const char* kTipText = "長按快速升級";
constexpr float kTipSize = 20;
constexpr int kTipZOrder = 10;
constexpr double kGuideDelay = 0.5;
constexpr const char* kGuideKey = "guide39011";

/// The item's tile fills the lower part of its button, and shows how many the player has.
constexpr float kItemScale = 0.8F;

/// What review mode hides besides the items' plates: the level captions and the experience caption.
constexpr std::array kReviewHidden{"BitmapLabel_19", "BitmapLabel_19_0", "Image_51"};

std::string numbered(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

bool isInReview() {
    return ShenHeManager::getInstance()->isShenHe();
}

}  // namespace

bool JingLingShengJiPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void JingLingShengJiPanel::initComponents() {
    bindItemSlots();
    imageJingYanTiao_ = child<ImageView>("Image_JingYanTiaoBeiJing");
    effectJingYanTiao_ = child<ImageView>("Effect_JingYanTiao");
    effectJingYanTiao_->setVisible(false);
    replaceTip();

    // Refreshes post no kGuideRefreshed until the screen switches this on.
    guideFollows_ = false;
    scheduleOnce(kGuideKey, kGuideDelay, [] { ObserverManager::postMessage(kGuideBuilt); });
    if (isInReview()) hideForReview();
}

void JingLingShengJiPanel::bindItemSlots() {
    // The three lists grow in step, so one slot number finds the button, its label and its plate.
    for (int slot = 0; slot < kItemSlots; ++slot) {
        panelsSuoXuWuPin_.emplace_back(child<Button>(numbered(kItemButtonPrefix, slot)));
        fontsWuPinJingYan_.emplace_back(child<TextWidget>(numbered(kItemExpPrefix, slot)));
        imagesWuPinJingYan_.emplace_back(child<ImageView>(numbered(kItemPlatePrefix, slot)));
    }
    hideItemSlots();
    for (int index = 0;; ++index) {
        auto* arrow = root()->find<ImageView>(numbered(kArrowPrefix, index));
        if (!arrow) break;
        imagesJianTou_.emplace_back(arrow);
    }
}

/// The layout's tip makes way for one in the screen's own font.
void JingLingShengJiPanel::replaceTip() {
    Widget* tip = child("Label_Tip");
    tip->setVisible(false);
    Text* label = Text::create(kTipText, Config::Font::fzzy, kTipSize);
    label->setColor(Colors::Black);
    label->setPosition(tip->position());
    // The label joins the old tip's parent because the copied position only holds in that parent's
    // space.
    if (Node* holder = tip->parent()) holder->addChild(label, kTipZOrder);
}

void JingLingShengJiPanel::hideItemSlots() {
    for (int slot = 0; slot < kItemSlots; ++slot) {
        panelsSuoXuWuPin_[slot]->setVisible(false);
        fontsWuPinJingYan_[slot]->setVisible(false);
        imagesWuPinJingYan_[slot]->setVisible(false);
    }
}

void JingLingShengJiPanel::hideForReview() {
    for (const char* name : kReviewHidden) {
        // A name that the layout does not have is passed over.
        if (Node* part = root()->find(name)) part->setVisible(false);
    }
    for (ImageView* plate : imagesWuPinJingYan_) plate->setVisible(false);
}

void JingLingShengJiPanel::updateViewWithPet(PetModel* pet, bool /*flag*/) {
    if (!pet) return;
    PetModel* preview = pet->getNextLevelPet();
    // Without a next level the pet is shown against itself, and the block below offers no items.
    PetInfoUIHelper::getInstance()->updateViewWithTwoPet(this, pet, preview ? preview : pet, PetInfoScene::LevelUp);

    // The new pet may offer fewer items than the last: after four and then two, slots 2 and 3 must
    // not keep showing the old ones.
    hideItemSlots();
    offeredTools_.clear();
    if (preview) {
        int slot = 0;
        for (ToolModel* tool : pet->getUpgradeCondition()) {
            // Tools beyond the last slot are dropped: of five, the first four are offered.
            if (slot == kItemSlots) break;
            offerItem(slot++, tool);
        }
    }
    // Posted after the slots are filled, so a listener finds the buttons as they now stand.
    if (guideFollows_) ObserverManager::postMessage(kGuideRefreshed);
    if (isInReview()) hideForReview();
}

void JingLingShengJiPanel::offerItem(int slot, ToolModel* tool) {
    Button* button = panelsSuoXuWuPin_[slot];
    // Buttons are reused from refresh to refresh, and without this the icons would pile up.
    button->removeAllChildren();
    if (Node* icon = tool->getIconNode(static_cast<int>(WuPinTuBiaoType::Owned))) {
        icon->setAnchorPoint({0, 0});
        icon->setPosition({0, 0});
        icon->setScale(kItemScale);
        // The button takes the touch: the screen spends the item on it.
        if (auto* tile = dynamic_cast<Widget*>(icon)) tile->setTouchEnabled(false);
        if (auto* tile = dynamic_cast<WuPinTuBiaoPanel*>(icon)) {
            // An item that the player has none of is still offered, but under the mask.
            tile->setMaskVisible(ItemManager::getInstance()->getItemCount(tool->id()) == 0);
        }
        button->addChild(icon);
    }
    // Reached with or without an icon: a tool that has no picture still gets its button, its
    // experience value and its user data.
    button->setVisible(true);
    fontsWuPinJingYan_[slot]->setText(std::to_string(tool->exp()));
    fontsWuPinJingYan_[slot]->setVisible(true);
    imagesWuPinJingYan_[slot]->setVisible(true);
    button->setUserData(tool);
    offeredTools_.emplace_back(tool);
}

void JingLingShengJiPanel::playJumpAction() {
    ViewEffects::hop(root()->find("Image_ShuXingXinXi"));
}

}  // namespace Quillmoor
