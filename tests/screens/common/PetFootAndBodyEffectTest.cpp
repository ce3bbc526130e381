/*
 * Checks the glow and sparks that are placed around a pet according to the quality of its species.
 * Each test puts a sprite into a fresh container and calls showEffect, which adds the effect node
 * and two armatures to that same container as siblings of the sprite. The results are then read
 * back from the container's children, their order and their positions. Sheets and armature data
 * live in shared caches, so they are looked up there and not through the effect.
 */
#include <filesystem>
#include <fstream>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/PetFootAndBodyEffect.h"
#include "screens/common/PetSprite.h"
#include "support/ScriptTest.h"

namespace Testing {
namespace {

constexpr Vec2 kFoot{300, 100};

class PetFootAndBodyEffectTest : public ScriptTest {
protected:
    /// A sprite of the species at `kFoot` in a container on the stage.
    PetSprite* spriteInContainer(RaceModel* race) {
        // Each call replaces the container, so sprites and armatures fetched from the earlier one
        // should not be used afterwards.
        container_ = onStage(Node::create());
        PetSprite* sprite = PetSprite::createWithRace(race, true);
        sprite->setPosition(kFoot);
        container_->addChild(sprite);
        return sprite;
    }

    /// The names of the container's children in drawing order, the sprite as "sprite" and the effect as "effect".
    std::string childrenOfContainer() const {
        std::string names;
        for (const Node* child : container_->children()) {
            // The sprite and the effect are told apart by type, while the armatures fall through
            // to their own names.
            const std::string name = dynamic_cast<const PetSprite*>(child)              ? "sprite"
                                     : dynamic_cast<const PetFootAndBodyEffect*>(child) ? "effect"
                                                                                        : child->name();
            names += (names.empty() ? "" : " ") + name;
        }
        return names;
    }

    // Gives null when no armature of that name was added, which the callers check before using it.
    Armature* armature(const std::string& name) const { return container_->find<Armature>(name); }

    /// Puts a damaged copy of a package file in the app's library, where it is found first.
    void damageFile(const std::string& relative) const {
        // The file holds a lone opening brace, so it is found but cannot be parsed. It has to be
        // written before showEffect asks for the file.
        const std::string path = inLibrary("Resources/" + relative);
        std::filesystem::create_directories(std::filesystem::path{path}.parent_path());
        std::ofstream{path} << "{";
    }

    // For example, "red", "Method" and "redMethod.json" give
    // ui/animation/home/PetEffectred/redMethod/redMethod.json.
    static std::string effectFile(const std::string& colour, const std::string& part, const std::string& file) {
        return "ui/animation/home/PetEffect" + colour + "/" + colour + part + "/" + file;
    }
    // The sheet has the same file name for every colour and part, so only the folder tells one
    // from another.
    static bool hasSheet(const std::string& colour, const std::string& part) {
        return SpriteFrameCache::getInstance()->hasSheet(effectFile(colour, part, "fazhenhong0.plist"));
    }

