/*
 * Shows a piece of equipment, a bare template or a counted item on one layout. `initComponents`
 * binds the children, adds the stair badge and hides the extras, after which a fill method brings
 * back what it needs. The fill methods share `showPictures`, which also stores the template id
 * that a tap hands to the info dialog. A real piece is kept besides, so that the dialog can get at
 * the piece itself.
 */
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"

#include "core/script/LuaManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/QualityPictures.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentTemplateModel.h"

namespace Quillmoor {
namespace {

std::string stairPicture(int stair) {
    // Stair 3 gives "equipment/New/3.png".
    return findResource(ResourceKind::OtherPicture, formatText("equipment/New/%d.png", stair));
}

}  // namespace

bool ZhuangBeiTuBiaoPanel::init(Type type) {
    // Stored first because `initComponents` reads it to decide on the level label.
    type_ = type;
    return initWithJson(findResource(ResourceKind::Layout, "TongYong_ZhuangBeiTuBiao.json"));
}

void ZhuangBeiTuBiaoPanel::initComponents() {
    if (!root()) return;
    parts_.bind(*root());
    parts_.imageDengJiDi = root()->find<ImageView>("Image_DengJiDi");
    parts_.labelDengJi = root()->find<Text>("Label_DengJi");
    parts_.textXingJi = root()->find<TextWidget>("AtlasLabel_XingJi");
    outline(parts_.labelDengJi);
    // The order matters: the badge must exist before `setPureMode` can hide it, and the level
    // comes after, since `setPureMode` hides that too.
    addStairBadge();
    setPureMode();
    show(type_ == Type::WithLevel, {parts_.labelDengJi, parts_.imageDengJiDi});
    onTap([tile = Weak{this}] {
        if (tile) tile->describe();
    });
    setSelected(false);
}

void ZhuangBeiTuBiaoPanel::addStairBadge() {
    // The badge is a child of the frame, so without a frame there is none. Picture 1 only fills it
    // until a stair is known.
    if (!parts_.imageWaiKuang) return;
    parts_.imageStair = ImageView::create(stairPicture(1));
    // Anchored at the middle of its right edge, the enlarged badge grows to the left and keeps
    // that edge at x 97.
    parts_.imageStair->setAnchorPoint({1, 0.5F});
    parts_.imageStair->setScale(1.3F);
    parts_.imageStair->setPosition({97, 17});
    parts_.imageWaiKuang->addChild(parts_.imageStair);
}

void ZhuangBeiTuBiaoPanel::updateWithData(EquipmentModel* piece) {
    if (!piece || !piece->equipment()) return;
    // The overload below resets `equipment_`, which may be the last owner of `piece` when a caller
    // passes the tile its own piece. For the same reason the field is set only afterwards.
    const Retained<EquipmentModel> held = piece;
    updateWithData(piece->equipment(), piece->level(), piece->stair());
    equipment_ = held;
}

void ZhuangBeiTuBiaoPanel::updateWithData(EquipmentTemplateModel* row, int level, int stair) {
    if (!row) return;
    showPictures(row->id(), row->icon(), row->quality());
    // A template alone has no piece, so a piece from an earlier fill must not reach the dialog.
    equipment_.reset();
    if (parts_.imageDengJiDi) showText(parts_.labelDengJi, std::to_string(level));
    // Stairs count from 1; 0 or less hides the badge and leaves its picture as it was.
    show(stair >= 1, {parts_.imageStair});
    if (stair >= 1) showPicture(parts_.imageStair, stairPicture(stair));
}

void ZhuangBeiTuBiaoPanel::initAsSuit(EquipmentTemplateModel* row, bool /*isOwned*/) {
    // Touches only the pictures and the template id; level, badge and kept piece stay as they
    // were.
    if (row) showPictures(row->id(), row->icon(), row->quality());
}

void ZhuangBeiTuBiaoPanel::initAsItem(const std::string& itemId, const std::string& iconPath, int quality, int count) {
    showPictures(itemId, iconPath, quality);
    show(false, {parts_.imageDengJiDi, parts_.labelDengJi});
    // Needed because `setPureMode` hid the count when the tile was built.
    setCountVisible(true);
    showText(parts_.labelShuLiang, std::to_string(count));
}

void ZhuangBeiTuBiaoPanel::showPictures(std::string templateId, const std::string& icon, int quality) {
    templateId_ = std::move(templateId);
    showPicture(parts_.imageTuBiao, icon);
    setBeiJing();
    setWaiKuang(quality);
}

void ZhuangBeiTuBiaoPanel::setBeiJing() {
    showPicture(parts_.imageBeiJing, plainBackground());
}

void ZhuangBeiTuBiaoPanel::setWaiKuang(int quality) {
    showPicture(parts_.imageWaiKuang, QualityPictures::frame(quality));
}

void ZhuangBeiTuBiaoPanel::setCountVisible(bool visible) {
    show(visible, {parts_.labelShuLiang});
}

void ZhuangBeiTuBiaoPanel::setPureMode() {
    show(false, {parts_.labelShuLiang, parts_.imageMask, parts_.textXingJi, parts_.labelDengJi, parts_.imageDengJiDi,
                 parts_.imageStair});
}

void ZhuangBeiTuBiaoPanel::setBright(bool bright) {
    // The mask is the dimming, so it shows exactly when the tile is not bright.
    show(!bright, {parts_.imageMask});
}

void ZhuangBeiTuBiaoPanel::setHighlighted(bool highlighted) {
    if (!parts_.buttonXuanZheKuang) return;
    parts_.buttonXuanZheKuang->setBright(highlighted);
    parts_.buttonXuanZheKuang->setHighlighted(highlighted);
}

void ZhuangBeiTuBiaoPanel::scale(float factor) {
    if (!root()) return;
    root()->setAnchorPoint({0, 0});
    // The small margin absorbs rounding in a factor meant as 1. A factor of 1 moves the root back
    // to the origin, while 1.2 leaves its position alone.
    if (factor <= 1.0001F) root()->setPosition({0, 0});
    root()->setScale(factor);
}

void ZhuangBeiTuBiaoPanel::describe() const {
    playSound(Sound::kButton);
    // Pushed before the dialog is added, so that the piece is in place when the dialog's script
    // starts. It is null for a tile that shows only a template.
    LuaManager::getInstance()->pushObject("[model]equipment", equipment_);
    LuaManager::getInstance()->addNodeToScene("gui/ui/dialogs/EquipmentInfoDialog", {templateId_});
}

}  // namespace Quillmoor
