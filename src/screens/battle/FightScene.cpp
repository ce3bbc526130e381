/*
 * Drives the battle on screen by asking the Fight for one step at a time and playing its records
 * as actions. initWithConfig builds the controls and loads the field; startFight waits, shows the
 * opening story and enters playNextStep, which runs again when the step's action completes, until
 * the Fight reports Over. pauseFight and resumeFight hold and release this loop, for dialogs and
 * for skills fired out of turn. state_, hasDialog_ and pausedNodes_ together decide whether the
 * battle may go on.
 */
#include "screens/battle/FightScene.h"

#include "core/containers/ObjectVector.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/seams/Shell.h"
#include "core/services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/labels/TextLabel.h"
#include "engine/widgets/Widget.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/Stories.h"
#include "screens/battle/controls/FightHeads.h"
#include "screens/battle/controls/UserSkillButton.h"
#include "screens/battle/effects/EffectSprite.h"
#include "screens/battle/playback/Battlefield.h"

namespace Quillmoor {
namespace {

using namespace Actions;

constexpr double kOpeningSeconds = 0.8;
// Lies under the controls' layer at 200, which startFight and showResult hide before a story
// opens.
constexpr int kStoryZOrder = 100;

// Battle types are grouped in tens: if WorldBoss were 21, all of 20 to 29 would count.
bool isBossBattle(FightType type) {
    return static_cast<int>(type) / 10 == static_cast<int>(FightType::WorldBoss) / 10;
}

/// Null when there are none.
ObjectVector* storiesOf(const std::string& groupId) {
    ObjectVector* stories = StoryModel::getModelsByPid(groupId);
    return stories && !stories->empty() ? stories : nullptr;
}

/// As the plot panel reads them: "{101,102}".
std::string idsOf(const ObjectVector& stories) {
    std::string ids;
    for (const BasicModel* story : stories.all<BasicModel>()) ids += (ids.empty() ? "" : ",") + story->id();
    return '{' + ids + '}';
}

/// A nest's next defenders wait in the registry for a script, so they are held until the purge is over.
void purgeCaches() {
    constexpr double kPurgeIsOver = 2;
    Shell::get().purgeCache();
    if (const Retained<Object> defenders = LuaManager::getInstance()->getObject("[model]LBSNestDefender")) {
        // The callback does nothing itself: its captured reference keeps the defenders alive until
        // the timer lets go of it.
        Scheduler::getInstance()->once(defenders.get(), "outlivePurge", kPurgeIsOver, [defenders] {});
    }
}

FightScene* battleOf(Node* node) {
    auto* battle = dynamic_cast<FightScene*>(node);
    if (!battle) logLine("无效战斗场景");
    return battle;
}

}  // namespace

FightScene* FightScene::createWithConfig(FightConfigModel* config) {
    return makeIf<FightScene>([config](FightScene& scene) { return scene.initWithConfig(config); });
}

FightScene::~FightScene() {
    purgeCaches();
}

// The order matters: initUI reads the fight's configuration, and loadData fills the field, heads
// and skill layer that initUI makes.
bool FightScene::initWithConfig(FightConfigModel* config) {
    fight_ = Fight::create(config);
    if (!fight_) return false;
    setName("FightScene");
    initUI();
    loadData();
    SoundManager::getInstance()->playMusic(Sound::kBattleMusic);
    Shell::get().setNotificationVisible(false);
    return true;
}

// Runs again for a replay, so it must reset what is there and not assume a new scene.
void FightScene::loadData() {
    const FightConfigModel* setUp = config();
    field_->reset(setUp ? setUp->scene() : "", setUp && isBossBattle(setUp->fightType()));
    if (setUp) heads_->showSides(*fight_);
    setupUserSkillButton();
    state_ = State::Loaded;

    const bool hasStories = setUp && setUp->fightType() == FightType::Stage && setUp->nestLevel() == 0;
    preStories_ = hasStories ? storiesOf(setUp->preStoryId()) : nullptr;
    postStories_ = hasStories ? storiesOf(setUp->postStoryId()) : nullptr;
}

void FightScene::setSpeed(ActionSpeed speed) {
    field_->setSpeed(speed);
}

void FightScene::startFight() {
    // A second start would play two loops into each other.
    if (std::exchange(hasStarted_, true)) return;
    uiLayer_->setVisible(false);
    const auto begin = [this] {
        uiLayer_->setVisible(true);
        playNextStep();
    };
    callFunctionAfterDelay([this, begin] { showStory(preStories_, begin); }, kOpeningSeconds);
    // The controls work before the start, so a dialog may already hold the battle.
    if (hasDialog_) return pause();
    // Not reached while a dialog is open: state_ must then stay Paused, or closing the dialog
    // would not resume the battle.
    state_ = State::Fighting;
}

// Calls then at once when there are no stories or the panel cannot be loaded, otherwise when the
// panel is closed.
void FightScene::showStory(const ObjectVector* stories, std::function<void()> then) {
    Node* panel = stories
                      ? LuaManager::getInstance()->loadNodeFromFile("gui.ui.guide.BasicPlotPanel", {idsOf(*stories)})
                      : nullptr;
    if (!panel) return then();
    addChild(panel, kStoryZOrder);

    const auto finish = [this, panel = Weak{panel}, then = std::move(then)](Widget*, TouchPhase) {
        // A tap can report several phases and there are two closing widgets; the weak pointer and
        // the parent check let only the first through.
        if (!panel || panel->parent() != this) return;
        panel->removeFromParent();
        then();
    };
    for (const char* name : {"FinalNode", "SkipButton"}) {
        if (auto* widget = panel->find<Widget>(name)) widget->addTouchEventListener(finish);
    }
}

void FightScene::playNextStep() {
    const FightStep step = fight_->step();
    if (step.kind == FightStep::Kind::Over) return;
    announce(step);
    Action* action =
        step.kind == FightStep::Kind::Entrances ? actionOfEntrances(step.records) : actionOfRecordList(step.records);
    runActionOnComplete(action, [this] { playNextStep(); });
}

// Shows what the records do not. There may be no actor, and the cases that need one then do
// nothing.
void FightScene::announce(const FightStep& step) {
    if (!step.refusal.empty()) Utils::Tavin2d::showMessage(step.refusal);
    const FightPetModel* actor = fight_->actor();
    switch (step.kind) {
        case FightStep::Kind::Entrances: showRound(); break;
        case FightStep::Kind::TrainerSkills:
            for (UserSkillButton* button : skillButtons_) {
                std::ranges::count(step.readied, button->skill()) > 0 ? button->setShine() : button->updateRound();
            }
            break;
        case FightStep::Kind::Turn:
            if (const SkillModel* skill = actor ? actor->currentSkill() : nullptr)
                debugLabel_->setText(formatText("%s %s", skill->id(), skill->name()));
            break;
        case FightStep::Kind::Aftermath:
            if (const FightPetSprite* sprite = actor ? field_->spriteOf(actor->id()) : nullptr)
                sprite->overlay()->refreshSkillIcons();
            break;
        default: break;
    }
}

// The number is taken now but set at the top of the bounce, 0.15 seconds in, when the fight may
// have moved on.
void FightScene::showRound() {
    roundLabel_->runAction(sequence({
        eased(scaleTo(0.15, 1.5F), Ease::BounceIn),
        call([label = roundLabel_, round = fight_->round()] { label->setText(std::to_string(round)); }),
        eased(scaleTo(0.15, 1), Ease::BounceOut),
    }));
}

// Entrances play together, then everything else together: Enter, passive, Enter shows both
// entrances before the passive.
Action* FightScene::actionOfEntrances(const FightRecords& records) {
    std::vector<Action*> entrances;
    std::vector<Action*> passives;
    for (FightRecordBase* record : records) {
        (record->type() == FightRecordType::Enter ? entrances : passives).push_back(actionOfRecord(record));
    }
    return sequence({spawn(entrances), spawn(passives)});
}

void FightScene::interject(const FightStep& step) {
    if (!step.refusal.empty()) Utils::Tavin2d::showMessage(step.refusal);
    if (step.records.empty()) return;
    pauseFight();
    // A dialog opened while the skill plays keeps its hold, and closeDialog resumes the battle
    // instead.
    const auto resumeUnlessHeld = [this] {
        if (!hasDialog_) resumeFight();
    };
    skillActionNode_->runAction(sequence({actionOfRecordList(step.records), call(resumeUnlessHeld)}));
}

void FightScene::pauseFight() {
    if (state_ == State::Paused) return;
    state_ = State::Paused;
    pausedNodes_ = {this};
    // Walks the tree breadth first in the very list it is filling, so it goes by index:
    // emplace_back can move the elements. Below a skipped effect or armature nothing is paused
    // either.
    for (std::size_t index = 0; index < pausedNodes_.size(); ++index) {
        Node* node = pausedNodes_[index];
        node->pause();
        for (Node* child : node->children()) {
            if (!dynamic_cast<EffectSprite*>(child) && !dynamic_cast<Armature*>(child))
                pausedNodes_.emplace_back(child);
        }
    }
    // It stays paused under its result, and must not hold itself.
    pausedNodes_.erase(pausedNodes_.begin());
}

void FightScene::resumeFight() {
    // A finished fight stays held, so the battle does not move on under its result.
    if (state_ != State::Paused || fight_->isFinished()) return;
    // pauseFight took the scene itself off the list, so it needs a resume of its own.
    resume();
    for (Node* node : std::exchange(pausedNodes_, {})) node->resume();
    state_ = State::Fighting;
    fight_->dumpFightState();
}

// The parent may hold the last reference, so nothing after the base call uses a member.
void FightScene::removeFromParent() {
    Node::removeFromParent();
    SpriteFrameCache::getInstance()->removeSheet(kSheet);
    purgeCaches();
}

void FightScene_Lua::start(Node* scene) {
    if (FightScene* battle = battleOf(scene)) battle->startFight();
}

FightConfigModel* FightScene_Lua::config(Node* scene) {
    const FightScene* battle = battleOf(scene);
    return battle ? battle->config() : nullptr;
}

}  // namespace Quillmoor
