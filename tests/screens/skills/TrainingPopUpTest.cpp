/*
 * Follows a training in the pop-up from the press of its button to the celebration of a passed
 * level. A press sends user/skilllearn and keeps the pop-up busy until the reply; then the user's
 * points and experience change, a message tells the observers, and the figures roll to their new
 * values. train() just presses, so a test calls awaitReplies() for the outcome and settle() before
 * it reads the rolled figures or trains again. Other tests post the event messages themselves and
 * need no request. Checks on the server's player tell what was really spent, apart from what the
 * pop-up shows.
 */
#include "core/config/Config.h"
#include "core/timers/AddNum.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/player/events/EventManager.h"
#include "game/skills/UserSkillLearnModel.h"
#include "game/skills/UserSkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/skills/MasterSkillShengJiPanel.h"
#include "screens/skills/SkillZhuJueJiNengPanel.h"
#include "support/GameTest.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using PopUp = MasterSkillShengJiPanel;

// The advanced player has 5000 training points and trains JinJi at 1010107 ("第一階 7級": 50 of 700, 50 a
// training for 70 points, 5 attack for all pets when passed).
class TrainingPopUpTest : public GameTest, public ObserverListener {
protected:
    // Writes down both messages in the order they arrive, each name followed by a space, which is
    // why the expected strings end with one.
    TrainingPopUpTest() {
        for (const char* name : {PopUp::kExpChanged, SkillZhuJueJiNengPanel::kPopUpClosed}) {
            ObserverManager::addObserver(name, this, [this, name] { posts_ += std::string{name} + " "; });
        }
    }

    // Needs a signed-in player and a row for learnId. Creating the pop-up alone shows no level;
    // updateWithData fills it.
    PopUp* open(const std::string& learnId, int track = 1) {
        popUp_ = onStage(PopUp::create());
        EXPECT_NE(popUp_, nullptr);
        popUp_->updateWithData(findRow<UserSkillLearnModel>(learnId), track);
        return popUp_.get();
    }

    // Returns with the request still out, which lets a test look at the busy state or take the
    // pop-up away before the reply.
    void train() const { tap(popUp_->buttonShengJi()); }

    /// Until both figures have rolled to their new numbers.
    void settle() {
        EXPECT_TRUE(runUntil([this] { return !isRolling(); }));
    }

    // A rolling figure is driven by an AddNum among the pop-up's direct children, and the figures
    // have come to rest once none is left.
    bool isRolling() const { return count<AddNum>(popUp_) > 0; }

    // Looks at direct children only and counts subclasses of T too.
    template <class T>
    static int count(const Node* parent) {
        return static_cast<int>(std::ranges::count_if(
            parent->children(), [](const Node* child) { return dynamic_cast<const T*>(child) != nullptr; }));
    }

    /// The texts that float over the ball.
    std::string floating() const {
        // An empty result means that nothing floats, or that the last figure has already gone.
        std::string texts;
        for (const Node* child : popUp_->imageBall()->children()) {
            if (const auto* text = dynamic_cast<const Text*>(child)) texts += (texts.empty() ? "" : " ") + text->text();
        }
        return texts;
    }

    // The celebration is recognised by its type, a touch shield laid directly on the pop-up; null
    // when there is none.
    Node* celebration() const {
        for (Node* child : popUp_->children()) {
            if (dynamic_cast<TouchShield*>(child)) return child;
        }
        return nullptr;
    }

    /// The texts of the celebration, in the order of its children.
    std::string celebrated() const {
        // Needs a standing celebration, since the result of celebration() is used unchecked.
        std::string texts;
        for (const Node* child : celebration()->children()) {
            if (const auto* text = dynamic_cast<const TextWidget*>(child))
                texts += (texts.empty() ? "" : " ") + text->text();
        }
        return texts;
    }

    // Reads the server's copy of the player, so it tells whether a request had an effect even when
    // the client's figures say otherwise.
    int trainingExpOnServer(const std::string& learnId) const {
        return playerOnServer()["user"]["skillLearn"][learnId].asInt();
    }

    // Holds the pop-up after it has left the scene, so a test can still ask for its parent. A test
    // that wants it gone must reset this as well.
    Retained<PopUp> popUp_;
    // Grows through the whole test and is not cleared between steps.
    std::string posts_;
};

