#include "screens/common/PetFootAndBodyEffect.h"

#include "core/config/Config.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/PetSprite.h"

namespace Quillmoor {
namespace {

constexpr const char* kFolder = "ui/animation/home/PetEffect%s/%s%s/";
constexpr const char* kSheet = "fazhenhong0.plist";
constexpr const char* kGlow = "Method";
constexpr const char* kSparks = "LiZi";
constexpr const char* kMovement = "Main";
constexpr float kScale = 1.8F;
constexpr int kGlowZOrder = 20;
constexpr int kSparksZOrder = 40;

/// How one quality's effect is laid out: the armatures' places from the sprite's position, and whether the sparks
/// have a sheet of their own (those of blue and yellow have none).
struct Placing {
    Vec2 glow;
    Vec2 sparks;
    bool sparksHaveSheet;
};

/// By quality, from 1.
const std::array<Placing, Config::Pet::colorNames.size()> kPlacings{{
    {{0, 0}, {0, 0}, true},
    {{3, 228}, {5, 0}, true},
    {{5, 135}, {0, 0}, false},
    {{5, 232}, {5, 80}, true},
    {{5, 155}, {5, 40}, false},
    {{5, 110}, {5, 90}, true},
}};

std::string folderOf(const std::string& colour, const char* part) {
    return formatText(kFolder, colour, colour, part);
}

void loadSheet(UINode& owner, const std::string& colour, const char* part) {
    // Not remembered: every effect of a screen shares them, and the screen unloads them when it closes.
    SpriteFrameCache::getInstance()->addSheet(owner.getPlist(folderOf(colour, part) + kSheet, false));
}

void loadArmatures(UINode& owner, const std::string& colour, const char* part) {
    ArmatureCache::getInstance()->addFile(owner.getArmature(folderOf(colour, part) + colour + part + ".json", false));
}

std::string armatureName(const std::string& colour, const char* part) {
    return "Home_" + colour + part;
}

/// Adds nothing when the armature is missing.
void addArmature(Node* container, const std::string& name, Vec2 position, int zOrder) {
    Armature* armature = Armature::create(name);
    if (!armature) return;
    armature->setName(name);
    armature->setPosition(position);
    armature->setScale(kScale);
    armature->setAnchorPoint({0.5F, 0.5F});
    container->addChild(armature, zOrder);
    armature->play(kMovement);
}

}  // namespace

void PetFootAndBodyEffect::showEffect(PetSprite* sprite, Node* container) {
    const RaceModel* race = sprite ? sprite->race() : nullptr;
    if (!race || !container) return;
    const int quality = race->quality();
    if (quality < 1 || quality > static_cast<int>(kPlacings.size())) return;
    const std::string colour = Config::Pet::colorNames[quality - 1];
    const Placing& placing = kPlacings[quality - 1];

    loadSheet(*this, colour, kGlow);
    loadArmatures(*this, colour, kGlow);
    if (!ArmatureCache::getInstance()->find(armatureName(colour, kGlow))) return;
    addArmature(container, armatureName(colour, kGlow), sprite->position() + placing.glow, kGlowZOrder);

    if (placing.sparksHaveSheet) loadSheet(*this, colour, kSparks);
    loadArmatures(*this, colour, kSparks);
    // Without its file the pet keeps its glow and goes without sparks.
    addArmature(container, armatureName(colour, kSparks), sprite->position() + placing.sparks, kSparksZOrder);

    container->addChild(this);
}

}  // namespace Quillmoor
