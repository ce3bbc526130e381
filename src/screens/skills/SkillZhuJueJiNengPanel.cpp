/*
 * Shows the trainer's three skill tracks side by side, each with a training curve, its skills, a
 * details button and a lock. initPanel fills one track from the current user, and it runs for each
 * track at start and again when kPopUpClosed is posted, so the steps under it have to bear being
 * repeated on the same widgets. Taps lead out of the panel: the curve opens the training pop-up,
 * while skills and details open Lua scripts. updateView loads no data; it only replays the rise of
 * the tracks, which relies on the resting places that initComponents stores last.
 */
#include "screens/skills/SkillZhuJueJiNengPanel.h"

#include "core/config/ShenHeManager.h"
#include "core/nodes/ExtraEffectSprite.h"
#include "core/script/LuaManager.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "core/tables/SettingModel.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/skills/UserSkillLearnModel.h"
#include "game/skills/UserSkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/skills/MasterSkillShengJiPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "JiNeng_XunLianShiJiNeng.json";
// The order fixes the track numbers: the entry at index 0 is track 1, and kRiseDelays and homes_
// are read with the same track - 1.
constexpr std::array kTrackNodes{"Image_JinJi", "Image_AnYin", "Image_ShengGuang"};

/// One trainer-level condition a track, in track order.
constexpr SettingId kTrackLocks{10009};

constexpr const char* kCurveModule = "gui.ui.skill.curve.Full";
constexpr float kCurveX = 120;
constexpr const char* kSkillInfo = "gui/ui/skill/MasterSkillInfo";
constexpr const char* kLevelInfo = "gui/ui/skill/MasterSkillLearnInfo";
constexpr const char* kGreyName = "namesprite";
constexpr const char* kGreyIcon = "iconsprite";

// Only the first track's curve carries a place for the guide's hand.
constexpr int kGuidedTrack = 1;
// Child names followed one after another, starting from the curve node itself.
constexpr std::array kGuidePath{"node_container", "node_curve", "node_1504"};
constexpr const char* kCurveGuide = "1504";
constexpr const char* kGuideDelayKey = "guide1504";
constexpr double kGuideDelay = 0.3;
constexpr int kGuideZOrder = 100;

constexpr float kNarrowScale = 0.9F;
constexpr float kNarrowShift = 45;

// Each track starts 0.15 s after the one before. A rise takes 0.1 + 0.03 + 0.1 = 0.23 s, so the
// third track comes to rest 0.53 s after updateView.
constexpr std::array kRiseDelays{0.0F, 0.15F, 0.3F};
constexpr float kRiseDepth = 60;
constexpr float kOvershoot = 30;
constexpr double kRiseSeconds = 0.1;
constexpr double kOvershootSeconds = 0.03;
constexpr double kSettleSeconds = 0.1;

std::string currentIdOf(const UserModel& user, int track) {
    switch (track) {
        case 1: return user.currentJinJiId();
        case 2: return user.currentAnYingId();
        case 3: return user.currentShengGuangId();
        default: return {};
    }
}

/// The share of the level's bar, truncated; a bar without a maximum is empty.
int percentOf(int exp, const UserSkillLearnModel* row) {
    constexpr int kWhole = 100;
    const int total = row ? row->totalExp() : 0;
    // The product is widened to 64 bits before the division, so a large experience figure does not
    // overflow. With 150 of 400 the result is 15000 / 400 = 37, the half dropped.
    return total > 0 ? static_cast<int>(static_cast<std::int64_t>(exp) * kWhole / total) : 0;
}

void openScript(const char* module, const Script::Arguments& arguments) {
    playSound(Sound::kButton);
    LuaManager::getInstance()->addNodeToScene(module, arguments);
}

/// A grey copy of the picture that stands where the coloured image does, made once.
void showGreyCopy(ImageView* image, const std::string& picture, const char* name) {
    Node* parent = image->parent();
    if (!parent) return;
    // The name is how a later refresh finds the copy again; without it every refresh would add
    // another sprite on top.
    Node* grey = parent->getChildByName(name);
    if (!grey && !picture.empty()) {
        grey = ExtraEffectSprite::createGreySprite(picture);
        if (!grey) return;
        grey->setName(name);
        grey->setPosition(image->position());
        grey->setAnchorPoint(image->anchorPoint());
        grey->setScaleX(image->scaleX());
        grey->setScaleY(image->scaleY());
        // The copy becomes a sibling of the image with the same place, scale and z-order, so it
        // stays when the caller hides the image.
        parent->addChild(grey, image->localZOrder());
    }
    if (grey) grey->setVisible(true);
}

void hideGreyCopy(Node* parent, const char* name) {
    // A skill that was already learned at the first showing has no copy, and then there is nothing
    // to hide.
    if (Node* grey = parent->getChildByName(name)) grey->setVisible(false);
}

}  // namespace

bool SkillZhuJueJiNengPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void SkillZhuJueJiNengPanel::initComponents() {
    nodeJinJi_ = child(kTrackNodes[0]);
    nodeAnYing_ = child(kTrackNodes[1]);
    nodeShengGuang_ = child(kTrackNodes[2]);
    for (int track = 1; track <= kTracks; ++track) initPanel(track);
    ObserverManager::addObserver(kPopUpClosed, this, [this] {
        for (int track = 1; track <= kTracks; ++track) initPanel(track);
    });

    // On a narrow screen the tracks shrink to 0.9, and the outer two move 45 towards each other's
    // side while the middle one stays.
    if (DeviceManager::getInstance()->isNarrowScreen()) {
        for (Widget* node : {nodeJinJi_.get(), nodeAnYing_.get(), nodeShengGuang_.get()}) node->setScale(kNarrowScale);
        nodeJinJi_->moveBy({kNarrowShift, 0});
        nodeShengGuang_->moveBy({-kNarrowShift, 0});
    }
    // Has to come after the narrow-screen shift: panelAction puts the tracks back to these
    // positions, and earlier ones would undo the shift.
    for (int track = 1; track <= kTracks; ++track) homes_[track - 1] = trackNode(track)->position();
}

Widget* SkillZhuJueJiNengPanel::trackNode(int track) const {
    switch (track) {
        case 1: return nodeJinJi_;
        case 2: return nodeAnYing_;
        case 3: return nodeShengGuang_;
        default: return nullptr;
    }
}

SkillZhuJueJiNengPanel::Lock SkillZhuJueJiNengPanel::lockOf(int track) {
    // A track that the setting names no condition for is open.
    const SettingModel* setting = SettingModel::find(kTrackLocks);
    const ConditionList* conditions = setting ? setting->getConditionList() : nullptr;
    // Track n reads condition n - 1, so with two conditions in the list track 3 gets the default
    // Lock.
    if (!conditions || track > std::ssize(conditions->conditions())) return {};
    BasicCondition* condition = conditions->conditions()[track - 1];
    // The first track reports level 1 whatever its condition says; the others report the
    // condition's count. A failed condition with count 20 on track 2 gives locked with level 20.
    return {.locked = !condition->check(), .level = track == 1 ? 1 : condition->getCount()};
}

void SkillZhuJueJiNengPanel::initPanel(int track) {
    Widget* node = trackNode(track);
    const UserModel* user = currentUser();
    if (!node || !user) return;
    const Lock lock = lockOf(track);
    UserSkillLearnModel* row = findRow<UserSkillLearnModel>(currentIdOf(*user, track));
    const int exp = MasterSkillShengJiPanel::getExp(track);

    showCurve(node, row, percentOf(exp, row), track);
    if (row) requireChild<TextWidget>(node, "Label_JiShu")->setText(row->name());
    const ObjectVector* skills = user->getMasterSkillByType(track);
    for (int index = 0; index < kSkillsPerTrack; ++index) {
        // Slots past the end of the user's list are passed as null, which showSkill leaves as they
        // are.
        showSkill(node, index, index < skills->size() ? skills->objectAt<UserSkillModel>(index) : nullptr);
    }
    showDetails(node, row, lock.locked);
    showLock(node, lock);
}

void SkillZhuJueJiNengPanel::showCurve(Widget* node, UserSkillLearnModel* row, int percent, int track) {
    auto* container = requireChild(node, "Panel_Container");
    // The curve is built anew with the current percentage on each refresh, so the old one has to
    // go first.
    container->removeAllChildren();
    // Without its row the track has nothing to train.
    container->setTouchEnabled(row != nullptr);
    if (!row) return;
    if (Node* curve = LuaManager::getInstance()->createNode(kCurveModule, {row->id(), percent})) {
        curve->setPosition({kCurveX, 0});
        container->addChild(curve);
    }
    // The callback keeps the row alive but holds the panel only weakly, so that it does not keep
    // the panel alive through its own child; a tap after the panel is gone does nothing.
    container->onTap([tab = Weak{this}, row = Retained{row}, track] {
        if (tab) tab->openPopUp(row, track);
    });
    if (track == kGuidedTrack && curveGuideTarget()) {
        scheduleOnce(kGuideDelayKey, kGuideDelay, [this] { guideToCurve(); });
    }
}

Node* SkillZhuJueJiNengPanel::curveGuideTarget() const {
    Node* node = requireChild(trackNode(kGuidedTrack), "Panel_Container");
    if (node->childCount() == 0) return nullptr;
    // The container's only child is the curve that showCurve added. Any name missing on the way
    // down means there is no place for the hand.
    node = node->children().front();
    for (const char* name : kGuidePath) {
        node = node->getChildByName(name);
        if (!node) return nullptr;
    }
    return node;
}

