// The replace popup and its rows.

#include "screens/equipment/ZhuangBeiGengHuanPanel.h"

#include "core/notifications/ObserverManager_Old.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/GridListView.h"
#include "screens/common/ViewEffects.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kPopupLayout = "ZhuangBei_GengHuanZhuangBei.json";
constexpr const char* kRowLayout = "ZhuangBei_GengHuanZhuangBeiYuanJian.json";
constexpr const char* kBacking = "Image_1";
constexpr int kRowsAbreast = 2;
constexpr const char* kNothingToWear = "妳還沒有裝備可以更換哦！";

// Opening and closing: the backing swells past its size and settles, or swells and shrinks away.
constexpr float kSwollen = 1.1F;
// Closing plays the same two durations in reverse order, so either way takes 0.28 seconds.
constexpr double kGrowSeconds = 0.2;
constexpr double kSettleSeconds = 0.08;

// Screen type 1.
constexpr int kNarrowScreenType = 1;
constexpr Vec2 kNarrowBackingShift{25, 0};
constexpr Vec2 kNarrowTitleShift{-30, 0};

// The guide waits until the popup stands still, and then points at the first row's replace button.
constexpr const char* kGuideTimer = "guide";
constexpr double kGuideDelay = 0.5;
constexpr const char* kReplaceSteps[] = {"12012", "19012"};
constexpr int kGuideZOrder = 100;

// A row.
constexpr const char* kWornBy = "裝備于";
// The value is rounded to a whole number: 123.6 under 普攻 reads 普攻+124.
constexpr const char* kStatLine = "%s+%.0f";
// Pairs a label with the getter that reads its value, so that a row can walk all stats in one
// loop.
struct Stat {
    const char* name;
    double (PropertyModel::*value)() const;
};
// The order is a priority: a row fills its lines from the front, and later stats are dropped once
// the lines run out.
constexpr Stat kStats[] = {
    {"普攻", &PropertyModel::attack},        {"普防", &PropertyModel::defend}, {"特攻", &PropertyModel::specialAttack},
    {"特防", &PropertyModel::specialDefend}, {"速度", &PropertyModel::speed},  {"血量", &PropertyModel::hp},
};

}  // namespace

// A row

bool ZhuangBeiGengHuanUnitPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kRowLayout));
}

void ZhuangBeiGengHuanUnitPanel::initComponents() {
    labelMingZi_ = child<Text>("Label_MingZi");
    labelZhuangBeiWeiZhi_ = child<Text>("Label_ZhuangBeiWeiZhi");
    for (int line = 0; line < kStatLines; ++line) {
        labelsMiaoShu_[line] = child<Text>("Label_MiaoShu_" + std::to_string(line));
    }
    buttonGengHuan_ = child<Button>("Button_GengHuan");
    buttonGouMai_ = child<Button>("Button_GouMai");
    buttonGouMai_->setVisible(false);
}

