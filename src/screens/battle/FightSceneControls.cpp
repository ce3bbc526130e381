/*
 * Builds the battle's controls and answers their taps. initUI lays out the layers once;
 * setupUserSkillButton fills the skill layer each time the battle is loaded. Controls act on the
 * fight in two ways: a fired skill goes through interject, which holds the fight while it plays,
 * and a dialog pauses the fight and sets hasDialog_ until closeDialog. The battle's own buttons
 * hang on uiLayer_, so startFight and showResult can hide them together, while dialogs are added
 * to the scene itself.
 */
#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/script/LuaManager.h"
#include "core/tables/UIInfoModel.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/labels/TextLabel.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/battle/FightScene.h"
#include "screens/battle/Stagecraft.h"
#include "screens/battle/controls/FightHeads.h"
#include "screens/battle/controls/FightSwitches.h"
#include "screens/battle/controls/UserSkillButton.h"
#include "screens/battle/playback/Battlefield.h"
#include "screens/battle/sprites/UserDazhaoEffectSprite.h"

namespace Quillmoor {
namespace {

using namespace Stagecraft;

constexpr FeatureId kAutoBattle{703};
constexpr int kDialogZOrder = 1000;

/// Its upper right corner.
Vec2 screen() {
    const Size size = Stage::getInstance()->visibleSize();
    return {size.width, size.height};
}

// The position is that of the anchor: {1, 0} at {width - 16, 16} sets the child's lower right
// corner 16 in from both edges. The child is returned so that a caller can keep it.
template <class T>
T* place(Node& parent, T* child, Vec2 anchor, Vec2 position) {
    child->setAnchorPoint(anchor);
    child->setPosition(position);
    parent.addChild(child);
    return child;
}

/// The mask lingers a moment after a choice, during which its buttons are dead.
void addPauseChoice(Widget& mask, const char* name, const char* frame, const char* caption, float across,
                    std::function<void()> choose) {
    // The value across is a share of the screen's width: on one 1000 wide, 0.4 centres the button
    // at x 400, halfway up.
    Button* button = place(mask, Button::create(frame), {0.5F, 0.5F}, screen() * Vec2{across, 0.5F});
    button->setName(name);
    place(*button, TextLabel::create(caption, Config::Font::cch, 18.0F), {0.5F, 1},
          {button->getContentSize().width / 2, -5});
    // Disabling the buttons before choosing keeps a second tap within the 0.3 seconds from both
    // surrendering and going on.
    button->onTap([&mask, choose = std::move(choose)] {
        for (Node* child : mask.children()) {
            if (auto* other = dynamic_cast<Button*>(child)) other->setEnabled(false);
        }
        choose();
        mask.runAction(Actions::sequence({Actions::delay(0.3), Actions::removeSelf()}));
    });
}

}  // namespace

void FightScene::initUI() {
    SpriteFrameCache::getInstance()->addSheet(kSheet);
    field_ = Battlefield::create();
    addChild(field_);
    addChild(TouchShield::create(), -10);
    uiLayer_ = Node::create();
    addChild(uiLayer_, 200);
    // Skills fired out of turn run on a node of their own, so showResult can stop them without
    // touching the scene's actions.
    skillActionNode_ = Node::create();
    addChild(skillActionNode_);

    // The button is left out only when the feature has a row and the player's level fails it;
    // without a row it is shown.
    if (const UIInfoModel* feature = UIInfoModel::find(kAutoBattle); !feature || feature->checkUserLevel())
        addAutoButton();
    addCornerButtons();
    addLabels();

    cutIn_ = UserDazhaoEffectSprite::create(UserGender{currentUser() ? currentUser()->info()->gender() : 0});
    if (cutIn_) cutIn_->setVisible(false);
    uiLayer_->addChild(cutIn_, 800);
    heads_ = FightHeads::create();
    uiLayer_->addChild(heads_);
    skillLayer_ = Node::create();
    uiLayer_->addChild(skillLayer_);
}

void FightScene::addAutoButton() {
    FightAutoButton* button = FightAutoButton::create([this](bool isAuto) {
        fight_->set_isAuto(isAuto);
        if (isAuto) interject(fight_->autoFireUserSkill());
    });
    // The button comes with a state of its own, which the fight must share from the start. No
    // skill is fired here.
    fight_->set_isAuto(button->isAuto());
    button->setName("Button_Auto");
    place(*uiLayer_, button, {1, 0}, {screen().x - 16, 16});
}

Button* FightScene::addCornerButton(const char* name, const char* sign, std::function<void()> onTap) {
    Button* button = Button::create(kFightButtonFrame, kFightButtonPressedFrame);
    button->setName(name);
    button->onTap(std::move(onTap));
    addCentred(button, picture(sign));
    return place(*uiLayer_, button, {0, 1}, {10, screen().y - 10});
}

void FightScene::addCornerButtons() {
    addCornerButton("Button_Attribute", "images/fight/克制.png", [this] { showAttributeChart(); });
    Button* pause = addCornerButton("Button_Pause", "images/fight/暂停.png", [this] { showPause(); });
    const Size size = pause->getContentSize();
    // With buttons 60 wide, Attribute spans x 10 to 70, this one moves by 70 to span 80 to 140,
    // and Speed below starts at 2 * 60 + 30 = 150, which leaves gaps of 10.
    pause->moveBy({size.width + 10, 0});
    // showResult ignores a battle without a configuration, so the test battle gets no skip button.
    if (config() && Config::Function::isShowSkipButton) {
        addCornerButton("Button_Skip", "images/fight/跳过.png", [this] {
            showResult(FightResult::Won);
        })->moveBy({0, -size.height - 20});
    }

    Button* speed = FightSpeedButton::create([this](ActionSpeed chosen) { setSpeed(chosen); });
    speed->setName("Button_Speed");
    speed->setVisible(!ShenHeManager::getInstance()->isShenHe());
    place(*uiLayer_, speed, {0, 1}, {2 * size.width + 30, screen().y - 10});

    const auto guide = [this, speed] { GuideHelper::getInstance()->setGuide(speed, "1520", uiLayer_, 100); };
    ObserverManager::addObserver(GuideManager::messageKey(), this, guide);
    // Run once by hand, for a guide step that was reached before the observer was added.
    guide();
}

void FightScene::addLabels() {
    debugLabel_ = TextLabel::create("", "arial", 48.0F);
    debugLabel_->setColor(Colors::Yellow);
    debugLabel_->setVisible(false);
    debugLabel_->setPosition({60, 560});
    addChild(debugLabel_, 10000);

    const float top = screen().y - 30;
    place(*uiLayer_, picture("images/fight/回合.png"), {1, 1}, {screen().x / 2, top});
    roundLabel_ = place(*uiLayer_, outlinedLabel("0", kNumberFont, 40, 2), {0, 1}, {screen().x / 2 + 20, top});
    roundLabel_->setName("Label_Round");

    if (config() && config()->fightType() == FightType::Nest) {
        const std::string title = formatText("%s-第%d層", config()->nestName(), config()->nestLevel());
        place(*uiLayer_, outlinedLabel(title, Config::Font::fzzy, 24, 2), {1, 1}, {screen().x - 210, top});
    }
}

void FightScene::setupUserSkillButton() {
    // skillButtons_ holds bare pointers to the layer's children, so the two are emptied together.
    skillButtons_.clear();
    skillLayer_->removeAllChildren();
    const Vec2 corner{screen().x, 0};
    const std::array<std::pair<Vec2, Vec2>, Fight::kMostTrainerSkills> anchorsAndPlaces{
        {{{0, 0}, corner + Vec2{-260, 16}}, {{0, 1}, corner + Vec2{-220, 220}}, {{1, 1}, corner + Vec2{-16, 260}}}};

    std::size_t own = 0;
    // Counts down, so the row runs from left to right: with two opposing skills the first sits 310
    // from the right edge and the second 210.
    int opposing = fight_->defender()->userSkills() ? fight_->defender()->userSkills()->size() : 0;
    for (TrainerSkill* skill : fight_->trainerSkills()) {
        UserSkillButton* button = skillButtons_.emplace_back(UserSkillButton::createWithModel(skill));
        if (skill->isDefender()) {
            place(*skillLayer_, button, {1, 1}, screen() - Vec2{110 + 100 * opposing--, 10});
            continue;
        }
        // at() throws if the player has more skills than there are places. The count is raised
        // here, so the names below start at Button_Skill_1.
        const auto& [anchor, position] = anchorsAndPlaces.at(own++);
        place(*skillLayer_, button, anchor, position);
        button->setName(formatText("Button_Skill_%d", own));
        button->onTap([this, button] { fireTappedSkill(*button); });
    }
}

void FightScene::fireTappedSkill(UserSkillButton& button) {
    if (fight_->isAuto() || !button.skill()->isReady()) return;
    button.resetRound();
    interject(fight_->tapUserSkill(button.skill()));
}

void FightScene::showPause() {
    const std::string path = findResource(ResourceKind::CommonPicture, "TanChuangTongYongHeiSeMengBan.png");
    // Returns before pausing: without the mask there would be no button to resume with.
    if (path.empty()) return logLine("[Error][FightScene::showPause] Image not found: %s", path);
    // Paused before the mask is added, so the mask stays off pausedNodes_ and can still run its
    // closing action.
    pauseFight();
    hasDialog_ = true;

    ImageView* mask = place(*this, ImageView::create(path), {0, 0}, {0, 0});
    mask->setLocalZOrder(kDialogZOrder);
    mask->setTouchEnabled(true);
    addPauseChoice(*mask, "Button_Surrender", "images/fight/tuichuzhandou.png", "認輸", 0.4F,
                   [this] { showResult(FightResult::Lost); });
    addPauseChoice(*mask, "Button_Continue", "images/fight/jixuzhandou.png", "繼續戰鬥", 0.6F,
                   [this] { closeDialog(); });
}

void FightScene::showAttributeChart() {
    Node* chart = LuaManager::getInstance()->loadNodeFromFile("gui.ui.dialogs.AttributeDialog");
    if (!chart) return;
    pauseFight();
    hasDialog_ = true;

    // Each touchable image directly under the chart closes it.
    for (Node* child : chart->children()) {
        auto* image = dynamic_cast<ImageView*>(child);
        if (!image || !image->isTouchEnabled()) continue;
        image->onTap([this, chart] {
            chart->removeFromParent();
            closeDialog();
        });
    }
    place(*this, chart, {0, 1}, {0, screen().y});
    chart->setLocalZOrder(kDialogZOrder);
    chart->setScale(0);
    chart->runAction(Actions::eased(Actions::scaleTo(0.2, 1), Ease::BackOut));
}

// resumeFight refuses once the fight is finished, so closing a dialog cannot restart it.
void FightScene::closeDialog() {
    hasDialog_ = false;
    resumeFight();
}

}  // namespace Quillmoor
