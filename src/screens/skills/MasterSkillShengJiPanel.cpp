/*
 * Runs a pop-up in which the player trains a track, paying training points for experience.
 * updateWithData draws a level; the button calls train, which checks the points and the locks and
 * sends the request. The reply first changes the player's state, which does not need the pop-up,
 * and then reaches onTrainingReply, which redraws the same level or moves on to the next. Events
 * subscribed to in listen add floating figures, messages and skill celebrations. busy_ and the two
 * roll states hold back a second training until the reply is in and the counters have stopped.
 */
#include "screens/skills/MasterSkillShengJiPanel.h"

#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "core/timers/AddNum.h"
#include "core/ui/UIEffect.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/events/EventManager.h"
#include "game/player/user/ReputationModel.h"
#include "game/skills/UserSkillLearnModel.h"
#include "game/skills/UserSkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "net/NetworkManager.h"
#include "screens/common/ViewEffects.h"
#include "screens/skills/SkillZhuJueJiNengPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "XunLianShiJiNeng_JingYanQiu.json";
constexpr const char* kTrainingPath = "user/skilllearn";
constexpr const char* kOpenGuide = "1505";
constexpr const char* kTrainGuide = "1506";

// Indexed by track minus one. The order has to agree with getExp, where tracks 1, 2 and 3 read the
// experience of the same names; otherwise a track would show the pictures of another.
constexpr std::array kTrackNames{"JinJi", "AnYing", "ShengGuang"};
constexpr float kPressedScale = 0.8F;

// The water fills the ball, in the background's points.
constexpr const char* kWaterModule = "gui/ui/skill/Water.lua";
constexpr Vec2 kWaterAt{562, 410};
// showWater removes the old water by this tag and waterNode finds the current one by it, so no
// other child of the background may carry it.
constexpr int kWaterTag = 1;
constexpr int kWaterZOrder = 1;
constexpr double kGrowSeconds = 0.2;
constexpr double kFadeSeconds = 0.4;
constexpr int kBackgroundOpacity = 200;

constexpr const char* kLevelUpFile = "animation/waterPoloLightEffect/LevelUp/LevelUp.json";
constexpr const char* kLevelUpSheet = "animation/waterPoloLightEffect/LevelUp/LevelUpEffect.plist";
constexpr const char* kLevelUpName = "LevelUpEffect";
constexpr Vec2 kLevelUpAt{568, 409};
constexpr int kLevelUpZOrder = 100;
constexpr double kLevelUpSeconds = 1;
constexpr const char* kMovement = "Main";

// The figure that floats up from the ball after each training.
constexpr const char* kCritPayload = "1";
constexpr Vec2 kFloatAt{200, 100};
constexpr int kFloatOutline = 2;
constexpr float kPlainSize = 34;
constexpr float kCritSize = 40;
// Both kinds of figure travel the same distance in two stages: 80 + 150 for a plain one and 50 +
// 180 for a critical one, 230 in total. Change a rise and its departure together to keep them
// level.
constexpr float kPlainRise = 80;
constexpr float kCritRise = 50;
constexpr float kPlainDeparture = 150;
constexpr float kCritDeparture = 180;
constexpr double kFloatInSeconds = 0.2;
constexpr double kFloatOutSeconds = 0.4;