TEST_F(TrainingPopUpTest, ShowsTheLevelItsExperienceItsCostAndWhatItGives) {
    signInAsAdvanced();
    open("1010107");
    EXPECT_EQ(popUp_->labelLevel()->text(), "第一階 7級");
    EXPECT_EQ(popUp_->labelTotal()->text(), "5000");
    EXPECT_EQ(popUp_->labelNeed()->text(), "70");
    EXPECT_EQ(popUp_->labelCurrentExp()->text(), "50");
    EXPECT_EQ(popUp_->labelTotalExp()->text(), "700");
    ASSERT_NE(popUp_->waterNode(), nullptr);
    EXPECT_EQ(popUp_->waterNode()->find<Text>("Label_Percent")->text(), "7%");
    EXPECT_EQ(popUp_->waterNode()->position(), Vec2(562, 410));
    EXPECT_FALSE(popUp_->imageSkill()->isVisible()) << "The level unlocks no skill";
    EXPECT_FALSE(popUp_->currentXiBie()->isVisible()) << "Its reward is for every faction";
    EXPECT_TRUE(popUp_->currentShuXing()->isVisible());
    EXPECT_EQ(popUp_->currentShuXingZhi()->text(), "5");

    // It grows out of nothing, over a darkening background.
    EXPECT_EQ(popUp_->imageBall()->scaleX(), 0);
    EXPECT_EQ(popUp_->imageBackground()->opacity(), 0);
    runFor(0.45);
    EXPECT_EQ(popUp_->imageBall()->scaleX(), 1);
    EXPECT_EQ(popUp_->waterNode()->scaleX(), 1);
    // Full opacity would be 255; the screen below stays faintly visible.
    EXPECT_EQ(popUp_->imageBackground()->opacity(), 200);

    // The same pop-up takes another level without being opened again, and the skill's image comes
    // back because 1010109 unlocks one.
    popUp_->updateWithData(findRow<UserSkillLearnModel>("1010109"), 1);
    EXPECT_TRUE(popUp_->imageSkill()->isVisible());
    EXPECT_FALSE(hasLogged("resource/images")) << log();
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(TrainingPopUpTest, ATrainingThatPassesNoLevelSpendsItsPointsAndRollsTheExperience) {
    signInAsAdvanced();
    open("1010107");
    RecordedSounds sounds;
    // Pressed and released separately, because the smaller scale exists only while the finger is
    // down.
    press(popUp_->buttonShengJi());
    EXPECT_FLOAT_EQ(popUp_->buttonShengJi()->scaleX(), 0.8F) << "The button gives under the finger";
    release();
    EXPECT_FLOAT_EQ(popUp_->buttonShengJi()->scaleX(), 1);
    EXPECT_TRUE(popUp_->isBusy());
    awaitReplies();
    EXPECT_EQ(sent("user/skilllearn").parameter("sid"), "1010107");
    EXPECT_FALSE(popUp_->isBusy());
    EXPECT_EQ(floating(), "+50");
    EXPECT_THAT(sounds.effects, Contains(HasSubstr("s2026")));
    // 5000 less the cost of 70.
    EXPECT_EQ(currentReputation(Reputation::kTrainingPoints), 4930);
    EXPECT_EQ(popUp_->labelTotal()->text(), "4930");
    EXPECT_EQ(posts_, "MasterSkillLearnExpChange ");
    EXPECT_EQ(popUp_->skillLearnModel()->id(), "1010107");

    // The points label already holds its new value when the reply arrives, but the experience
    // label rolls from 50 to 100 and is read after it has stopped.
    settle();
    EXPECT_EQ(popUp_->labelCurrentExp()->text(), "100");
    EXPECT_EQ(popUp_->labelTotalExp()->text(), "700");
    runFor(0.7);
    EXPECT_EQ(floating(), "") << "The figure floats away";
}

TEST_F(TrainingPopUpTest, ASecondPressWhileARequestIsOutOrTheFiguresRollSendsNothing) {
    signInAsAdvanced();
    open("1010107");
    train();
    ASSERT_TRUE(popUp_->isBusy());
    // Swallowed because the first request is still out: the server ends at 100, where two
    // trainings would have given 150.
    train();
    awaitReplies();
    EXPECT_EQ(trainingExpOnServer("1010107"), 100);

    // The reply has come and the pop-up is no longer busy, so from here the rolling figures alone
    // hold the press back.
    ASSERT_TRUE(isRolling());
    RecordedSounds sounds;
    train();
    EXPECT_TRUE(hasLogged("ExpActionIsRunning, please wait"));
    // The press is still answered with its sound, though it trains nothing.
    EXPECT_THAT(sounds.effects, Contains(HasSubstr("s2026")));
    awaitReplies();
    EXPECT_EQ(trainingExpOnServer("1010107"), 100);

    settle();
    train();
    awaitReplies();
    EXPECT_EQ(trainingExpOnServer("1010107"), 150);
}

TEST_F(TrainingPopUpTest, TooFewPointsOrARefusalSpendNothing) {
    // One point short of the cost of 70.
    signInAsAdvanced(R"({"user": {"trainpoint": 69}})");
    open("1010107");
    train();
    awaitReplies();
    EXPECT_EQ(toast(), "修煉點不足");
    EXPECT_EQ(trainingExpOnServer("1010107"), 50);
    EXPECT_FALSE(popUp_->isBusy());

    // Now exactly the cost, which must be enough, so the refusal is the one thing that stops this
    // training.
    currentUser()->addReputation(Reputation::kTrainingPoints, 1);
    refuseNext("user/skilllearn", 1, "訓練場關閉了");
    RecordedSounds sounds;
    train();
    awaitReplies();
    EXPECT_TRUE(hasLogged("發生錯誤：訓練場關閉了")) << log();
    // A refusal has to end the busy state too, or the button would stay dead.
    EXPECT_FALSE(popUp_->isBusy());
    EXPECT_EQ(currentReputation(Reputation::kTrainingPoints), 70);
    EXPECT_EQ(popUp_->labelCurrentExp()->text(), "50");
    // This is the sound heard when a level is passed, so a refusal must not play it.
    EXPECT_THAT(sounds.effects, Not(Contains(HasSubstr("s2039"))));
    EXPECT_EQ(floating(), "");
}

TEST_F(TrainingPopUpTest, PassingALevelThatUnlocksASkillCelebratesItAndShowsTheNextLevel) {
    // 190 is close enough to the end of 1010102 that one training passes it. What is left over,
    // 40, counts towards 1010103 and is not lost.
    signInAs("trainee", R"({"user": {"skillLearn": {"1010102": 190}, "trainpoint": 1000}})");
    open("1010102");
    // Lets the opening animation end first.
    runFor(0.5);
    RecordedSounds sounds;
    train();
    awaitReplies();

    EXPECT_TRUE(hasLogged("[showMessage] 升級到新技能點"));
    EXPECT_TRUE(hasLogged("[showMessage] 恭喜妳獲得新技能-1101"));
    // The messages follow one another, and the toast holds the reward; the two about the skill are
    // looked for in the log.
    EXPECT_EQ(toast(), "所有寵物增加5點普攻屬性");
    EXPECT_THAT(sounds.effects, Contains(HasSubstr("s2014")));
    EXPECT_THAT(sounds.effects, Contains(HasSubstr("s2039")));
    EXPECT_EQ(currentUser()->currentJinJiId(), "1010103");
    EXPECT_EQ(idsOf(currentUser()->skills()->all<UserSkillModel>()), "1101");
    EXPECT_EQ(popUp_->skillLearnModel()->id(), "1010103");
    EXPECT_EQ(popUp_->labelLevel()->text(), "第一階 3級");
    EXPECT_TRUE(popUp_->imageSkill()->isVisible());
    EXPECT_EQ(posts_, "MasterSkillLearnExpChange ");

    // The ball lights up for a second.
    EXPECT_EQ(count<Armature>(popUp_), 1);
    runFor(1.05);
    EXPECT_EQ(count<Armature>(popUp_), 0);

    // The new skill stands on its board, and no touch gets past it until a moment has passed.
    Node* layer = celebration();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->localZOrder(), 20);
    EXPECT_EQ(celebrated(), "Lv.1 烈焰擊");
    EXPECT_NE(layer->getChildByTag(20), nullptr) << "The words of a new skill";
    // This tap comes 1.05 seconds after the celebration began and must neither close it nor reach
    // the button beneath. After another 0.2 seconds the same tap closes it, so the hold ends
    // between 1.05 and 1.25 seconds.
    tap(popUp_->buttonShengJi());
    EXPECT_EQ(celebration(), layer);
    EXPECT_EQ(trainingExpOnServer("1010103"), 40);
    runFor(0.2);
    tap(popUp_->buttonShengJi());
    EXPECT_EQ(celebration(), nullptr);
    settle();
    EXPECT_EQ(popUp_->labelCurrentExp()->text(), "40");
    EXPECT_FALSE(hasLogged("resource/animation")) << log();
}

