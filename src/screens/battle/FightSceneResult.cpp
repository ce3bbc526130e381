/*
 * Ends the battle and plays it back. showResult stops the fight, posts its settlement and, after a
 * win, shows the closing stories; showResultPanelOnceReady is called as each of these is done and
 * opens the panel at the last. replay loads the scene anew, and recursiveReplayRecords plays the
 * stored records one by one without asking the Fight for steps.
 */
#include "core/containers/ObjectVector.h"
#include "core/script/LuaManager.h"
#include "core/seams/Shell.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/report/FightSettlement.h"
#include "screens/battle/FightScene.h"
#include "screens/battle/playback/Battlefield.h"
#include "screens/battle/sprites/UserDazhaoEffectSprite.h"

namespace Quillmoor {
namespace {

constexpr int kSpinnerZOrder = 100000;
constexpr int kPanelZOrder = 1000000;
/// The last blow is left to sink in.
constexpr double kLeastWaitSeconds = 0.5;

// A reply after 0.2 seconds leaves 0.3 to wait; one after 0.7 gives -0.2, which counts as no wait.
double restOfLeastWait(std::chrono::microseconds postTime) {
    return kLeastWaitSeconds - std::chrono::duration<double>{Clock::processorTime() - postTime}.count();
}

void clearAwayTheDead(Battlefield& field) {
    // Goes over a copy, since removeSprite changes the field's own collection.
    for (const auto sprites = field.sprites(); const auto& [id, sprite] : sprites) {
        sprite->model()->isDead() ? field.removeSprite(sprite) : sprite->overlay()->setVisible(false);
    }
}

}  // namespace

void FightScene::showResult(FightResult result) {
    if (!config() || fight_->isFinished()) return;
    Shell::get().setNotificationVisible(true);
    pauseFight();
    skillActionNode_->stopAllActions();
    uiLayer_->setVisible(false);
    field_->numberLayer()->setVisible(false);
    clearAwayTheDead(*field_);
    fight_->finish(result);

    const FightSettlement settlement{fight_};
    if (!settlement.hasRequest()) return removeFromParent();

    Node* spinner = LuaManager::getInstance()->loadNodeFromFile("gui.ui.loading.Small", {"true"});
    addChild(spinner, kSpinnerZOrder);
    const ObjectVector* stories = result == FightResult::Won ? postStories_.get() : nullptr;
    // Set before anything can call back: showStory does so at once if its panel cannot be loaded.
    awaitedForPanel_ = stories ? 2 : 1;
    // The reply may come after the scene has gone, so scene and spinner are held weakly and the
    // settlement is copied.
    settlement.post([scene = Weak{this}, spinner = Weak{spinner}, settlement, postTime = Clock::processorTime()] {
        LuaManager::getInstance()->pushObject("[node]FightScene", scene);
        if (spinner) spinner->removeFromParent();
        if (scene) scene->showResultPanelOnceReady(settlement, restOfLeastWait(postTime));
    });
    if (stories) showStory(stories, [this, settlement] { showResultPanelOnceReady(settlement, 0); });
}

void FightScene::showResultPanelOnceReady(const FightSettlement& settlement, double hiddenSeconds) {
    // With stories the count goes 2, 1, 0: the first to finish returns here, and the second opens
    // the panel with its own hiddenSeconds.
    if (--awaitedForPanel_ != 0) return;
    Node* panel =
        LuaManager::getInstance()->loadNodeFromFile(settlement.resultPanel(), {std::to_string(settlement.star())});
    if (!panel) return;
    addChild(panel, kPanelZOrder);

    if (hiddenSeconds <= 0) return;
    panel->setVisible(false);
    panel->runAction(Actions::sequence({Actions::delay(hiddenSeconds), Actions::show()}));
}

void FightScene::replay() {
    if (!fight_->loadData()) return;
    stopAllActions();
    skillActionNode_->stopAllActions();
    for (Node* node : std::exchange(pausedNodes_, {})) node->resume();
    if (cutIn_) cutIn_->setVisible(false);
    loadData();
    // Keeps a later startFight from running the live loop over the replay.
    hasStarted_ = true;
    state_ = State::Fighting;
    setVisible(true);
    recursiveReplayRecords(0);
}

void FightScene::recursiveReplayRecords(std::size_t index) {
    for (const FightRecords& records = fight_->records(); index < records.size(); ++index) {
        if (Action* action = actionOfRecord(records[index])) {
            // Records without an action are stepped over: if 0 has none, 1 plays and its
            // completion goes on at 2.
            return runActionOnComplete(action, [this, index] { recursiveReplayRecords(index + 1); });
        }
    }
}

void FightScene::loadFightReport(const Json::Value& report) {
    fight_->loadRecords(report);
    replay();
}

void FightScene::testReport() {
    // A file that is missing or cannot be parsed becomes a null Json::Value.
    loadFightReport(parseJson(Files::read("test/fight.json").value_or("")).value_or(Json::Value{}));
}

}  // namespace Quillmoor