// The celebration of a new or raised skill, in the pop-up's points.
constexpr const char* kBoard = "animation/MasterSkillEffect/backGound/dangban.png";
constexpr Vec2 kBoardAt{625, 352};
// Used for the layer within the pop-up and for the board within the layer. The icons, texts and
// arrows at 50 lie above the board.
constexpr int kCelebrationZOrder = 20;
constexpr int kCelebrationTag = 20;
// Longer than the arrows' delay of 0.5 seconds and the icons' growth of 0.6, so both have come in
// before a tap can remove the celebration.
constexpr double kCelebrationLocked = 1.2;
constexpr int kFigureZOrder = 50;
constexpr const char* kNewSkillFile = "animation/MasterSkillEffect/newSkillGetFont/masterSkill_NewSkillGet.json";
constexpr const char* kNewSkillSheet = "animation/MasterSkillEffect/newSkillGetFont/xunlianshijinengtexiao0.plist";
constexpr const char* kNewSkillName = "MasterSkill_NewSkillGet";
constexpr Vec2 kNewSkillWordAt{579.4F, 499};
constexpr Vec2 kNewSkillAt{568, 371};
constexpr Vec2 kNewSkillTextAt{568, 333};
constexpr const char* kUpgradeFile = "animation/MasterSkillEffect/skillLevelUpFont/masterSkill_SkillLevelUp.json";
constexpr const char* kUpgradeSheet = "animation/MasterSkillEffect/skillLevelUpFont/jinengshengji0.plist";
constexpr const char* kUpgradeName = "MasterSkill_SkillLevelUp";
constexpr Vec2 kUpgradeWordAt{568, 499};
constexpr Vec2 kBeforeAt{443, 371};
constexpr Vec2 kBeforeTextAt{443, 341};
constexpr Vec2 kAfterAt{678, 371};
constexpr Vec2 kAfterTextAt{683, 341};
constexpr const char* kArrow = "pet/JianTou_Xiao.png";
constexpr const char* kArrowGlow = "JingLingJieMian/JianTou_Guang";
constexpr int kArrows = 5;
// Five arrows at steps of 30 stand at x 503, 533, 563, 593 and 623, between the old icon at 443
// and the new one at 678.
constexpr Vec2 kFirstArrowAt{503, 371};
constexpr float kArrowStep = 30;
constexpr double kArrowDelay = 0.5;
constexpr double kIconGrowSeconds = 0.6;
constexpr const char* kLevelFont = "fzzyjt.fnt";
constexpr float kLevelScale = 0.5F;
constexpr float kLevelBelow = 30;
constexpr float kNameBelow = 70;
constexpr float kNameSize = 24;

bool isInReview() {
    return ShenHeManager::getInstance()->isShenHe();
}

std::string levelText(const UserSkillModel& skill) {
    const std::string level = std::to_string(skill.level());
    // Level 3 reads "Lv.3", or plain "3" while isInReview() holds.
    return isInReview() ? level : "Lv." + level;
}

std::string factionName(int faction) {
    // A number outside the table gives an empty name instead of reading past the end.
    return faction >= 0 && faction < std::ssize(Config::FactionNames) ? Config::FactionNames[faction] : "";
}

/// The reply changes the player's state whether or not the pop-up is still open.
bool applyTrainingReply(const NetworkResponse& reply, const UserSkillLearnModel& row) {
    UserModel* user = currentUser();
    // Without a JSON object or a user, nothing is changed and no cost is taken. The false result
    // makes the caller hand the pop-up a null value, which it treats as an error.
    if (!reply.data().isObject() || !user) return false;
    user->initSkillWithJson(reply.data());
    // The cost belongs to the row the request was sent for, and is executed once the reply has
    // been applied. A row may have no cost condition.
    if (ConditionList* cost = row.costCondition()) cost->execute();
    return true;
}

}  // namespace

bool MasterSkillShengJiPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

// Binding comes first, since the handlers and the guide need the widgets. The handlers hold the
// pop-up weakly, because they are stored in its own children and must not keep it alive.
void MasterSkillShengJiPanel::initComponents() {
    bindComponents();
    imageBackground_->onTap([popup = Weak{this}] {
        if (popup) popup->close();
    });
    buttonShengJi_->addTouchEventListener([popup = Weak{this}](Widget* button, TouchPhase phase) {
        if (phase == TouchPhase::Began) button->setScale(kPressedScale);
        // A cancelled touch gives the button its size back without training; the line below trains
        // on a touch that ends normally.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) button->setScale(1);
        if (phase == TouchPhase::Ended && popup) popup->train();
    });
    listen();
    GuideHelper::getInstance()->setGuide(buttonShengJi_, kOpenGuide, this, 0);
    if (DeviceManager::getInstance()->isNarrowScreen()) moveBy({-DeviceManager::kNarrowSceneShift, 0});
}

