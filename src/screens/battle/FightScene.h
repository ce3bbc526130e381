#pragma once

#include "core/nodes/ActionNode.h"
#include "core/nodes/ActionSpeed.h"
#include "core/notifications/ObserverManager.h"
#include "game/battle/Fight.h"
#include "game/battle/records/FightRecordVisitor.h"

namespace Tavin {
class Button;
class TextLabel;
}  // namespace Tavin

namespace Quillmoor {

class Battlefield;
class FightHeads;
class FightSettlement;
class ObjectVector;
class UserDazhaoEffectSprite;
class UserSkillButton;

/// The battle as the player sees it. It asks its `Fight` for a step, plays that step's records, and asks again.
class FightScene : public Creatable<FightScene, Node>,
                   public FightRecordVisitor,
                   public ActionNode,
                   public ObserverListener {
public:
    enum class State { Created = 0, Loaded = 1, Fighting = 2, Paused = 3 };

    /// Null when a side is missing. Without a configuration it is the test battle.
    static FightScene* createWithConfig(FightConfigModel* config);
    ~FightScene() override;

    bool init() override { return initWithConfig(nullptr); }
    bool initWithConfig(FightConfigModel* config);

    Fight* fight() const { return fight_; }
    FightConfigModel* config() const { return fight_->config(); }
    State state() const { return state_; }
    void setSpeed(ActionSpeed speed);

    void startFight();
    /// Effects and armatures play on.
    void pauseFight();
    void resumeFight();
    /// Leaving also frees the battle's pictures.
    void removeFromParent() override;

    // The end (FightSceneResult.cpp)

    /// Posts the result and shows its panel, once in a battle.
    void showResult(FightResult result);
    /// Plays the records so far again, and computes nothing.
    void replay();
    /// Replays the array "records".
    void loadFightReport(const Json::Value& report);
    void testReport();

    // The playback (FightSceneRecords.cpp)

    using FightRecordVisitor::actionOfRecord;
    Action* actionOfRecord(FightEnterRecord* record) override;
    Action* actionOfRecord(FightDeadRecord* record) override;
    Action* actionOfRecord(FightBuffRecord* record) override;
    Action* actionOfRecord(FightResultRecord* record) override;
    Action* actionOfRecord(FightNormalAttackRecord* record) override;
    Action* actionOfRecord(FightSkillAttackRecord* record) override;
    Action* actionOfRecord(FightDelayRecord* record) override;
    Action* actionOfRecord(FightRebirthRecord* record) override;
    Action* actionOfRecord(FightSkipAttackRecord* record) override;
    /// No rule makes such a record.
    Action* actionOfRecord(FightSkillPrepareRecord* /*record*/) override { return nullptr; }
    /// The trainer's cut-in.
    Action* actionOfUserDazhao(FightSkillAttackRecord* record);
    Action* actionOfPureSkill(FightSkillAttackRecord* record);

private:
    static constexpr const char* kSheet = "ui/plist/fight.plist";

    void loadData();
    void showStory(const ObjectVector* stories, std::function<void()> then);
    void playNextStep();
    void announce(const FightStep& step);
    void showRound();
    Action* actionOfEntrances(const FightRecords& records);
    /// Holds the battle while a trainer's skill that was fired out of turn plays.
    void interject(const FightStep& step);

    // The controls (FightSceneControls.cpp)
    void initUI();
    Button* addCornerButton(const char* name, const char* sign, std::function<void()> onTap);
    void addCornerButtons();
    void addAutoButton();
    void addLabels();
    void setupUserSkillButton();
    void fireTappedSkill(UserSkillButton& button);
    void showPause();
    void showAttributeChart();
    void closeDialog();

    void showResultPanelOnceReady(const FightSettlement& settlement, double hiddenSeconds);
    void recursiveReplayRecords(std::size_t index);

    Retained<Fight> fight_;
    State state_ = State::Created;
    bool hasStarted_ = false;
    RetainedVector<Node> pausedNodes_;
    /// The pause overlay or the chart is open.
    bool hasDialog_ = false;
    Retained<ObjectVector> preStories_;
    Retained<ObjectVector> postStories_;
    /// The reply, and the stories while they are shown.
    int awaitedForPanel_ = 0;

    Battlefield* field_ = nullptr;
    Node* uiLayer_ = nullptr;
    Node* skillLayer_ = nullptr;
    Node* skillActionNode_ = nullptr;
    FightHeads* heads_ = nullptr;
    TextLabel* roundLabel_ = nullptr;
    TextLabel* debugLabel_ = nullptr;
    /// Null when its pictures are missing.
    UserDazhaoEffectSprite* cutIn_ = nullptr;
    std::vector<UserSkillButton*> skillButtons_;
};

/// How scripts make and start a battle.
struct FightScene_Lua {
    static Node* createScene(FightConfigModel* config) { return FightScene::createWithConfig(config); }
    static void start(Node* scene);
    static FightConfigModel* config(Node* scene);
};

}  // namespace Quillmoor
