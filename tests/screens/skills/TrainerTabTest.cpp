/*
 * Puts the trainer's tab on a test stage and checks what its three tracks, JinJi, AnYing and
 * ShengGuang, show and what a tap on them opens. Table rows, settings and the channel are laid
 * first, then the player signs in, then open() makes the tab, which fills its tracks from that
 * data. Widgets are read by name from beneath a track, while the pop-up and the script panels are
 * looked up on the scene. A test that changes the user's model after opening needs a refresh, by
 * initPanel or by closing the pop-up, before it reads the track again.
 */
#include "core/config/Config.h"
#include "core/tables/SettingModel.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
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

using Tab = SkillZhuJueJiNengPanel;

// The advanced player trains JinJi at 1010107 with 50 of its 700, AnYing and ShengGuang at their fourth levels, and
// has learnt 1101 and 1201 of JinJi, 2101 and 3101.
class TrainerTabTest : public GameTest {
protected:
    // Sign in before calling this. The expectation does not stop the test, so a failed create is
    // reported and null still goes back to the caller.
    Tab* open() {
        tab_ = onStage(Tab::create());
        EXPECT_NE(tab_, nullptr);
        return tab_.get();
    }

    // Reports an absent widget by its name but still returns null, because a helper with a return
    // value cannot use ASSERT. Ask for Node when just the visibility or position matters, and for
    // the widget's own type to read more.
    template <class T = Node>
    static T* part(Node* track, const std::string& name) {
        T* found = track->find<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static std::string text(Node* track, const std::string& name) { return part<TextWidget>(track, name)->text(); }

    /// The share that the track's curve writes; empty without a curve.
    static std::string curvePercent(Node* track) {
        // The curve hangs inside the container and may be absent, so its label is sought with find
        // and a null check instead of part(), which would fail the test.
        Node* container = part(track, "Panel_Container");
        const auto* label = container->find<Text>("Label_Percent");
        return label ? label->text() : "";
    }

    /// For each skill: its level text, or "grey" when only its grey copies show, or "-" for one left unfilled.
    static std::string skills(Node* track) {
        std::string shown;
        for (int index = 0; index < Tab::kSkillsPerTrack; ++index) {
            Node* holder = part(track, "Image_JiNeng_" + std::to_string(index));
            const Node* grey = holder->getChildByName("iconsprite");
            // A learnt skill shows Image_Icon and its level, an unlearnt one shows the
            // "iconsprite" copy instead. Should both be visible at once, the entry reads "both",
            // so a refresh that forgets to hide the grey copy fails the comparison.
            const bool coloured = part(holder, "Image_Icon")->isVisible();
            std::string entry = coloured ? text(holder, "BitmapLabel_Level") : "-";
            if (grey && grey->isVisible()) entry = coloured ? "both" : "grey";
            shown += (shown.empty() ? "" : " ") + entry;
        }
        return shown;
    }

    // The pop-up is a direct child of the scene, not of the tab, so removing the tab leaves it
    // standing. Null means that none is open.
    static MasterSkillShengJiPanel* popUp() {
        return dynamic_cast<MasterSkillShengJiPanel*>(scene()->getChildByTag(Tab::kPopUpTag));
    }

    Retained<Tab> tab_;
};

TEST_F(TrainerTabTest, ShowsEachTrackAtItsLevelWithItsCurveAndItsSkillsLearntOrGrey) {
    signInAsAdvanced();
    open();
    Node* jinJi = tab_->nodeJinJi();
    EXPECT_EQ(text(jinJi, "Label_JiShu"), "第一階 7級");
    // 50 * 100 / 700 is 7.14, shown as 7%.
    EXPECT_EQ(curvePercent(jinJi), "7%");
    EXPECT_EQ(skills(jinJi), "Lv.1 Lv.1 grey grey");
    EXPECT_EQ(text(tab_->nodeAnYing(), "Label_JiShu"), "第一階 4級");
    EXPECT_EQ(skills(tab_->nodeAnYing()), "Lv.1 grey grey grey");
    EXPECT_EQ(skills(tab_->nodeShengGuang()), "Lv.1 grey grey grey");
    for (Node* track : {tab_->nodeJinJi(), tab_->nodeAnYing(), tab_->nodeShengGuang()}) {
        EXPECT_FALSE(part(track, "Image_Lock")->isVisible());
    }
    // This accessor can give null, so code that uses the button has to check it first.
    EXPECT_EQ(tab_->buttonShuoMing(), nullptr);

    // A skill learnt later shows in colour again, and its grey copies step aside.
    currentUser()->addNewMasterSkill("1301");
    // The argument is the track's number, counted from 1, so this refills JinJi. The node fetched
    // before the call is read again below: a refresh must refill the track in place, not replace
    // it.
    tab_->initPanel(1);
    EXPECT_EQ(skills(jinJi), "Lv.1 Lv.1 Lv.1 grey");
    EXPECT_FALSE(hasLogged("resource/images")) << log();
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(TrainerTabTest, ReviewersSeeNoLevels) {
    // The channel is set before the tab opens, since the level labels are hidden while the skills
    // are filled in.
    Config::Product::setChannel("10428");
    signInAsAdvanced();
    open();
    Node* learnt = part(tab_->nodeJinJi(), "Image_JiNeng_0");
    EXPECT_FALSE(part(learnt, "BitmapLabel_Level")->isVisible());
    EXPECT_TRUE(part(learnt, "Image_Icon")->isVisible());
}

TEST_F(TrainerTabTest, TheCurveAndTheWaterShowTheTruncatedShareAndAnEmptyBarForNoMaximum) {
    struct Case {
        int exp;
        int totalExp;
        const char* percent;
    };
    // 50 of 120 is 41.67 and must show 41%, so the share is cut, not rounded. A total of 0 or -5
    // must give 0% instead of being used as a divisor.
    for (const Case& sample : {Case{50, 120, "41%"}, Case{120, 120, "100%"}, Case{50, 0, "0%"}, Case{50, -5, "0%"}}) {
        // The row supplies the total and the sign-in supplies the experience reached; the row's
        // own "experience" of 10 plays no part in the expected share.
        setRows<UserSkillLearnModel>(
            formatText(R"([{"id": 1010107, "type": 1, "totalexp": %d, "experience": 10}])", sample.totalExp));
        signInAsAdvanced(formatText(R"({"user": {"skillLearn": {"1010107": %d}}})", sample.exp));
        open();
        EXPECT_EQ(curvePercent(tab_->nodeJinJi()), sample.percent) << sample.totalExp;

        tap(part(tab_->nodeJinJi(), "Panel_Container"));
        ASSERT_NE(popUp(), nullptr);
        // The pop-up draws the share by itself, in its water, so the same figure is checked in
        // both places.
        const auto* water = popUp()->waterNode()->find<Text>("Label_Percent");
        ASSERT_NE(water, nullptr);
        EXPECT_EQ(water->text(), sample.percent) << sample.totalExp;
        // Both go before the next round; a pop-up left on the scene would carry the same tag as
        // the next one and popUp() could return the old one.
        popUp()->removeFromParent();
        tab_->removeFromParent();
    }
}

TEST_F(TrainerTabTest, ATrackLockedByTheTrainersLevelNamesItAndAMissingConditionLocksNothing) {
    struct Case {
        const char* conditions;
        const char* locks;
        const char* text;
    };
    // The lists hold one entry per track, in track order, and the third number is the trainer's
    // level that opens it: 70 and 61 lock this player out, 1 and 20 do not. The second list ends
    // before ShengGuang and the last is empty, and a track without an entry stays open.
    for (const Case& sample :
         {Case{"[[1, 1, 1, 999], [1, 1, 70, 999], [1, 1, 61, 999]]", "open locked locked", "訓練師70級解鎖"},
          Case{"[[1, 1, 1, 999], [1, 1, 20, 999]]", "open open open", ""}, Case{"[]", "open open open", ""}}) {
        setSetting(10009, sample.conditions);
        signInAsAdvanced();
        open();
        std::string locks;
        for (Node* track : {tab_->nodeJinJi(), tab_->nodeAnYing(), tab_->nodeShengGuang()}) {
            // Builds one word per track, such as "open locked locked", so a single comparison
            // covers all three and prints readably on failure.
            locks +=
                std::string{locks.empty() ? "" : " "} + (part(track, "Image_Lock")->isVisible() ? "locked" : "open");
        }
        EXPECT_EQ(locks, sample.locks) << sample.conditions;
        if (*sample.text) {
            EXPECT_EQ(text(tab_->nodeAnYing(), "Label_JieSuoDengJi"), sample.text);
            // The lock covers the track: a tap on its curve opens nothing, but its details tell that it is locked.
            tap(part(tab_->nodeAnYing(), "Panel_Container"));
            EXPECT_EQ(popUp(), nullptr);
            tap(part(tab_->nodeAnYing(), "Panel_XiangQing"));
            // The arguments are the id of the track's current level and whether the track is
            // locked; an open track passes false.
            EXPECT_EQ(argumentsOfPanel("gui.ui.skill.MasterSkillLearnInfo"), "1020104, true");
            scene()->find("gui.ui.skill.MasterSkillLearnInfo")->removeFromParent();
        }
        tab_->removeFromParent();
    }
}

TEST_F(TrainerTabTest, ATapOnTheCurveOpensTheTrainingOfThatLevelAndTheSkillsAndDetailsOpenTheirScripts) {
    signInAsAdvanced();
    open();
    RecordedSounds sounds;
    tap(part(tab_->nodeAnYing(), "Panel_Container"));
    MasterSkillShengJiPanel* training = popUp();
    ASSERT_NE(training, nullptr);
    // One constant serves as both the tag that popUp() searches for and the drawing order.
    EXPECT_EQ(training->localZOrder(), Tab::kPopUpTag);
    EXPECT_EQ(training->skillLearnModel()->id(), "1020104");
    // Tracks are numbered from 1, so AnYing is 2.
    EXPECT_EQ(training->track(), 2);

    // Closing the pop-up shows the tracks again, with what the training changed.
    currentUser()->updateMasterSkillLearn("1020104", 200);
    tap(training->imageBackground());
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(curvePercent(tab_->nodeAnYing()), "50%");

    // The widget names count from 0 and the skills from 1: Image_JiNeng_1 is the second skill,
    // 1201, and Image_JiNeng_3 the fourth, 1401.
    tap(part(tab_->nodeJinJi(), "Image_JiNeng_1"));
    EXPECT_EQ(argumentsOfPanel("gui.ui.skill.MasterSkillInfo"), "1201");
    scene()->find("gui.ui.skill.MasterSkillInfo")->removeFromParent();
    tap(part(tab_->nodeJinJi(), "Image_JiNeng_3"));
    EXPECT_EQ(argumentsOfPanel("gui.ui.skill.MasterSkillInfo"), "1401") << "A skill not yet learnt";
    scene()->find("gui.ui.skill.MasterSkillInfo")->removeFromParent();
    tap(part(tab_->nodeShengGuang(), "Panel_XiangQing"));
    EXPECT_EQ(argumentsOfPanel("gui.ui.skill.MasterSkillLearnInfo"), "1030104, false");
    // Five taps were made since the recorder started, so effects and taps do not match one for
    // one.
    EXPECT_EQ(sounds.effects.size(), 4U);
}

TEST_F(TrainerTabTest, ALevelOrSkillThatTheTablesLackLeavesItsWidgetsUnfilled) {
    setRows<UserSkillModel>(R"([{"id": 1101, "pid": 1100, "type": 1, "level": 1, "icon": "11.png", "pic": "11"},
                                {"id": 1201, "pid": 1200, "type": 1, "level": 1, "icon": "12.png", "pic": "12"}])");
    // 1010199 has no row in the learn table. With it as the JinJi level there is no name, curve or
    // total to show, and the widgets must stay empty without a crash.
    signInAsAdvanced(R"({"user": {"skillLearn": {"1010107": 0, "1010199": 10}}})");
    open();
    Node* jinJi = tab_->nodeJinJi();
    EXPECT_EQ(text(jinJi, "Label_JiShu"), "");
    EXPECT_EQ(part(jinJi, "Panel_Container")->childCount(), 0);
    // The two skills that still have rows are filled as usual. The other two have neither a
    // coloured nor a grey icon, which skills() writes as "-".
    EXPECT_EQ(skills(jinJi), "Lv.1 Lv.1 - -");
    tap(part(jinJi, "Panel_Container"));
    tap(part(jinJi, "Panel_XiangQing"));
    EXPECT_EQ(popUp(), nullptr);
    // No panel at all, as opposed to a panel opened with empty arguments.
    EXPECT_EQ(argumentsOfPanel("gui.ui.skill.MasterSkillLearnInfo"), std::nullopt);
    EXPECT_EQ(skills(tab_->nodeAnYing()), "- - - -");
}

TEST_F(TrainerTabTest, TheGuidePointsAtTheFirstCurveAndFindsTheNewOneAfterARefresh) {
    setRows<GuideModel>(R"([{"id": 1504, "des": ["Train"]}])");
    signInAsAdvanced();
    // The guide manager is shared by the whole process, so progress from an earlier test is
    // dropped before the tab asks for its step.
    GuideManager::getInstance()->clear();
    open();
    // A lambda, not a stored pointer, because the overlay is removed and made anew during the
    // test.
    const auto overlay = [this] { return tab_->Node::getChildByName(GuideHelper::kOverlayName); };
    // The target is the node named after the step's id inside the curve's container. The ring's
    // position is relative to its parent, so it is turned into world coordinates before the
    // distance to the target's centre is taken; under 20 units counts as pointing at it.
    const auto pointsAtCurve = [this, &overlay] {
        const Node* ring = overlay() ? overlay()->find("Image_Ring") : nullptr;
        const Node* target = part(tab_->nodeJinJi(), "Panel_Container")->find("node_1504");
        return ring && target && distanceBetween(ring->parent()->toWorld(ring->position()), centerOf(target)) < 20;
    };
    // The guide waits before it appears: nothing after 0.25 seconds, an overlay by 0.35.
    runFor(0.25);
    EXPECT_EQ(overlay(), nullptr);
    runFor(0.1);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->localZOrder(), 100);
    EXPECT_TRUE(pointsAtCurve());