void MasterSkillShengJiPanel::bindComponents() {
    buttonShengJi_ = child<Button>("Button_ShengJi");
    labelTotal_ = child<TextWidget>("Label_Total");
    labelNeed_ = child<TextWidget>("Label_Need");
    labelCurrentExp_ = child<TextWidget>("Label_CurrentExp");
    labelTotalExp_ = child<TextWidget>("Label_TotalExp");
    currentShuXing_ = child<ImageView>("Image_ShuXingMing_Current");
    imageBackground_ = child<ImageView>("Image_17");
    imageBall_ = child<ImageView>("Image_Ball");
    currentXiBie_ = child<ImageView>("Image_XiBie_Current");
    imageSkill_ = child<ImageView>("Image_Skill");
    currentShuXingZhi_ = child<TextWidget>("BitmapLabel_ShuXingZhi_Current");
    typeIcon_ = child<ImageView>("Image_Icon");
    typeNameIcon_ = child<ImageView>("Image_Icon_Name");
    labelLevel_ = child<TextWidget>("Label_DengJi");
}

void MasterSkillShengJiPanel::listen() {
    // These events can arrive independently of updateWithData, so the handlers that work out
    // experience check skillLearnModel_ first.
    ObserverManager::addObserverString(EventManager::kAddMasterSkillExp, this,
                                       [this](const std::string& crit) { floatExp(crit); });
    ObserverManager::addObserver(EventManager::kSkillLearnCrit, this, [this] {
        if (!skillLearnModel_) return;
        Utils::Tavin2d::showMessage("暴擊");
        // With 10 experience each time and a critical factor of 3, the message names 30.
        Utils::Tavin2d::showMessage(
            formatText("獲得%d經驗", skillLearnModel_->expEachTime() * skillLearnModel_->critTimes()));
    });
    ObserverManager::addObserverString(EventManager::kSkillLearnUpgrade, this, [](const std::string& id) {
        Utils::Tavin2d::showMessage("升級到新技能點");
        logLine("新SkillLearnId= %s", id);
    });
    ObserverManager::addObserverString(EventManager::kNewMasterSkill, this,
                                       [this](const std::string& id) { onNewSkill(id); });
    ObserverManager::addObserverString(EventManager::kMasterSkillUpgrade, this,
                                       [this](const std::string& id) { onSkillUpgraded(id); });
    // A guide message places the opening hint on the button again, as initComponents did at the
    // start.
    ObserverManager::addObserver(GuideManager::messageKey(), this,
                                 [this] { GuideHelper::getInstance()->setGuide(buttonShengJi_, kOpenGuide, this, 0); });
}

void MasterSkillShengJiPanel::close() {
    // Leaving the parent may drop the last reference to the pop-up, so it holds itself until the
    // method ends.
    Retained<MasterSkillShengJiPanel> keep{this};
    removeFromParent();
    // Posted after the removal, so that listeners find the pop-up already detached.
    ObserverManager::postMessage(SkillZhuJueJiNengPanel::kPopUpClosed);
}

// Each track has its own experience counter on the user. Without a user, or for a track outside 1
// to 3, the result is 0, which updateWithData shows as an empty ball.
int MasterSkillShengJiPanel::getExp(int track) {
    const UserModel* user = currentUser();
    if (!user) return 0;
    switch (track) {
        case 1: return user->currentJinJiExp();
        case 2: return user->currentAnYingExp();
        case 3: return user->currentShengGuangExp();
        default: return 0;
    }
}

Node* MasterSkillShengJiPanel::waterNode() const {
    // Null before the first showWater and whenever the Lua module gave no node, so the caller has
    // to check.
    return imageBackground_->getChildByTag(kWaterTag);
}

// Showing a level

