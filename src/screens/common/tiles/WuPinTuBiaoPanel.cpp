/*
 * Shows an item's icon, frame and count, and turns the tile grey or back. `init` stores the type,
 * which `initComponents` and `setShuLiang` read to decide whether and how the count appears. Both
 * `updateWithData` overloads go through `showItem`, which keeps the item, sets the pictures and
 * then the count. The kept item also serves the tap and `doGrey`, so it has to be set before
 * either can do anything.
 */
#include "screens/common/tiles/WuPinTuBiaoPanel.h"

#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/QualityPictures.h"
#include "game/player/items/ItemBase.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"

namespace Quillmoor {
namespace {

constexpr int kMissionTagZOrder = 4;
// The two tags differ so that `undoGrey` can find and remove each copy.
constexpr int kGreyIconTag = 10001;
constexpr int kGreyFrameTag = 10002;

}  // namespace

void WuPinTuBiaoPanel::set_item(ItemBase* item) {
    // Changes what a tap describes and what `doGrey` copies; the pictures and the count stay as
    // they are.
    item_ = item;
}

bool WuPinTuBiaoPanel::init(Type type) {
    type_ = type;
    // Callers that want automatic greying must turn it on after `init` and before they fill the
    // tile.
    autoGrey_ = false;
    return initWithJson(findResource(ResourceKind::Layout, "TongYong_WuPin.json"));
}

void WuPinTuBiaoPanel::initComponents() {
    if (!root()) return;
    parts_.bind(*root());
    outline(parts_.labelShuLiang);
    setMaskVisible(false);
    isGrey_ = false;
    if (type_ == Type::NoCount) setCountVisible(false);
    // The weak handle keeps the callback from holding the tile alive. The item is read at the tap,
    // so a refilled tile describes its new item.
    onTap([tile = Weak{this}] {
        if (!tile || !tile->item_) return;
        playSound(Sound::kButton);
        describeItem(tile->item_->id());
    });
}

void WuPinTuBiaoPanel::updateWithData(ItemBase* item) {
    // With a need of 0, a tile of type `OwnedOfNeeded` writes 5 owned as "5/0", in green.
    showItem(item, 0);
}

void WuPinTuBiaoPanel::updateWithData(ItemBase* item, int need) {
    const auto* tool = dynamic_cast<ToolModel*>(item);
    // `showItem` stands first so that the tile is filled even when no tag is due.
    if (!showItem(item, need) || !tool || !tool->isMissionItem()) return;
    Node* tag = ImageView::create("resource/images/LBS/mission/RenWuBiaoQian.png");
    tag->setPosition({90, 90});
    addChild(tag, kMissionTagZOrder);
}

bool WuPinTuBiaoPanel::showItem(ItemBase* item, int need) {
    if (!item) {
        logLine("WuPinTuBiaoPanel: item is null");
        return false;
    }
    // Set before the count, because `setShuLiang` may call `doGrey`, which needs the item.
    item_ = item;
    showPictures(item->icon(), item->quality());
    setShuLiang(ItemManager::getInstance()->getItemCount(item->id()), need);
    return true;
}

void WuPinTuBiaoPanel::initAsItem(const std::string& id, const std::string& iconName, int quality, int need) {
    item_ = findRow<ToolModel>(id);
    showPictures(iconName, quality);
    // Written directly, so neither the tile's type nor `autoGrey_` affects this text.
    showText(parts_.labelShuLiang, formatText("%d/%d", ItemManager::getInstance()->getItemCount(id), need));
}

void WuPinTuBiaoPanel::showPictures(const std::string& icon, int quality) {
    showPicture(parts_.imageTuBiao, icon);
    showPicture(parts_.imageBeiJing, plainBackground());
    setWaiKuang(quality);
}

void WuPinTuBiaoPanel::setWaiKuang(int quality) {
    showPicture(parts_.imageWaiKuang, QualityPictures::frame(quality));
}

void WuPinTuBiaoPanel::setShuLiang(int owned, int need) {
    Text* label = parts_.labelShuLiang;
    if (!label) return;
    label->setVisible(type_ != Type::NoCount);
    if (type_ == Type::Needed) label->setText(std::to_string(need));
    if (type_ != Type::Owned && type_ != Type::OwnedOfNeeded) return;

    // With 2 owned and 5 needed, `Owned` writes "2" and `OwnedOfNeeded` writes "2/5" in white;
    // from 5 owned the text is green.
    label->setText(type_ == Type::Owned ? std::to_string(owned) : formatText("%d/%d", owned, need));
    if (autoGrey_ && owned == 0) {
        doGrey();
    } else if (type_ == Type::OwnedOfNeeded) {
        label->setColor(owned < need ? Colors::White : Colors::Green);
    }
}

void WuPinTuBiaoPanel::setCountVisible(bool visible) {
    show(visible, {parts_.labelShuLiang});
}

void WuPinTuBiaoPanel::setMaskVisible(bool visible) {
    show(visible, {parts_.imageMask});
}

void WuPinTuBiaoPanel::setPureMode() {
    setCountVisible(false);
    undoGrey();
}

void WuPinTuBiaoPanel::doGrey() {
    // Without the flag a second call would lay another pair of copies under the same tags.
    if (isGrey_ || !item_) return;
    isGrey_ = true;
    if (Node* icon = addGreyCopy(parts_.imageTuBiao, item_->icon(), 0)) icon->setTag(kGreyIconTag);
    if (Node* frame = addGreyCopy(parts_.imageWaiKuang, QualityPictures::frame(item_->quality()), 2))
        frame->setTag(kGreyFrameTag);
    // Lifts the count above the grey frame, which lies at 2.
    if (parts_.labelShuLiang) parts_.labelShuLiang->setLocalZOrder(3);
}

void WuPinTuBiaoPanel::undoGrey() {
    // The flag is cleared even when there is no root, and a tile that isn't grey is left
    // untouched.
    if (!std::exchange(isGrey_, false) || !root()) return;
    show(true, {parts_.imageTuBiao, parts_.imageWaiKuang});
    root()->removeChildByTag(kGreyIconTag);
    root()->removeChildByTag(kGreyFrameTag);
}

}  // namespace Quillmoor