void SkillZhuJueJiNengPanel::guideToCurve() {
    // The target is looked up on every call instead of being kept, because a refresh replaces the
    // curve and its nodes.
    const auto place = [this] {
        if (Node* target = curveGuideTarget())
            GuideHelper::getInstance()->setGuide(target, kCurveGuide, this, kGuideZOrder);
    };
    // This method can run again after each refresh, and the flag keeps it to one subscription per
    // panel. The guide is also placed at once, without waiting for a message.
    if (!guideListens_) {
        guideListens_ = true;
        ObserverManager::addObserver(GuideManager::messageKey(), this, place);
    }
    place();
}

void SkillZhuJueJiNengPanel::showSkill(Widget* node, int index, UserSkillModel* skill) {
    auto* holder = requireChild(node, "Image_JiNeng_" + std::to_string(index));
    if (!skill) return;
    auto* level = requireChild<TextWidget>(holder, "BitmapLabel_Level");
    auto* name = requireChild<ImageView>(holder, "Image_Name");
    auto* icon = requireChild<ImageView>(holder, "Image_Icon");
    name->setPicture(skill->nameIcon());
    icon->setPicture(skill->icon());
    if (skill->isLearned()) {
        level->setText("Lv." + std::to_string(skill->level()));
        // A learned skill's level, such as "Lv.3", stays hidden while ShenHeManager reports
        // isShenHe.
        level->setVisible(!ShenHeManager::getInstance()->isShenHe());
        hideGreyCopy(name->parent(), kGreyName);
        hideGreyCopy(icon->parent(), kGreyIcon);
    } else {
        level->setText("");
        showGreyCopy(name, skill->nameIcon(), kGreyName);
        showGreyCopy(icon, skill->icon(), kGreyIcon);
    }
    // Exactly one of the coloured image and its grey copy is meant to show, so this goes by the
    // same isLearned test as the branch above.
    name->setVisible(skill->isLearned());
    icon->setVisible(skill->isLearned());
    // Unlearned skills can be tapped too. The callback keeps just the id, not the model.
    holder->onTap([id = skill->id()] { openScript(kSkillInfo, {id}); });
}

void SkillZhuJueJiNengPanel::showDetails(Widget* node, UserSkillLearnModel* row, bool locked) {
    auto* details = requireChild(node, "Panel_XiangQing");
    details->setTouchEnabled(row != nullptr);
    // The lock state is captured as it was at this refresh; the next initPanel replaces the
    // callback with a current one.
    if (row) details->onTap([id = row->id(), locked] { openScript(kLevelInfo, {id, locked}); });
}

void SkillZhuJueJiNengPanel::showLock(Widget* node, const Lock& lock) {
    Node* image = requireChild(node, "Image_Lock");
    image->setVisible(lock.locked);
    if (lock.locked) {
        // With level 20 the label reads "訓練師20級解鎖". It is written only while the track is locked.
        requireChild<TextWidget>(node, "Label_JieSuoDengJi")->setText("訓練師" + std::to_string(lock.level) + "級解鎖");
    }
}

void SkillZhuJueJiNengPanel::openPopUp(UserSkillLearnModel* row, int track) {
    playSound(Sound::kButton);
    MasterSkillShengJiPanel* popup = MasterSkillShengJiPanel::create();
    Node* scene = Stage::getInstance()->runningScene();
    if (!popup || !scene) return;
    // The pop-up gets its row and track before it enters the scene. kPopUpTag then serves both as
    // its tag and as its z-order.
    popup->updateWithData(row, track);
    popup->setTag(kPopUpTag);
    scene->addChild(popup->node(), kPopUpTag);
}

void SkillZhuJueJiNengPanel::updateView() {
    for (int track = 1; track <= kTracks; ++track) panelAction(trackNode(track), kRiseDelays[track - 1]);
}

void SkillZhuJueJiNengPanel::panelAction(Node* node, float delay) {
    if (!node) return;
    // A track that was still rising starts again from its place, so that quick switches do not leave it lower.
    for (int track = 1; track <= kTracks; ++track) {
        if (trackNode(track) == node) node->setPosition(homes_[track - 1]);
    }
    // The moves are relative, so an unfinished run left going would add its remaining distance to
    // the new one.
    node->stopAllActions();
    node->moveBy({0, -kRiseDepth});
    // The steps add up to nothing: 60 down at once, then 60 up, 30 further up and 30 back, which
    // ends at the stored position. A change to one distance needs its counterpart changed as well.
    node->runAction(Actions::sequence({Actions::delay(delay), Actions::moveBy(kRiseSeconds, {0, kRiseDepth}),
                                       Actions::moveBy(kOvershootSeconds, {0, kOvershoot}),
                                       Actions::moveBy(kSettleSeconds, {0, -kOvershoot})}));
}

}  // namespace Quillmoor