void MasterSkillShengJiPanel::updateWithData(UserSkillLearnModel* row, int track) {
    // A missing row leaves the pop-up as it is. This covers onTrainingReply, which passes on the
    // result of its lookup for the next level without checking it.
    if (!row) return;
    skillLearnModel_ = row;
    track_ = track;
    showTrack(track);
    labelLevel_->setText(row->name());
    labelTotal_->setText(std::to_string(currentReputation(Reputation::kTrainingPoints)));
    labelNeed_->setText(std::to_string(row->cost()));

    const int exp = getExp(track);
    showExp(exp, row->totalExp());
    constexpr int kWhole = 100;
    // Whole percent, rounded down: 30 of 120 gives 25, and 199 of 200 gives 99. The product is
    // taken in 64 bits, because exp * 100 leaves the range of int above about 21 million. A total
    // of 0 gives 0 instead of a division by zero.
    showWater(row->totalExp() > 0 ? static_cast<int>(static_cast<std::int64_t>(exp) * kWhole / row->totalExp()) : 0);
    showReward(*row);
    // Comes last, because it animates the water that showWater has just created. The flag falls
    // only now, since showExp reads it too.
    if (firstShow_) playFirstShow();
    firstShow_ = false;
}

void MasterSkillShengJiPanel::showTrack(int track) {
    // An unknown track leaves the icons as they were.
    if (track < 1 || track > std::ssize(kTrackNames)) return;
    const std::string name = kTrackNames[track - 1];
    typeIcon_->setPicture(findResource(ResourceKind::SkillPicture, name + "XiaoTuBiao.png"));
    typeNameIcon_->setPicture(findResource(ResourceKind::SkillPicture, name + ".png"));
}

void MasterSkillShengJiPanel::showExp(int exp, int totalExp) {
    const auto show = [this](TextWidget* label, int& shown, int value, std::string& roll) {
        // The first figures appear at once. Later ones are counted from the old value to the new
        // by an AddNum child, which gets the roll string that train compares with kRunning.
        if (firstShow_) {
            label->setText(std::to_string(value));
        } else {
            AddNum* counter = AddNum::create();
            addChild(counter);
            counter->openNumChange(shown, value, label, roll, false);
        }
        // Set to the target at once, though the label may still be counting, so that the next
        // change starts from the right figure.
        shown = value;
    };
    show(labelCurrentExp_, shownExp_, exp, currentExpRoll_);
    show(labelTotalExp_, shownTotalExp_, totalExp, totalExpRoll_);
}

void MasterSkillShengJiPanel::showWater(int percent) {
    // The water is built anew for each percentage, so the old node has to go first or the two
    // would lie over each other. When the module gives no node, the ball stays without water.
    imageBackground_->removeChildByTag(kWaterTag);
    Node* water = LuaManager::getInstance()->createNode(kWaterModule, {track_, percent});
    if (!water) return;
    water->setAnchorPoint({0.5F, 0.5F});
    water->setPosition(kWaterAt);
    water->setTag(kWaterTag);
    imageBackground_->addChild(water, kWaterZOrder);
}

void MasterSkillShengJiPanel::showReward(const UserSkillLearnModel& row) {
    UserSkillModel* skill = row.userSkill();
    imageSkill_->setVisible(skill != nullptr);
    if (skill) imageSkill_->setPicture(skill->icon());
    // Faction 0 stands for pets of every faction, as toastReward words it, so there is no faction
    // picture to show.
    currentXiBie_->setVisible(row.faction() != 0);
    if (row.faction() != 0) currentXiBie_->setPicture(row.factionIcon());
    // A level without a property reward has neither picture nor amount.
    const bool hasProperty = !row.property().empty();
    currentShuXing_->setVisible(hasProperty);
    currentShuXingZhi_->setVisible(hasProperty);
    if (!hasProperty) return;
    currentShuXing_->setPicture(findResource(ResourceKind::OtherPicture, "getpet/" + row.property() + ".png"));
    currentShuXingZhi_->setText(std::to_string(row.propertyAmount()));
}

void MasterSkillShengJiPanel::playFirstShow() {
    // The water may be missing, so it is checked, while the ball is part of the layout. Both grow
    // over the same 0.2 seconds and so keep pace with each other.
    if (Node* water = waterNode()) {
        water->setScale(0);
        water->runAction(Actions::scaleTo(kGrowSeconds, 1));
    }
    imageBall_->setScale(0);
    imageBall_->runAction(Actions::scaleTo(kGrowSeconds, 1));
    imageBackground_->setOpacity(0);
    imageBackground_->runAction(Actions::fadeTo(kFadeSeconds, kBackgroundOpacity));
}

