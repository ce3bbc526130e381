/*
 * Plays battles in a FightScene and checks what is on the stage and how long it takes. Some tests
 * build single records by hand, turn them into actions with actionOfRecord() and run those, so the
 * rules of the fight don't interfere; others start the fight and tap the real buttons. open() sets
 * up a battle of one pet against another, and enter() brings a pet onto the field, which a
 * hand-made record needs before it can show anything on that pet. Time passes just in the run and
 * play helpers, so the order of taps, waits and checks is part of each test.
 */
#include "screens/battle/FightScene.h"

#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "engine/actions/Action.h"
#include "engine/base/Chance.h"
#include "engine/scene/labels/Label.h"
#include "engine/widgets/Button.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/tables/BuffEffectModel.h"
#include "screens/battle/effects/EffectGroupModel.h"
#include "screens/battle/effects/EffectSprite.h"
#include "screens/battle/playback/Battlefield.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

class FightSceneTest : public GameTest {
protected:
    /// "a" against "b", who falls after that many blows or so.
    FightScene* open(int blows = 3, FightType type = FightType::Stage) {
        FightConfigModel* config = FightConfigModel::create();
        config->set_attacker(FightPetRegiment::createWithString(
            R"([{"id": "a", "pid": "1001", "isMonster": 1, "hp": 90000, "att": 100, "speed": 9}])"));
        // The attack is 100, so the hit points are 100 for each blow wanted: 3 gives 300, and 99
        // gives 9900 for tests in which the fight must not end.
        config->set_defender(FightPetRegiment::createWithString(formatText(
            R"([{"id": "b", "pid": "1009", "isMonster": 1, "hp": %d, "att": 1, "speed": 1}])", 100 * blows)));
        // Gives the attacker the skill behind Button_Skill_1.
        config->attacker()->addUserSkill("1101");
        config->set_fightType(type);
        // Empty ids mean that no story plays, so the fight starts and ends without waiting for
        // one.
        config->set_preStoryId(stories_ ? "1" : "");
        config->set_postStoryId(stories_ ? "2" : "");
        return onStage(FightScene::createWithConfig(config));
    }

    // Relies on the field being the second child of the scene. If that order changes, the cast
    // throws instead of returning a wrong node.
    static Battlefield& fieldOf(FightScene* battle) { return dynamic_cast<Battlefield&>(*battle->children().at(1)); }

    // Starts the entry and returns its length without waiting; callers let time run before they
    // use the pet's position.
    static double enter(FightScene* battle, const char* petId, bool isFront) {
        FightEnterRecord* record = FightEnterRecord::createFor(petId);
        record->set_isFront(isFront);
        return battle->runAction(battle->actionOfRecord(record))->duration();
    }

    // Looks at direct children, not deeper, which suits panels that are added to the scene itself.
    static int countNamed(Node* parent, std::string_view name) {
        return static_cast<int>(
            std::ranges::count_if(parent->children(), [name](Node* child) { return child->name() == name; }));
    }

    // Has to be set before open(), which copies it into the config.
    bool stories_ = false;
};

TEST_F(FightSceneTest, RecordsHoldTheBattleForTheirTimes) {
    signInAsAdvanced();
    FightScene* battle = open(3, FightType::WorldBoss);
    battle->setSpeed(ActionSpeed{2});
    EXPECT_DOUBLE_EQ(enter(battle, "a", false), 1.5);
    enter(battle, "b", true);
    runFor(2);
    const FightPetSprite* boss = fieldOf(battle).spriteOf("b");
    EXPECT_EQ(boss->position(), Vec2(622, 210));
    EXPECT_FLOAT_EQ(boss->sprite()->scaleX(), 1.9F * 0.836F);

    FightBuffRecord* tick = FightBuffRecord::createFor("a");
    // A tick that changes nothing gives null instead of an empty action, so callers must check.
    // With 5 hit points lost the same record takes 0.25 seconds.
    EXPECT_EQ(battle->actionOfRecord(tick), nullptr);
    tick->set_hp(-5);
    EXPECT_DOUBLE_EQ(battle->actionOfRecord(tick)->duration(), 0.25);
    EXPECT_DOUBLE_EQ(battle->actionOfRecord(FightSkipAttackRecord::createFor("a"))->duration(), 0.3);

    FightSkillAttackRecord* cast = FightSkillAttackRecord::createFor("");
    cast->set_skill("1101");
    EXPECT_NEAR(battle->actionOfUserDazhao(cast)->duration(), 1.15, 1e-9);

    FightEnterRecord* stray = FightEnterRecord::createFor("a");
    stray->set_position(3);
    EXPECT_EQ(battle->actionOfRecord(stray), nullptr);

    // The action is built here but not run, and still the sprite is gone after 0.6 seconds:
    // building it is enough to start the pet's removal. Don't build this record's action just to
    // look at its length.
    EXPECT_DOUBLE_EQ(battle->actionOfRecord(FightDeadRecord::createFor("b"))->duration(), 0.1);
    runFor(0.6);
    EXPECT_EQ(fieldOf(battle).spriteOf("b"), nullptr);
}