TEST_F(TrainingPopUpTest, ALevelPassedNamesTheFactionOfItsRewardAndAnUnknownOneHasNoName) {
    struct Case {
        int faction;
        bool badge;
        const char* toast;
    };
    // Faction 4 is named in the toast and has a badge. 0 stands for all pets and hides the badge.
    // 42 has no name, so the badge stays and the toast begins with the bare "系".
    for (const Case& sample : {Case{4, true, "火系寵物增加5點普攻屬性"}, Case{0, false, "所有寵物增加5點普攻屬性"},
                               Case{42, true, "系寵物增加5點普攻屬性"}}) {
        // With these rows 90 + 50 is 140, past the total of 100, so a single training reaches the
        // second row, named "二". The faction is the second number of the reward and the 5 points
        // its last.
        setRows<UserSkillLearnModel>(formatText(
            R"([{"id": 1010101, "name": "一", "type": 1, "totalexp": 100, "experience": 50, "reward": [[7, %d, 2, 5]],
                 "cost": [[2, 1, 8, 10]]},
                {"id": 1010102, "name": "二", "type": 1, "totalexp": 200, "experience": 50}])",
            sample.faction));
        // A name of its own for each round, so none starts from the progress of the one before.
        signInAs("trainee" + std::to_string(sample.faction),
                 R"({"user": {"skillLearn": {"1010101": 90}, "trainpoint": 100}})");
        open("1010101");
        EXPECT_EQ(popUp_->currentXiBie()->isVisible(), sample.badge) << sample.faction;
        train();
        awaitReplies();
        EXPECT_EQ(toast(), sample.toast);
        EXPECT_EQ(popUp_->labelLevel()->text(), "二");
        popUp_->removeFromParent();
    }
}