// Training

void MasterSkillShengJiPanel::train() {
    UserSkillLearnModel* row = skillLearnModel_;
    if (!row) return;
    // Having exactly the cost is enough: 50 points pay for a cost of 50. This check precedes the
    // locks, so the player is told about missing points even while a training is still running.
    if (currentReputation(Reputation::kTrainingPoints) < row->cost()) {
        const auto* points = findRow<ReputationModel>(Reputation::kTrainingPoints);
        Utils::Tavin2d::showMessage((points ? points->name() : "") + "不足");
        return;
    }
    // Holds from the request until its reply. Without it, a quick second tap would send another
    // request before the points for the first were taken.
    if (busy_) {
        playSound(Sound::kRefusal);
        logLine("locked, please wait");
        return;
    }
    // Waiting for both counters keeps a new count from starting on a label where the last one is
    // still running.
    if (currentExpRoll_ == AddNum::kRunning || totalExpRoll_ == AddNum::kRunning) {
        playSound(Sound::kRefusal);
        logLine("ExpActionIsRunning, please wait");
        return;
    }

    busy_ = true;
    // The request can outlast the pop-up. Its callback retains the row and holds the pop-up
    // weakly, so the player's state is updated and kExpChanged is posted even after a close.
    NetworkManager::getInstance()->get(
        kTrainingPath, {{"sid", row->id()}}, [popup = Weak{this}, row = Retained{row}](NetworkResponse* reply) {
            const bool applied = applyTrainingReply(*reply, *row);
            // Posted whether or not the reply could be applied, and before the pop-up redraws
            // itself.
            ObserverManager::postMessage(kExpChanged);
            if (popup)
                popup->onTrainingReply(applied ? reply->data().json() : Json::Value::nullSingleton(), reply->message());
        });
    const auto guide = [this] { GuideHelper::getInstance()->setGuide(buttonShengJi_, kTrainGuide, this, 0); };
    // The hint is placed at each training, but one subscription is enough for the life of the
    // pop-up. The flag keeps further trainings from adding more.
    if (!trainGuideListens_) {
        trainGuideListens_ = true;
        ObserverManager::addObserver(GuideManager::messageKey(), this, guide);
    }
    guide();
}

void MasterSkillShengJiPanel::onTrainingReply(const Json::Value& data, const std::string& message) {
    // Unlocked before the reply is examined, so that a failed training can be tried again.
    busy_ = false;
    if (!data.isObject()) {
        logLine("發生錯誤：%s", message);
        return;
    }
    UserSkillLearnModel* row = skillLearnModel_;
    // A filled nid names the next level, reached by this training. An empty one means that the
    // level goes on, and the same row is drawn again with the new experience.
    const std::string nid = JsonView{data}["nid"].text();
    if (nid.empty()) {
        playSound(Sound::kRefusal);
    } else {
        playSound(Sound::kTrainingLevel);
        playLevelUpEffect();
        // Has to run before row is replaced below, since the reward belongs to the level just
        // completed and not to the next one.
        toastReward(*row);
        row = findRow<UserSkillLearnModel>(nid);
    }
    updateWithData(row, track_);
}

void MasterSkillShengJiPanel::toastReward(const UserSkillLearnModel& row) const {
    if (row.property().empty()) return;
    // A reward tied to a faction names that faction; the other wording speaks of all pets.
    if (row.faction() != 0) {
        Utils::Tavin2d::showMessage(formatText("%s系寵物增加%d點%s屬性", factionName(row.faction()),
                                               row.propertyAmount(), row.propertyChinese()));
    } else {
        Utils::Tavin2d::showMessage(formatText("所有寵物增加%d點%s屬性", row.propertyAmount(), row.propertyChinese()));
    }
}

// Has to run before Armature::create or playArmatureFor, which are given just a name and find the
// data in the caches filled here.
void MasterSkillShengJiPanel::loadArmature(const std::string& file, const std::string& sheet) {
    // Both are unloaded with the pop-up.
    SpriteFrameCache::getInstance()->addSheet(getPlist(findResource(ResourceKind::Armature, sheet)));
    ArmatureCache::getInstance()->addFile(getArmature(findResource(ResourceKind::Armature, file)));
}