    // A refresh frees the curve that the step pointed at; asked again, the guide takes the new one.
    GuideHelper::getInstance()->removeChild(tab_, GuideHelper::kOverlayName);
    // The order matters: the first message makes the tab build a new curve, the second asks the
    // guide for its step. Asked the other way round, the guide would take the curve about to be
    // freed.
    ObserverManager::postMessage(Tab::kPopUpClosed);
    ObserverManager::postMessage(GuideManager::messageKey());
    EXPECT_TRUE(pointsAtCurve());
    EXPECT_FALSE(hasLogged("[Error][GuideHelper")) << log();
}

TEST_F(TrainerTabTest, TheTracksRiseIntoPlaceOneAfterAnotherAndQuickRepeatsLeaveThemThere) {
    signInAsAdvanced();
    open();
    const std::array tracks{tab_->nodeJinJi(), tab_->nodeAnYing(), tab_->nodeShengGuang()};
    std::array<Vec2, Tab::kTracks> homes{};
    // Taken before updateView, which moves each track 60 down at once and then lets it rise.
    for (int index = 0; index < Tab::kTracks; ++index) homes[index] = tracks[index]->position();

    tab_->updateView();
    for (int index = 0; index < Tab::kTracks; ++index) EXPECT_EQ(tracks[index]->position().y, homes[index].y - 60);
    runFor(0.2);
    EXPECT_GT(tracks[0]->position().y, homes[0].y - 30);
    EXPECT_EQ(tracks[2]->position().y, homes[2].y - 60) << "The last one waits longest";

    // Called again while the tracks are still on their way. If the resting place were taken from
    // where a track happens to be, each repeat would leave it lower; the final check at the homes
    // rules that out.
    tab_->updateView();
    runFor(0.1);
    tab_->updateView();
    runFor(1);
    for (int index = 0; index < Tab::kTracks; ++index) {
        EXPECT_NEAR(tracks[index]->position().x, homes[index].x, 0.01);
        EXPECT_NEAR(tracks[index]->position().y, homes[index].y, 0.01);
    }
}

class NarrowTrainerTabTest : public TrainerTabTest {
protected:
    // Runs before the test body, so the screen is already narrow when the tab is laid out.
    NarrowTrainerTabTest() { useNarrowScreen(); }
};

TEST_F(NarrowTrainerTabTest, TheTracksShrinkAndCloseInAndThePopUpMovesLeft) {
    signInAsAdvanced();
    open();
    struct Case {
        Widget* track;
        Vec2 at;
    };
    // The outer tracks each move 45 towards the middle one, which stays at 568, halfway between
    // 208 and 928.
    for (const Case& sample : {Case{tab_->nodeJinJi(), {208 + 45, 345}}, Case{tab_->nodeAnYing(), {568, 345}},
                               Case{tab_->nodeShengGuang(), {928 - 45, 345}}}) {
        EXPECT_FLOAT_EQ(sample.track->scaleX(), 0.9F) << sample.track->name();
        EXPECT_EQ(sample.track->position(), sample.at) << sample.track->name();
    }
    tap(part(tab_->nodeShengGuang(), "Panel_Container"));
    ASSERT_NE(popUp(), nullptr);
    EXPECT_EQ(popUp()->position(), Vec2(-88, 0));
}

}  // namespace
}  // namespace Testing