TEST_F(TrainingPopUpTest, ASkillRaisedALevelTakesItsNewRowInTheStoredLineups) {
    signInAsAdvanced(R"({"user": {"skillLearn": {"1010202": 1390}}})");
    // The lineups have to be in the manager before the training, since the test is about replacing
    // a skill inside a stored one.
    EmbattleManager::getInstance()->downloadAll({});
    awaitReplies();
    open("1010202");
    train();
    awaitReplies();

    EXPECT_TRUE(hasLogged("[showMessage] 恭喜妳獲得新技能-1102"));
    const EmbattleModel* lineup = EmbattleManager::getInstance()->getEmbattleInfo(EmbattleType::Default, "1");
    ASSERT_NE(lineup, nullptr);
    // 1102 takes the place of 1101, its first level, instead of joining it, and 2101 of the other
    // track is left alone.
    EXPECT_EQ(idsOf(lineup->skills()->all<UserSkillModel>()), "1102 2101");
    EXPECT_EQ(idsOf(currentUser()->upSkills()->all<UserSkillModel>()), "1102 2101");

    // The skill before and after, and after a moment five arrows between them.
    EXPECT_EQ(celebrated(), "Lv.1 烈焰擊 Lv.2 烈焰擊");
    EXPECT_TRUE(popUp_->imagesJianTou().empty());
    runFor(0.55);
    // Asserted, not expected, because the next line indexes the fifth arrow.
    ASSERT_EQ(popUp_->imagesJianTou().size(), 5U);
    EXPECT_EQ(popUp_->imagesJianTou()[4]->position(), Vec2(623, 371));
    EXPECT_FALSE(hasLogged("resource/images")) << log();
}