void MasterSkillShengJiPanel::playLevelUpEffect() {
    loadArmature(kLevelUpFile, kLevelUpSheet);
    ViewEffects::playArmatureFor(this, kLevelUpName, {.position = kLevelUpAt, .zOrder = kLevelUpZOrder},
                                 kLevelUpSeconds);
}

// What the reply's events tell

void MasterSkillShengJiPanel::floatExp(const std::string& crit) {
    if (!skillLearnModel_) return;
    const bool isCrit = crit == kCritPayload;
    // With 10 experience each time and a factor of 3, the payload "1" gives a yellow "暴擊+30" and
    // another payload gives "+10". The numbers come from the level on show when the event arrives.
    const int exp = skillLearnModel_->expEachTime() * (isCrit ? skillLearnModel_->critTimes() : 1);
    Text* figure =
        Text::create(formatText(isCrit ? "暴擊+%d" : "+%d", exp), Config::Font::cch, isCrit ? kCritSize : kPlainSize);
    figure->setOutline(Colors::Black, kFloatOutline);
    if (isCrit) figure->setTextColor(Colors::Yellow);
    figure->setPosition(kFloatAt);
    // Starts invisible, so that the fade-in below has something to bring in.
    figure->setOpacity(0);
    imageBall_->addChild(figure);
    const float rise = isCrit ? kCritRise : kPlainRise;
    const float departure = isCrit ? kCritDeparture : kPlainDeparture;
    // The figure appears while it rises for 0.2 seconds, fades while it rises further for 0.4, and
    // then removes itself, so repeated trainings leave no old texts on the ball.
    figure->runAction(Actions::sequence(
        {Actions::spawn({Actions::fadeIn(kFloatInSeconds), Actions::moveBy(kFloatInSeconds, {0, rise})}),
         Actions::spawn({Actions::fadeOut(kFloatOutSeconds), Actions::moveBy(kFloatOutSeconds, {0, departure})}),
         Actions::removeSelf()}));
}

void MasterSkillShengJiPanel::onNewSkill(const std::string& id) {
    playSound(Sound::kLevelUp);
    // The celebration needs the skill's row; the message below appears even when the id is not
    // found.
    if (auto* skill = findRow<UserSkillModel>(id)) newSkillGetOrSkillupgrade(true, skill);
    Utils::Tavin2d::showMessage("恭喜妳獲得新技能-" + id);
}

void MasterSkillShengJiPanel::onSkillUpgraded(const std::string& id) {
    playSound(Sound::kLevelUp);
    auto* skill = findRow<UserSkillModel>(id);
    // Without a predecessor there is no earlier state to put beside the new one and no old id to
    // report, so just the sound and the message remain.
    if (const UserSkillModel* previous = skill ? skill->getPreviousSkill() : nullptr) {
        newSkillGetOrSkillupgrade(false, skill);
        // The raised skill is a row of its own, so the lineup manager is told both the old id and
        // the new one.
        EmbattleManager::getInstance()->onSkillUpdate(previous->id(), id);
    }
    Utils::Tavin2d::showMessage("恭喜妳獲得新技能-" + id);
}

// The skill must not be null, which both callers check. A new skill gets one icon in the middle; a
// raised one gets its predecessor on the left, itself on the right and arrows between them.
void MasterSkillShengJiPanel::newSkillGetOrSkillupgrade(bool isNew, UserSkillModel* skill) {
    Node* layer = celebrationLayer();
    // Loaded before the word is created by name. If it still cannot be created, the icons and
    // texts appear without it.
    loadArmature(isNew ? kNewSkillFile : kUpgradeFile, isNew ? kNewSkillSheet : kUpgradeSheet);
    if (Armature* word = Armature::create(isNew ? kNewSkillName : kUpgradeName)) {
        word->setPosition(isNew ? kNewSkillWordAt : kUpgradeWordAt);
        word->setTag(kCelebrationTag);
        layer->addChild(word, isNew ? kCelebrationZOrder : kFigureZOrder);
        word->play(kMovement);
    }

    if (isNew) {
        skillIcon(*skill, kNewSkillAt, layer);
        skillNameAndLevel(*skill, kNewSkillTextAt, layer);
        return;
    }
    if (const UserSkillModel* previous = skill->getPreviousSkill()) {
        skillIcon(*previous, kBeforeAt, layer);
        skillNameAndLevel(*previous, kBeforeTextAt, layer);
    }
    // Scheduled on the layer and not on the pop-up, because the arrows belong to this one
    // celebration. The weak reference covers a layer that is already gone.
    layer->scheduleOnce("arrows", kArrowDelay, [this, layer = Weak{layer}] {
        if (layer) showArrows(layer);
    });
    skillIcon(*skill, kAfterAt, layer);
    skillNameAndLevel(*skill, kAfterTextAt, layer);
}