// Fills the row from one piece. A null piece changes nothing, and a piece without a template keeps
// the layout's name text.
void ZhuangBeiGengHuanUnitPanel::updateViewWithData(EquipmentModel* piece) {
    if (!piece) return;
    const EquipmentTemplateModel* row = piece->equipment();
    if (row) labelMingZi_->setText(row->name());

    const PetModel* wearer = piece->armedTo();
    const RaceModel* race = wearer ? wearer->race() : nullptr;
    // A piece that nobody wears gets an empty line; a wearer without a race record leaves 裝備于 with
    // no name after it.
    labelZhuangBeiWeiZhi_->setText(wearer ? kWornBy + (race ? race->chineseName() : std::string{}) : "");
    labelZhuangBeiWeiZhi_->setTextColor(Colors::Yellow);
    if (piece->id().empty()) {
        labelZhuangBeiWeiZhi_->setText("");
        labelZhuangBeiWeiZhi_->setTextColor(Colors::Red);
    }

    // The first three stats above 0; the lines left over keep their layout text.
    int line = 0;
    if (const PropertyModel* property = piece->property()) {
        for (const Stat& stat : kStats) {
            const double value = (property->*stat.value)();
            // A skipped stat uses up no line: with attack 50, defence 0 and special attack 30, the
            // second line reads 特攻+30. The check for a full row comes before the write, so the
            // index stays within the labels.
            if (value <= 0) continue;
            if (line == kStatLines) break;
            labelsMiaoShu_[line++]->setText(formatText(kStatLine, stat.name, value));
        }
    }

    Widget* holder = child("Panel_TuBiao");
    // Emptied first, so that filling the row again does not stack a second tile on the old one.
    holder->removeAllChildren();
    if (ZhuangBeiTuBiaoPanel* tile = ZhuangBeiTuBiaoPanel::create(ZhuangBeiTuBiaoType::WithLevel)) {
        tile->updateWithData(piece);
        const float width = tile->getContentSize().width;
        // The factor fits the tile to the holder's width, 0.75 for a tile of 120 in a holder of
        // 90. A tile without width is left unscaled, which avoids a division by zero.
        if (width > 0) tile->scale(holder->getContentSize().width / width);
        tile->setTouchEnabled(false);
        tile->setUserData(piece);
        holder->addChild(tile);
    }
}

// The popup

bool ZhuangBeiGengHuanPanel::init() {
    if (!initWithJson(findResource(ResourceKind::Layout, kPopupLayout))) return false;
    setType(Backing::DialogBackground);
    return true;
}

void ZhuangBeiGengHuanPanel::initComponents() {
    imageBackGound_ = child<ImageView>(kBacking);
    scrollViewLieBiao_ = child<ScrollView>("ScrollView_List");
    gridViewLieBiao_ = GridListView::create();
    gridViewLieBiao_->initWithScrollView(scrollViewLieBiao_);
    gridViewLieBiao_->setCountEachRow(kRowsAbreast);
    if (DeviceManager::getInstance()->screenType() == kNarrowScreenType) {
        imageBackGound_->moveBy(kNarrowBackingShift);
        child("Image_4")->moveBy(kNarrowTitleShift);
    }
    setCloseCallBack([popup = Weak{this}] {
        if (popup) popup->close();
    });
    popPlaneEffect(kBacking, 1);
}

// Grows the named child from nothing to 1.1 times the given scale and lets it settle: 0, 1.1, 1
// for scale 1. The list bounces as the last step of the sequence, when the backing has come to
// rest.
void ZhuangBeiGengHuanPanel::popPlaneEffect(const std::string& image, float scale) {
    Node* backing = child(image);
    backing->setScale(0);
    playSound(Sound::kPopUp);
    backing->runAction(Actions::sequence({Actions::scaleTo(kGrowSeconds, kSwollen * scale),
                                          Actions::scaleTo(kSettleSeconds, scale), Actions::call([popup = Weak{this}] {
                                              if (popup) popup->ViewEffect();
                                          })}));
}

void ZhuangBeiGengHuanPanel::ViewEffect() {
    ViewEffects::bounce(scrollViewLieBiao_);
}

void ZhuangBeiGengHuanPanel::close() {
    playSound(Sound::kPopUp);
    Action* shrink = Actions::sequence({Actions::scaleTo(kSettleSeconds, kSwollen), Actions::scaleTo(kGrowSeconds, 0)});
    // The sequence runs on the popup although the shrinking is aimed at the backing. Thus the last
    // step removes the whole popup, not just its backing, and only after the shrinking has ended.
    runAction(Actions::sequence({Actions::targeted(imageBackGound_, shrink), Actions::removeSelf()}));
}