    Retained<Node> container_;
};

TEST_F(PetFootAndBodyEffectTest, EachQualityPlacesItsGlowAndSparksInItsColour) {
    struct Case {
        const char* race;
        const char* colour;
        // Both offsets are measured from the sprite's position: green's glow belongs at (300 + 3,
        // 100 + 228) = (303, 328).
        Vec2 glow;
        Vec2 sparks;
        // False for blue and yellow, whose sparks are still expected to be placed and to play
        // although no sheet of that name is loaded.
        bool sparksHaveSheet;
    };
    const Case cases[] = {
        {"1009", "grey", {0, 0}, {0, 0}, true},       {"1003", "green", {3, 228}, {5, 0}, true},
        {"1001", "blue", {5, 135}, {0, 0}, false},    {"1002", "purple", {5, 232}, {5, 80}, true},
        {"1010", "yellow", {5, 155}, {5, 40}, false}, {"1012", "red", {5, 110}, {5, 90}, true},
    };
    for (const Case& the : cases) {
        SCOPED_TRACE(the.colour);
        const std::string colour = the.colour;
        PetSprite* sprite = spriteInContainer(findRow<RaceModel>(the.race));
        PetFootAndBodyEffect::create()->showEffect(sprite, container_);

        const std::string glowName = "Home_" + colour + "Method";
        const std::string sparksName = "Home_" + colour + "LiZi";
        EXPECT_EQ(childrenOfContainer(), "sprite effect " + glowName + " " + sparksName);
        // The glow has order 20 and the sparks 40, so the sparks are drawn over the glow, and both
        // over the pet.
        const std::pair<Armature*, std::pair<Vec2, int>> placed[] = {{armature(glowName), {kFoot + the.glow, 20}},
                                                                     {armature(sparksName), {kFoot + the.sparks, 40}}};
        for (const auto& [figure, where] : placed) {
            // An assertion and not an expectation, because the lines below dereference the
            // armature.
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(figure->position(), where.first);
            EXPECT_EQ(figure->localZOrder(), where.second);
            EXPECT_EQ(Vec2(figure->scaleX(), figure->scaleY()), Vec2(1.8F, 1.8F));
            EXPECT_EQ(figure->anchorPoint(), Vec2(0.5F, 0.5F));
            EXPECT_EQ(figure->movement(), "Main");
        }
        EXPECT_TRUE(hasSheet(colour, "Method"));
        EXPECT_EQ(hasSheet(colour, "LiZi"), the.sparksHaveSheet);

        // The glow and the sparks loop for as long as the pet is shown.
        runFor(5);
        EXPECT_TRUE(armature(glowName)->isPlaying());
        EXPECT_TRUE(armature(sparksName)->isPlaying());
        // Takes the finished case off the stage before the next one puts its own container there.
        container_->removeFromParent();
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(PetFootAndBodyEffectTest, AQualityWithoutColourOrAGlowWithoutFilesShowsThePetAlone) {
    // A sprite is only made for a species with frame sheets and skeleton points, so the row
    // borrows a name that has sheets and lists four points for each direction. Only the quality
    // then varies between the cases.
    const char* body = R"("name": "Kettlet", "forward": [[144,270],[144,175],[144,70],[110,175]],
                          "backward": [[144,270],[144,175],[144,70],[110,175]])";
    struct Case {
        const char* what;
        int quality;
        const char* damaged;
        const char* expected;
    };
    // The glow decides whether there is an effect at all. Without a colour or a readable glow, not
    // even the effect node is added; with unreadable sparks, the effect and its glow stay. Each
    // damaged case uses another colour, so one case's broken file does not touch the next.
    const Case cases[] = {
        {"no quality", 0, nullptr, "sprite"},
        {"quality 7", 7, nullptr, "sprite"},
        {"a damaged glow", 6, "ui/animation/home/PetEffectred/redMethod/redMethod.json", "sprite"},
        {"damaged sparks", 4, "ui/animation/home/PetEffectpurple/purpleLiZi/purpleLiZi.json",
         "sprite effect Home_purpleMethod"},
    };
    for (const Case& the : cases) {
        SCOPED_TRACE(the.what);
        if (the.damaged) damageFile(the.damaged);
        RaceModel* race =
            RaceModel::createWithString(formatText(R"({"id": "9001", "quality": %d, %s})", the.quality, body));
        PetSprite* sprite = spriteInContainer(race);
        PetFootAndBodyEffect::create()->showEffect(sprite, container_);
        EXPECT_EQ(childrenOfContainer(), the.expected);
        container_->removeFromParent();
    }

    PetFootAndBodyEffect* effect = PetFootAndBodyEffect::create();
    PetSprite* sprite = spriteInContainer(findRow<RaceModel>("1009"));
    // With either argument null the call does nothing, so the effect never gains a parent.
    effect->showEffect(nullptr, container_);
    effect->showEffect(sprite, nullptr);
    EXPECT_EQ(effect->parent(), nullptr);
}

TEST_F(PetFootAndBodyEffectTest, ASecondShowAddsASecondPairAndTheFilesOutliveTheEffect) {
    PetSprite* sprite = spriteInContainer(findRow<RaceModel>("1012"));
    // Retained here so that emptying the container below does not yet destroy the effect.
    Retained<PetFootAndBodyEffect> effect = PetFootAndBodyEffect::create();
    effect->showEffect(sprite, container_);
    sprite->setPosition({100, 50});
    effect->showEffect(sprite, container_);
    // The effect node is added once, but every show adds another glow and another sparks. They are
    // sorted by drawing order, not by time of adding, so the two glows come before the two sparks.
    EXPECT_EQ(childrenOfContainer(), "sprite effect Home_redMethod Home_redMethod Home_redLiZi Home_redLiZi");
    // The second pair uses the sprite's new place: (100 + 5, 50 + 90). The last child is the newer
    // sparks, since equal orders keep the order of adding.
    EXPECT_EQ(container_->children().back()->position(), Vec2(105, 140));

    container_->removeAllChildren();
    // Drops the test's own hold on the effect, so whatever remains below is kept by the caches.
    effect.reset();
    runFrames(2);
    EXPECT_TRUE(hasSheet("red", "Method"));
    EXPECT_TRUE(hasSheet("red", "LiZi"));
    EXPECT_NE(ArmatureCache::getInstance()->find("Home_redLiZi"), nullptr);
}

TEST_F(PetFootAndBodyEffectTest, ScriptsShowTheEffectUnderTheirPet) {
    PetSprite* sprite = spriteInContainer(findRow<RaceModel>("1002"));
    // The script calls init again on an effect that create has already returned, and this must
    // succeed too.
    lua(R"(
        local sprite, container = ...
        local effect = qm.PetFootAndBodyEffect:create()
        assert(effect:init())
        effect:showEffect(sprite, container)
    )",
        {sprite, container_.get()});
    EXPECT_EQ(childrenOfContainer(), "sprite effect Home_purpleMethod Home_purpleLiZi");
}

}  // namespace
}  // namespace Testing