Node* MasterSkillShengJiPanel::celebrationLayer() {
    TouchShield* layer = TouchShield::create(Color{255, 255, 255, 0});
    // The layer swallows every touch; only after a moment does a tap take it away.
    layer->scheduleOnce("unlock", kCelebrationLocked, [layer] {
        // The tap handler is installed only when the timer fires, so earlier taps are swallowed
        // without effect. It holds the layer weakly, because a handler stored in the layer would
        // otherwise keep its own owner alive.
        layer->onTap([layer = Weak{layer}] {
            if (layer) layer->removeFromParent();
        });
    });
    addChild(layer, kCelebrationZOrder);
    celebration_ = layer;

    if (Sprite* board = Sprite::create(findResource(ResourceKind::Armature, kBoard))) {
        board->setAnchorPoint({0.5F, 0.5F});
        board->setPosition(kBoardAt);
        layer->addChild(board, kCelebrationZOrder);
    }
    return layer;
}

void MasterSkillShengJiPanel::showArrows(Node* layer) {
    // The list holds the arrows of the latest celebration, so those of an earlier one are dropped
    // first.
    imagesJianTou_.clear();
    const std::string glow = DataManager::getInstance()->getResourceInBundle(ResourceKind::Shader, kArrowGlow);
    for (int index = 0; index < kArrows; ++index) {
        ImageView* arrow = ImageView::create(findResource(ResourceKind::OtherPicture, kArrow));
        arrow->setPosition({kFirstArrowAt.x + kArrowStep * static_cast<float>(index), kFirstArrowAt.y});
        layer->addChild(arrow, kFigureZOrder);
        imagesJianTou_.emplace_back(arrow);
        UIEffect* effect = UIEffect::create();
        effect->set_autoRelease(true);
        effect->initWithImageNode(glow, arrow);
        effect->playAnimation();
    }
}

Node* MasterSkillShengJiPanel::skillIcon(const UserSkillModel& skill, Vec2 at, Node* parent) {
    Sprite* icon = Sprite::create(skill.icon());
    // A skill whose picture does not load has no icon here. The callers ignore the result, and the
    // name and level still appear.
    if (!icon) return nullptr;
    icon->setAnchorPoint({0.5F, 0.5F});
    icon->setPosition(at);
    // Starts at nothing and grows to full size over 0.6 seconds.
    icon->setScale(0);
    parent->addChild(icon, kFigureZOrder);
    icon->runAction(Actions::scaleTo(kIconGrowSeconds, 1));
    return icon;
}

void MasterSkillShengJiPanel::skillNameAndLevel(const UserSkillModel& skill, Vec2 at, Node* parent) {
    BitmapText* level = BitmapText::create(levelText(skill), findResource(ResourceKind::BitmapFont, kLevelFont));
    level->setScale(kLevelScale);
    // Both texts hang below the given point: for kAfterTextAt, with y 341, the level stands at 311
    // and the name at 271.
    level->setPosition({at.x, at.y - kLevelBelow});
    parent->addChild(level, kFigureZOrder);
    Text* name = Text::create(skill.name(), Config::Font::cch, kNameSize);
    name->setPosition({at.x, at.y - kNameBelow});
    parent->addChild(name, kFigureZOrder);
}

}  // namespace Quillmoor