// Keeps the slot's piece and the position for replaceWith, then adds one row for each candidate.
// Rows are appended and old ones are not cleared, so it expects a new popup, as
// openChangeEquipmentView makes for each opening.
void ZhuangBeiGengHuanPanel::updateViewWithData(const RetainedVector<EquipmentModel>& candidates, EquipmentModel* piece,
                                                int /*type*/, int position) {
    slotPiece_ = piece;
    position_ = position;
    if (candidates.empty()) {
        // The popup stays open without rows; closing it is left to the player.
        Utils::Tavin2d::showMessage(kNothingToWear);
        return;
    }
    for (EquipmentModel* candidate : candidates) {
        ZhuangBeiGengHuanUnitPanel* row = ZhuangBeiGengHuanUnitPanel::create();
        if (!row) continue;
        row->setUserData(candidate);
        Button* replace = row->buttonGengHuan();
        // The button carries its candidate, and the tap handler reads it back from there.
        replace->setUserData(candidate);
        row->updateViewWithData(candidate);
        // The first row that could be made serves as the grid's model and as the guide's target.
        // The test must come before the push, after which the count is no longer 0.
        if (gridViewLieBiao_->getItemCount() == 0) {
            gridViewLieBiao_->setItemModel(row);
            guideToReplace(replace);
        }
        gridViewLieBiao_->pushBackCustomItem(row, false);
        // The button is held weakly because a handler that retained its own button would keep it
        // alive in a cycle.
        replace->onTap([popup = Weak{this}, replace = Weak{replace}] {
            playSound(Sound::kButton);
            if (popup && replace) popup->replaceWith(dynamic_cast<EquipmentModel*>(replace->userData()));
        });
    }
    // One layout pass after the loop covers all the rows.
    gridViewLieBiao_->relayout();
}

// Waits for the delay, then ties both guide steps to the same button. If the button is gone by
// then, no step is set.
void ZhuangBeiGengHuanPanel::guideToReplace(Button* replace) {
    scheduleOnce(kGuideTimer, kGuideDelay, [this, replace = Weak{replace}] {
        const auto guide = [this, replace] {
            if (!replace) return;
            for (const char* step : kReplaceSteps)
                GuideHelper::getInstance()->setGuide(replace, step, this, kGuideZOrder);
        };
        // The observer serves later guide messages; the direct call below sets the steps at once,
        // without waiting for one.
        ObserverManager::addObserver(GuideManager::messageKey(), this, guide);
        guide();
    });
}

// Makes the move in the cache first and uploads the result afterwards. A null choice does nothing.
void ZhuangBeiGengHuanPanel::replaceWith(EquipmentModel* chosen) {
    if (!chosen) return;
    EquipmentCache& cache = *EquipmentCache::getInstance();
    if (slotPiece_) {
        // The chosen piece comes here, and the slot's piece goes where the chosen one was, or off.
        cache.exchangePosition(slotPiece_, chosen);
    } else {
        // An empty slot has nothing to give back. A piece worn at position 3 and chosen for
        // position 1 first leaves 3 and is then set at 1, so that it does not count at both.
        cache.removeFromPosition(chosen);
        cache.setPosition(chosen, position_);
    }
    // Whatever the answer, the moves stay made: the screen chooses the piece, and the popup goes. The screen hears of
    // it also when the popup was closed meanwhile.
    cache.uploadEquipmentPositionInfo(
        [popup = Weak{this}, chosenId = chosen->id()](const EquipmentCache::Arsenal&, int, const std::string&) mutable {
            // The message carries the address of the handler's own copy of the id, so a receiver
            // must copy what it wants to keep. Without mutable that copy would be const.
            ObserverManager_Old::getInstance()->postMessage(ObserverKeyEquipmentReplaced, &chosenId);
            if (popup) popup->removeFromParent();
        });
}

void ZhuangBeiGengHuanPanel::set_buttonGuanBi(Button* button) {
    buttonGuanBi_ = button;
}

// Swaps the member only; the new grid is not bound to the scroll view here, as initComponents does
// for its own.
void ZhuangBeiGengHuanPanel::set_gridViewLieBiao(GridListView* grid) {
    gridViewLieBiao_ = grid;
}

void ZhuangBeiGengHuanPanel::set_scrollViewLieBiao(ScrollView* scroll) {
    scrollViewLieBiao_ = scroll;
}

}  // namespace Quillmoor
