/*
 * Binds the bottom bar's named children, fits its frame to narrow screens and switches four red
 * dots. Two of the dots are pictures of the layout that get shown or hidden, and the other two are
 * drawn on their buttons through a tagged RedDot. updateDiBanRedPoint asks the signed-in user and
 * the item manager what is ready, using the pointers that initComponents has filled.
 */
#include "screens/pets/panels/PetInfoDiBanPanel.h"

#include "core/services/DeviceManager.h"
#include "core/tables/UIInfoModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/items/ItemManager.h"
#include "screens/common/RedDot.h"

namespace Quillmoor {
namespace {

constexpr FeatureId kShengJi{502};
constexpr FeatureId kJinJie{503};
constexpr FeatureId kJinHua{504};
constexpr FeatureId kHeCheng{505};

constexpr Vec2 kRedPointPlace{127, 50};
constexpr int kRedPointZOrder = 10;
constexpr RedDot kShengJiRedPoint{PetInfoDiBanPanel::kShengJiRedPointTag, kRedPointPlace, kRedPointZOrder};
constexpr RedDot kJinJieRedPoint{PetInfoDiBanPanel::kJinJieRedPointTag, kRedPointPlace, kRedPointZOrder};

// The narrow screens' fit of the bar's frame.
constexpr const char* kFrame = "Image_17_0";
constexpr float kNarrowFrameScale = 0.95F;
constexpr Vec2 kNarrowFrameShift{25, 3};

// A locked feature leaves the dot as it stands instead of hiding it: with 504 locked, even a call
// with true changes nothing.
void showIfOpen(FeatureId feature, Node* dot, bool visible) {
    if (dot && UIInfoModel::isUnlocked(feature)) dot->setVisible(visible);
}

}  // namespace

void PetInfoDiBanPanel::initComponents() {
    buttonXiangXiXinXi_ = child<Button>("Button_XiangXiXinXi");
    buttonJinJie_ = child<Button>("Button_JinJie");
    buttonJinHua_ = child<Button>("Button_JinHua");
    buttonShengJi_ = child<Button>("Button_ShengJi");
    buttonHeCheng_ = child<Button>("Button_HeCheng");
    buttonFanHui_ = child<Button>("Button_FanHui");
    nodeMianBan_ = child<Widget>("Node_MianBan");
    imageDiZuo_ = child<ImageView>("Image_DiZuo");
    imageDiZuoJinHuaLeft_ = child<ImageView>("Image_DiZuo_JinHua_Left");
    imageDiZuoJinHuaRight_ = child<ImageView>("Image_DiZuo_JinHua_Right");
    imageJinHuaRedPoint_ = child<ImageView>("Image_JinHuaRedPoint");
    imageHeChengRedPoint_ = child<ImageView>("Image_HeChengRedPoint");
    // Both pictures must start hidden, because showIfOpen never touches the dot of a locked
    // feature.
    imageJinHuaRedPoint_->setVisible(false);
    imageHeChengRedPoint_->setVisible(false);

    Node* frame = root() ? root()->find(kFrame) : nullptr;
    if (frame && DeviceManager::getInstance()->isNarrowScreen()) {
        // The scale is absolute but the shift adds to the current position, so a second run on the
        // same tree would move the frame by 50 in x, not 25.
        frame->setScale(kNarrowFrameScale);
        frame->moveBy(kNarrowFrameShift);
    }
}

void PetInfoDiBanPanel::setJinHuaRedPointVisible(bool visible) {
    showIfOpen(kJinHua, imageJinHuaRedPoint_, visible);
}

void PetInfoDiBanPanel::setHeChengRedPointVisible(bool visible) {
    showIfOpen(kHeCheng, imageHeChengRedPoint_, visible);
}

void PetInfoDiBanPanel::updateDiBanRedPoint() {
    // Nobody signed in has nothing ready.
    const UserModel* user = currentUser();
    // These two dots don't pass through showIfOpen, so they need their own unlock test.
    if (UIInfoModel::isUnlocked(kShengJi)) kShengJiRedPoint.show(buttonShengJi_, user && user->canPetUpgrade());
    if (UIInfoModel::isUnlocked(kJinJie)) kJinJieRedPoint.show(buttonJinJie_, user && user->canPetAdvance());
    setJinHuaRedPointVisible(user && user->canPetEvolution());
    setHeChengRedPointVisible(ItemManager::getInstance()->canCompositePetChipCount() > 0);
}

}  // namespace Quillmoor