TEST_F(FightSceneTest, EveryAnswerToABlowShowsAndTheAttackerReturns) {
    signInAsAdvanced();
    FightScene* battle = open();
    enter(battle, "a", false);
    enter(battle, "b", true);
    runFor(2);

    FightNormalAttackRecord* blow = FightNormalAttackRecord::createFor("a");
    blow->set_targetId("b");
    // Every amount is different, so that each text on the screen points to the one answer that
    // caused it.
    blow->set_hp(-1);
    blow->set_reboundHp(-2);
    blow->set_suckHp(3);
    blow->set_isFightBack(true);
    blow->set_fightBackHp(-4);
    blow->set_isDoubleAttack(true);
    blow->set_doubleAttackHp(-5);
    blow->set_isDeadAttack(true);
    blow->set_deadAttackHp(-6);
    blow->addBuff({"b", {"3003000", {}}});
    battle->runAction(battle->actionOfRecord(blow));

    std::vector<std::string> shown;
    // Looks at the field after each frame, because the numbers vanish again and a check at the end
    // would miss them.
    for (int frame = 0; frame < 300; ++frame) {
        runFrames();
        for (const Node* number : fieldOf(battle).numberLayer()->children()) {
            const auto* label =
                number->children().empty() ? nullptr : dynamic_cast<Label*>(number->children().back().get());
            // A number stays up for many frames. Noting a text just the first time leaves the list
            // in order of appearance.
            if (label && number->isVisible() && std::ranges::count(shown, label->text()) == 0)
                shown.push_back(label->text());
        }
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("-1", "-2", "+3", "-4", "-5", "-6"));
    // The attacker has to be back at its own place after the extra blows, give or take rounding.
    EXPECT_NEAR(distanceBetween(fieldOf(battle).spriteOf("a")->position(), {446, 92}), 0, 0.01);
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(FightSceneTest, APetThatDiesLeavesNoMarkHanging) {
    signInAsAdvanced();
    FightScene* battle = open();
    battle->setSpeed(ActionSpeed::VeryFast);
    enter(battle, "a", false);
    runFor(2);

    // Gives the buff a picture, so that the tick below has a mark to show.
    findRow<BuffEffectModel>("3003000")->initWithJson(parseJson(R"({"pid": 3003000, "bitpic": "fantan.png"})").value());
    FightBuffRecord* tick = FightBuffRecord::createFor("a");
    tick->set_buffId("3003000");
    // The death directly follows the tick, so the pet goes while its mark is still on the way.
    battle->runAction(battle->actionOfRecordList({tick, FightDeadRecord::createFor("a")}));
    runFor(2);
    const Node* marks = fieldOf(battle).numberLayer();
    // The mark may remain as a node, but it has to be fully transparent.
    ASSERT_EQ(marks->childCount(), 1);
    EXPECT_EQ(marks->children().front()->opacity(), 0);
}

TEST_F(FightSceneTest, EverySampleSkillEndsAndLeavesNothingBehind) {
    signInAsAdvanced();
    FightScene* battle = open();
    enter(battle, "a", false);
    enter(battle, "b", true);
    runFor(2);
    // Baseline taken once both pets stand. A skill that leaves a sprite behind, or removes a pet,
    // changes the count.
    const int nodes = fieldOf(battle).battleLayer()->childCount();

    // Twelve skills, 1001001 to 1012001, each cast by a pet on the field and by one that has no
    // sprite.
    for (int skill = 1001001; skill <= 1012001; skill += 1000) {
        // A flight without a second pet to fly to must not wait for ever.
        for (const char* caster : {"a", "gone"}) {
            FightSkillAttackRecord* cast = FightSkillAttackRecord::createFor(caster);
            cast->set_skill(std::to_string(skill));
            cast->set_skillType(FightSkillType::Pet);
            // The damage is for display: 24 casts of 100 are far more than the 300 hit points of
            // "b", and still it has to remain on the field.
            cast->addResult({.petId = "b", .hp = -100, .anger = 5});
            const Action* action = battle->runAction(battle->actionOfRecord(cast));
            // Stops the test before the wait below could run for as long as an overlong action
            // lasts.
            ASSERT_LT(action->duration(), 3) << skill;
            runFor(action->duration() + 0.1);
            EXPECT_EQ(fieldOf(battle).battleLayer()->childCount(), nodes) << skill;
            EXPECT_FALSE(fieldOf(battle).maskLayer()->isVisible());
        }
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(FightSceneTest, ALayerIsReadWithItsOddDefaultsAndFliesItsTrack) {
    // Unusual values are replaced as they are read: z 0 becomes 1, petAnchor 7 becomes Side and
    // repeat 3 becomes 0.
    const EffectModel* odd = EffectModel::createWithString(R"({"z": 0, "petAnchor": 7, "move": 2, "repeat": 3})");
    EXPECT_EQ(std::tuple(odd->zOrder(), odd->petSkeleton(), odd->repeat()), std::tuple(1, PetSkeleton::Side, 0));

    EffectGroupModel* group = EffectGroupModel::createWithName("seed");
    Json::Value written;
    Json::Value rewritten;
    // Writes the group, reads it back and writes it again. Equal results mean that no field is
    // lost or altered on the way.
    group->toJson(written);
    EffectGroupModel::createWithJson(written)->toJson(rewritten);
    EXPECT_EQ(rewritten, written);

    FightScene* battle = open();
    enter(battle, "a", false);
    enter(battle, "b", true);
    // The caster comes first and the target second; the flight takes its course from this list.
    const std::vector<PetSprite*> pets{fieldOf(battle).spriteOf("a")->sprite(),
                                       fieldOf(battle).spriteOf("b")->sprite()};
    const EffectSprite* flight = fieldOf(battle).addEffect(group->effects().front(), pets, 0);
    ASSERT_EQ(flight->track().size(), 4U);
    EXPECT_DOUBLE_EQ(flight->track().front().seconds, 0.1);
    EXPECT_EQ(fieldOf(battle).addEffect(group->effects().back(), pets, 0)->childCount(), 2);
}

TEST_F(FightSceneTest, TheWinPanelWaitsForTheStoryAndShowsOnceAlsoAfterAReplay) {
    signInAsAdvanced();
    stories_ = true;
    // A weak reference, so that the last check can ask whether the scene has been freed without
    // keeping it alive.
    const Weak battle = open();
    battle->startFight();
    runFor(5);
    // Five seconds pass without a round, since the story before the fight holds it until it is
    // skipped.
    EXPECT_EQ(battle->fight()->round(), 0);
    EXPECT_FALSE(hasLogged("[Error]")) << log();
    tap("SkipButton");

    ASSERT_TRUE(playUntil([&] { return battle->fight()->isFinished(); }));
    playFor(2);
    // The fight is over, but the story after it is still open, so the panel has to wait for the
    // second skip.
    EXPECT_EQ(countNamed(battle, "Win"), 0);
    tap("SkipButton");
    playFor(1);
    EXPECT_EQ(countNamed(battle, "Win"), 1);

    // Playing the battle again must neither add a second panel nor report the stage to the server
    // once more.
    battle->replay();
    playFor(15);
    EXPECT_EQ(countNamed(battle, "Win"), 1);
    EXPECT_EQ(server_.requests("stage/finish").size(), 1U);

    tap("Button_Leave");
    runFrames();
    EXPECT_FALSE(battle);
}

TEST_F(FightSceneTest, TheSameDrawsGiveTheSameBattleWithAndWithoutItsScene) {
    signInAsAdvanced();
    // The scene draws too, for its numbers' flights; a constant keeps that from shifting the rules' draws.
    Chance::setSource([] { return 40; });
    const auto recordsOf = [](const Fight* fight) {
        Json::Value records;
        // append() adds an empty element and returns a reference to it, which the record then
        // fills.
        for (const FightRecordBase* record : fight->records()) record->toJson(records.append({}));
        return records;
    };
    // This fight is stepped directly and its scene isn't started. The fight is retained so that it
    // outlasts the scene when the second battle opens.
    const Retained<Fight> unseen = open(5)->fight();
    while (!unseen->isOver()) unseen->step();

    FightScene* battle = open(5);
    battle->startFight();
    ASSERT_TRUE(runUntil([battle] { return battle->fight()->isOver(); }));
    // Comparing the JSON covers the content and the order of the records, not just their number.
    EXPECT_EQ(recordsOf(battle->fight()), recordsOf(unseen));
}

TEST_F(FightSceneTest, OnlyTheFirstChoiceOfThePauseCounts) {
    signInAsAdvanced();
    FightScene* battle = open(99);
    battle->startFight();
    runFor(3);
    tap("Button_Pause");
    // The number of records shows progress: it has to stand still for five seconds of pause and
    // grow again after Continue.
    const std::size_t records = battle->fight()->records().size();
    runFor(5);
    EXPECT_EQ(battle->fight()->records().size(), records);

    tap("Button_Continue");
    // Surrender comes after the choice has been made. It must have no effect, so the fight goes on
    // unfinished.
    tap("Button_Surrender");
    playFor(3);
    EXPECT_FALSE(battle->fight()->isFinished());
    EXPECT_GT(battle->fight()->records().size(), records);

    // The attribute chart pauses the battle as well, and a tap on the chart resumes it.
    tap("Button_Attribute");
    runFor(0.3);
    EXPECT_EQ(battle->state(), FightScene::State::Paused);
    tap("Image_Chart");
    EXPECT_EQ(battle->state(), FightScene::State::Fighting);
}

TEST_F(FightSceneTest, APauseBeforeTheStartOnlyDelaysIt) {
    signInAsAdvanced();
    FightScene* battle = open(99);
    // The pause comes before startFight(), which must not override it: the round stays 0 until
    // Continue and then becomes 1.
    tap("Button_Pause");
    battle->startFight();
    runFor(2);
    EXPECT_EQ(battle->fight()->round(), 0);
    tap("Button_Continue");
    runFor(2);
    EXPECT_EQ(battle->fight()->round(), 1);
}

TEST_F(FightSceneTest, ATappedSkillHoldsTheBattleAndCoolsDown) {
    signInAsAdvanced();
    FightScene* battle = open(99);
    const auto* button = battle->find<Button>("Button_Skill_1");
    battle->startFight();
    // The skill isn't ready at the start; the button becomes enabled in round 3.
    ASSERT_TRUE(runUntil([button] { return button->isEnabled(); }));
    EXPECT_EQ(battle->fight()->round(), 3);

    tap(button);
    EXPECT_EQ(battle->state(), FightScene::State::Paused);
    EXPECT_FALSE(button->isEnabled());
    // The cast holds the battle by itself and has to let go within three seconds, without a tap on
    // Continue.
    EXPECT_TRUE(runUntil([battle] { return battle->state() == FightScene::State::Fighting; }, 3));
}

TEST_F(FightSceneTest, TheLockedThirdSpeedIsExplainedOnceAndThenSkipped) {
    // Level 5 and VIP 0 meet neither condition in the message, which asks for VIP 2 or level 20.
    signInAsAdvanced(R"({"user": {"level": 5, "vip": 0}})");
    UserPreferences::getInstance()->setInteger("Fight_Fast", 7);
    FightScene* battle = open();
    // The stored 7 opens the scene at VeryFast. The taps then lead to Normal and to Fast; the
    // third finds the next speed locked, explains it and stays at Fast, and the fourth skips it
    // and goes to Normal.
    for (const ActionSpeed expected :
         {ActionSpeed::VeryFast, ActionSpeed::Normal, ActionSpeed::Fast, ActionSpeed::Fast, ActionSpeed::Normal}) {
        EXPECT_EQ(fieldOf(battle).speed(), expected);
        tap("Button_Speed");
    }
    EXPECT_TRUE(hasLogged("VIP2或20級解鎖3倍速"));
}

}  // namespace
}  // namespace Testing