TEST_F(TrainingPopUpTest, ReviewersSeeTheCelebratedSkillsLevelWithoutItsPrefix) {
    Config::Product::setChannel("10428");
    signInAsAdvanced();
    open("1010107");
    // The celebration hangs on this message alone, so it can be shown without a training or a
    // reply.
    ObserverManager::postMessage(EventManager::kNewMasterSkill, "1101");
    ASSERT_NE(celebration(), nullptr);
    EXPECT_EQ(celebrated(), "1 烈焰擊");
}

TEST_F(TrainingPopUpTest, AnEventsExperienceFloatsOverTheBallAndACritSaysHowMuch) {
    signInAsAdvanced();
    open("1010107");
    struct Case {
        const char* crit;
        const char* text;
        float size;
    };
    // "1" alone marks a crit, which doubles the level's 50 to 100 and is drawn larger; "2" is
    // treated like "0".
    for (const Case& sample : {Case{"0", "+50", 34}, Case{"1", "暴擊+100", 40}, Case{"2", "+50", 34}}) {
        ObserverManager::postMessage(EventManager::kAddMasterSkillExp, sample.crit);
        EXPECT_EQ(floating(), sample.text) << sample.crit;
        // The newest child of the ball is the figure just added.
        const auto* figure = dynamic_cast<const Text*>(popUp_->imageBall()->children().back().get());
        EXPECT_EQ(figure->fontSize(), sample.size);
        // Long enough for the figure to float away; otherwise the next round would read two texts.
        runFor(0.7);
        EXPECT_EQ(floating(), "");
    }
    // This message names no figure: it brings up a crit message and a toast instead of a text over
    // the ball.
    ObserverManager::postMessage(EventManager::kSkillLearnCrit);
    EXPECT_TRUE(hasLogged("[showMessage] 暴擊")) << log();
    EXPECT_EQ(toast(), "獲得100經驗");
}

TEST_F(TrainingPopUpTest, ATapOnTheBackgroundClosesItAndAPopUpGoneBeforeTheReplyStillKeepsWhatTheServerDid) {
    signInAsAdvanced();
    open("1010107");
    tap(popUp_->imageBackground());
    EXPECT_EQ(popUp_->parent(), nullptr);
    EXPECT_EQ(posts_, "MasterSkillShengJiClosed ");

    open("1010107");
    train();
    // The request's overlay keeps touches away meanwhile, but the screen below may take the pop-up with it.
    popUp_->removeFromParent();
    // Drops the test's own hold as well, so the reply finds no pop-up and must work through the
    // user's model alone.
    popUp_.reset();
    awaitReplies();
    // Gives anything still scheduled by the pop-up time to run after it is gone.
    runFor(1);
    EXPECT_EQ(currentUser()->currentJinJiExp(), 100);
    EXPECT_EQ(currentReputation(Reputation::kTrainingPoints), 4930);
    // The experience message is posted even without the pop-up. The closing message appears once,
    // from the tap: being removed from its parent does not count as closing.
    EXPECT_EQ(posts_, "MasterSkillShengJiClosed MasterSkillLearnExpChange ");
}

TEST_F(TrainingPopUpTest, TheGuidePointsAtTheTrainButtonWhenItOpensAndAfterAPress) {
    // Two steps: 1505 for the opened pop-up and 1506 for the press.
    setRows<GuideModel>(R"([{"id": 1505, "des": ["Train"]}, {"id": 1506, "des": ["Again"]}])");
    signInAsAdvanced();
    GuideManager::getInstance()->clear();
    open("1010107");
    const auto overlay = [this] { return popUp_->Node::getChildByName(GuideHelper::kOverlayName); };
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->localZOrder(), 0);
    // Taken away by hand, so the overlay found after the message must be a new one.
    GuideHelper::getInstance()->removeChild(popUp_, GuideHelper::kOverlayName);
    ObserverManager::postMessage(GuideManager::messageKey());
    EXPECT_NE(overlay(), nullptr);

    GuideHelper::getInstance()->removeChild(popUp_, GuideHelper::kOverlayName);
    train();
    // Checked before the reply is awaited: the guide moves on with the press itself, not with the
    // training's result.
    EXPECT_NE(overlay(), nullptr);
    awaitReplies();
    EXPECT_FALSE(hasLogged("[Error][GuideHelper")) << log();
}

}  // namespace
}  // namespace Testing
