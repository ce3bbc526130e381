/*
 * Checks how pets are shown as tiles and as animated sprites, from table rows or from a player's
 * pet. Tiles are given data and then read through their parts, or tapped to see which dialog opens
 * with which argument. Sprites are run for measured times, and the frame they show is looked up in
 * the frame list of the expected animation. Species rows added by a test stand for pets that
 * cannot be drawn.
 */
#include "core/tables/DataManager.h"
#include "engine/actions/Action.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/pets/tables/SimpleRaceModel.h"
#include "screens/common/PetSprite.h"
#include "screens/common/TouXiangDiBanPanel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using Animation = PetSprite::AnimationType;
using Tile = JingLingTouXiangPanel;
using PetViewsTest = GameTest;

TEST_F(PetViewsTest, EachTypeOfTileRevealsItsOwnParts) {
    // Each letter marks a visible part, in the fixed order f, c, s, l, h in which the marks are
    // joined below. Type 12, for example, shows f, l and h but neither c nor s.
    const std::pair<int, const char*> cases[] = {{1, ""},   {6, "fc"}, {7, "c"},  {9, ""},   {11, "fsl"}, {12, "flh"},
                                                 {13, "c"}, {14, "c"}, {15, "f"}, {16, "f"}, {17, "fcs"}};
    for (const auto& [type, expected] : cases) {
        const Tile::Parts& parts = Tile::create(Tile::Type{type})->parts();
        const auto mark = [](const Node* part, const char* letter) {
            // A part that the tile does not have counts as hidden.
            return std::string{part && part->isVisible() ? letter : ""};
        };
        EXPECT_EQ(mark(parts.imageXiBie, "f") + mark(parts.labelShuLiang, "c") + mark(parts.textXingJi, "s") +
                      mark(parts.labelDengJi, "l") + mark(parts.imageXueTiaoBeiJing, "h"),
                  expected)
            << type;
    }
}

