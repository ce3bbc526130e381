/*
 * Fills a friend's card and switches it between ready and resting. updateWithFriend compares the
 * model's help time with the current time and either calls showReady at once or starts a
 * one-second countdown that calls it on reaching zero. Both ways set canFight_, which the lineup
 * panel asks before it places the friend's pet. initComponents has to run first, because the other
 * methods use the widgets it fetches without checking them.
 */
#include "screens/lineup/EmbattleFriendCardPanel.h"

#include "core/services/TimeManager.h"
#include "core/tables/Resources.h"
#include "core/timers/CountDownTimer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/social/friends/FriendHelpModel.h"

namespace Quillmoor {
namespace {

constexpr float kPetScale = 0.8F;
constexpr const char* kSelectedPicture = "queue/AnNiuDianLiang.png";
constexpr const char* kPlainPicture = "queue/AnNiu.png";

}  // namespace

EmbattleFriendCardPanel::~EmbattleFriendCardPanel() {
    if (timer_) timer_->stop();
}

bool EmbattleFriendCardPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, "BuZhen_HaoYouZhuZhanYuanJian.json"));
}

void EmbattleFriendCardPanel::initComponents() {
    rootButton_ = child<Button>("Button_YuanJian");
    buttonZhuZhanShangZhen_ = child<Button>("Button_ZhuZhanShangZhen");
    panelTuBiao_ = child("Panel_TuBiao");
    imageKeYiZhuZhan_ = child<ImageView>("Image_KeYiZhuZhan");
    imageHouKeZhuZhan_ = child<ImageView>("Image_HouKeZhuZhan");
    imageXuanZhongBeiJing_ = child<ImageView>("Image_XuanZhongBeiJing");
    labelTime_ = child<Text>("Label_Time");
    labelMingZi_ = child<Text>("Label_MingZi");
    labelVip_ = child<Text>("Label_vip");
    buttonZhuZhanShangZhen_->setBright(true);
    imageXuanZhongBeiJing_->setVisible(false);
}

// Only swaps the model; the widgets, the pet and the countdown stay as they are until
// updateWithFriend runs.
void EmbattleFriendCardPanel::set_friendHelp(FriendHelpModel* model) {
    friendHelp_ = model;
}

void EmbattleFriendCardPanel::updateWithFriend(FriendHelpModel* model) {
    if (!model) return;
    friendHelp_ = model;
    set_pet(model->bestPet());
    labelMingZi_->setText(model->name());
    // The card can be filled more than once, so the former pet tile goes before a new one is
    // added.
    panelTuBiao_->removeAllChildren();
    if (auto* tile = JingLingTouXiangPanel::create(Type::Listed)) {
        tile->updateWithData(model->bestPet());
        tile->setScale(kPetScale);
        panelTuBiao_->addChild(tile);
    }
    labelVip_->setText(std::to_string(model->vip()));

    const std::time_t now = TimeManager::getInstance()->now();
    if (model->help() < now) return showReady();
    const int seconds = static_cast<int>(model->help() - now);
    imageKeYiZhuZhan_->setVisible(false);
    imageHouKeZhuZhan_->setVisible(true);
    labelTime_->setVisible(true);
    labelTime_->setText(timeFormat(seconds));
    canFight_ = false;
    // A countdown from an earlier call would go on writing to the same label, so it is stopped
    // before its replacement is made.
    if (timer_) timer_->stop();
    timer_ = CountDownTimer::create(1, seconds, false, [card = Weak{this}](CountDownTimer* timer) {
        if (!card) return timer->stop();
        const int left = timer->getCountLeft();
        card->labelTime_->setText(timeFormat(std::max(left, 0)));
        if (left <= 0) card->showReady();
    });
}

void EmbattleFriendCardPanel::showReady() {
    imageKeYiZhuZhan_->setVisible(true);
    imageHouKeZhuZhan_->setVisible(false);
    labelTime_->setVisible(false);
    canFight_ = true;
}

void EmbattleFriendCardPanel::setSelected(bool selected) {
    logLine("setSelected:%d", selected ? 1 : 0);
    rootButton_->setHighlighted(selected);
    buttonZhuZhanShangZhen_->setNormalPicture(
        findResource(ResourceKind::OtherPicture, selected ? kSelectedPicture : kPlainPicture));
    imageXuanZhongBeiJing_->setVisible(selected);
    set_isSelected(selected);
}

std::string EmbattleFriendCardPanel::timeFormat(int seconds) {
    // 3661 seconds give 01:01:01. Hours are not wrapped into days and take a third digit from 100
    // on: 360000 gives 100:00:00.
    return formatText("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Quillmoor