TEST_F(PetViewsTest, ATileShowsItsNumbersWithinTheirLimits) {
    Tile* tile = Tile::create(Tile::Type::Defender);
    const Tile::Parts& parts = tile->parts();
    // The 3 becomes three star glyphs, and level 0 hides the level label instead of writing a
    // zero.
    tile->updateWithData(findRow<RaceModel>(1002), 3, 0);
    EXPECT_THAT(parts.imageWaiKuang->picture(), ::testing::EndsWith("FangKuang_Zi.png"));
    EXPECT_EQ(parts.textXingJi->text(), "000");
    EXPECT_FALSE(parts.labelDengJi->isVisible());

    // Frame 7 is unknown and leaves the earlier frame in place, while 8 hides the stars. A health
    // of 150 percent stops at a bar width of 90 * 0.93 = 83.7.
    tile->setWaiKuang(7);
    tile->setJieShu(8);
    tile->setHpPercent(150);
    tile->setCount(5, 3);
    EXPECT_THAT(parts.imageWaiKuang->picture(), ::testing::EndsWith("FangKuang_Zi.png"));
    EXPECT_FALSE(parts.textXingJi->isVisible());
    EXPECT_FLOAT_EQ(parts.imageXueTiao->getContentSize().width, 90 * 0.93F);
    // The arguments are needed, then owned, but the label writes them the other way round.
    EXPECT_EQ(parts.labelShuLiang->text(), "3/5");
    EXPECT_EQ(parts.labelShuLiang->color(), Colors::Red);

    tile->setGrey();
    EXPECT_NE(tile->find("grey_icon"), nullptr);
    EXPECT_FALSE(parts.imageTuBiao->isVisible());
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(PetViewsTest, ATapOpensTheDialogOfTheSpeciesOrTheFragment) {
    TouXiangDiBanPanel* plate = onStage(TouXiangDiBanPanel::create());
    plate->updateWithPet(PetModel::createWithString(R"({"pid": "1003"})"));
    Tile* chip = onStage(Tile::create(Tile::Type::Chip));
    // Moved aside so that each tap meets only the view it is meant for.
    chip->setPosition({300, 0});
    chip->updateWithData("101002");

    tap(chip);
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.ToolInfoDialog"), "101002");
    // The dialog just opened is the scene's last child and has to go before the plate beneath it
    // can be tapped.
    scene()->children().back()->removeFromParent();
    tap(plate->panelJingLingTouXiang());
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.RaceInfoDialog"), "1003");
}

TEST_F(PetViewsTest, ASpriteStandsOnItsFootAndReturnsToIdling) {
    PetSprite* sprite = onStage(PetSprite::createWithRace(findRow<RaceModel>(1001), false));
    EXPECT_EQ(sprite->anchorPoint(), Vec2(0.5F, 12.0F / 192));
    sprite->setScale(3);
    EXPECT_NEAR(sprite->getSkeletonPosition(PetSkeleton::Top).y, 400, 0.01);
    // Skeleton points and animation types outside the known ones give a zero point or null.
    EXPECT_EQ(sprite->getSkeletonPosition(PetSkeleton{9}), Vec2(0, 0));
    EXPECT_EQ(sprite->actionOfAnimationType(Animation::XiuXian), nullptr);
    EXPECT_EQ(sprite->getFramesOfAnimationType(Animation{5}), nullptr);
    EXPECT_EQ(sprite->clone(), nullptr);

    const auto& attack = *sprite->getFramesOfAnimationType(Animation::Attack);
    const auto& idle = *sprite->getFramesOfAnimationType(Animation::Idle);
    // The scene runs the action, yet it is the sprite's frames that change. A frame lasts 0.1 /
    // 1.5 seconds and the 2 doubles the speed, so 15 frames would take 0.5 seconds.
    const Action* action = scene()->runAction(sprite->actionOfAnimationType(Animation::Attack, 2));
    EXPECT_NEAR(action->duration(), static_cast<double>(attack.size()) * 0.1 / 1.5 / 2, 1e-9);
    runFrames(2);
    EXPECT_THAT(attack, ::testing::Contains(sprite->frame()));
    runFor(1);
    EXPECT_THAT(idle, ::testing::Contains(sprite->frame()));
    // One action means that the return to idling started a single loop and left nothing else
    // running on the sprite.
    EXPECT_EQ(sprite->runningActionCount(), 1);

    EXPECT_EQ(PetSprite::createWithSimpleRace(findRow<SimpleRaceModel>(1001), true)->childCount(), 0);
}

TEST_F(PetViewsTest, ASpeciesThatCannotBeDrawnGivesAnEmptyNodeOnlyForAPet) {
    // Species 7 has no frame sheets. Species 8 has them but lacks most of its skeleton points, so
    // each row fails for its own reason.
    addRows<RaceModel>(R"([{"id": 7, "name": "Nobody"}, {"id": 8, "name": "Kettlet", "forward": [[1, 1]]}])");
    EXPECT_EQ(PetSprite::createWithRace(findRow<RaceModel>(7), true), nullptr);
    EXPECT_TRUE(hasLogged("分帧图不存在: race=7"));
    EXPECT_EQ(PetSprite::createWithRace(findRow<RaceModel>(8), false), nullptr);
    EXPECT_TRUE(hasLogged("精灵骨骼数据没配: race=8"));

    // Made from a pet, the same species gives a node without a frame instead of null, and playing
    // an animation on it must do no harm.
    PetSprite* empty = onStage(PetSprite::createWithModel(PetModel::createWithString(R"({"pid": "7"})"), true));
    empty->playAnimationWithEaseForever();
    runFrames();
    EXPECT_EQ(empty->frame(), nullptr);

    PetSprite* boneless = PetSprite::createWithModel(PetModel::createWithString(R"({"pid": "8"})"), false);
    EXPECT_EQ(boneless->actionOfAnimationType(Animation::Attack), nullptr) << "Its sheets exist";
}

TEST_F(PetViewsTest, ASpriteTakesItsRestPoseAfterAnIdlePass) {
    PetSprite* sprite = onStage(PetSprite::createWithRace(findRow<RaceModel>(1001), true));
    sprite->playAnimationWithEaseForever();
    // One idle pass takes totalFrames steps of 0.1 / 1.5 seconds; the extra step carries the
    // sprite into its rest pose. With 20 frames that is 21 steps, or 1.4 seconds.
    runFor((sprite->totalFrames() + 1) * 0.1 / 1.5);
    EXPECT_THAT(*sprite->getFramesOfAnimationType(Animation::XiuXian), ::testing::Contains(sprite->frame()));
}

}  // namespace
}  // namespace Testing
