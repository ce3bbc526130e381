/*
 * Supplies places, scales, sprites, labels and actions to the battle's picture. The functions keep
 * no state of their own; frames, armatures and sounds are held by the singletons they call. A
 * missing piece travels on as an empty string, a blank sprite or null, and the next helper accepts
 * it, so callers can chain them. An armature takes two steps: `loadArmature` makes it hidden, and
 * the action from `playMain` reveals it once it runs.
 */
#include "screens/battle/Stagecraft.h"

#include "core/config/Config.h"
#include "core/services/SoundManager.h"
#include "core/tables/DataManager.h"
#include "core/ui/UIEffectSprite.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/labels/TextLabel.h"
#include "game/battle/FightPetRegiment.h"

namespace Quillmoor {

Vec2 Stagecraft::placeOf(bool isFront, int slot) {
    constexpr int kSlots = FightPetRegiment::kBattleSlots;
    // The table holds the back side's slots first and then the front's, so slot 1 of the front is
    // entry kSlots + 1. A slot out of range takes the nearest end: -1 becomes 0.
    const auto& place = Config::Fight::PetPos[(isFront ? kSlots : 0) + std::clamp(slot, 0, kSlots - 1)];
    return {place.x, place.y};
}

float Stagecraft::scaleOfSide(bool isFront) {
    return static_cast<float>(isFront ? Config::Fight::ScaleFront : Config::Fight::ScaleBack);
}

std::string Stagecraft::findOptional(ResourceKind kind, const std::string& name) {
    // The path is tested first because `findResource` logs a file that it misses.
    return Files::exists(DataManager::getInstance()->getResourceInBundle(kind, name)) ? findResource(kind, name) : "";
}

Sprite* Stagecraft::picture(const std::string& frameOrFile) {
    Sprite* sprite = Sprite::create();
    if (!frameOrFile.empty()) sprite->setFrame(SpriteFrameCache::getInstance()->frameOrFile(frameOrFile));
    return sprite;
}

Sprite* Stagecraft::picture(ResourceKind kind, const std::string& name) {
    return picture(findResource(kind, name));
}

TextLabel* Stagecraft::outlinedLabel(std::string text, const char* font, float size, int outline) {
    TextLabel* label = TextLabel::create(std::move(text), font, size);
    label->setOutline(Colors::Black, outline);
    return label;
}

void Stagecraft::addCentred(Node* parent, Node* child, int zOrder) {
    // A null child is skipped, so the result of a failed creation can be passed straight in.
    if (!child) return;
    // The middle is worked out once, here; a parent that changes its size later does not move the
    // child.
    const Size size = parent->getContentSize();
    child->setPosition({size.width / 2, size.height / 2});
    parent->addChild(child, zOrder);
}

Armature* Stagecraft::loadArmature(const std::string& folder, const std::string& name) {
    const std::string prefix = "animation/fight/" + folder;
    // The sheets of several armatures name their frames alike, so this one's have to be the latest.
    const std::string sheet = findResource(ResourceKind::Armature, prefix + "/png.plist");
    SpriteFrameCache::getInstance()->removeSheet(sheet);
    SpriteFrameCache::getInstance()->addSheet(sheet);
    ArmatureCache::getInstance()->addFile(findResource(ResourceKind::Armature, prefix + "/armature.json"));

    Armature* armature = Armature::create(name);
    if (armature) armature->setVisible(false);
    return armature;
}

Action* Stagecraft::playMain(Armature* armature) {
    if (!armature) return nullptr;
    // `targeted` binds the steps to the armature, whichever node runs the action. The movement
    // starts before the armature is shown, so its pose from before "Main" is not seen.
    return Actions::targeted(
        armature, Actions::sequence({Actions::call([armature] { armature->play("Main"); }), Actions::show()}));
}

Action* Stagecraft::playSoundFile(std::string path) {
    // Null stands for "nothing to play", and `playBattleSound` passes it on; whoever builds a
    // sequence has to expect it.
    if (path.empty()) return nullptr;
    return Actions::call([path = std::move(path)] { SoundManager::getInstance()->playEffectFile(path); });
}

Action* Stagecraft::playBattleSound(const std::string& name) {
    return playSoundFile(findResource(ResourceKind::Sound, name));
}

void Stagecraft::flash(Node* parent, const std::string& sheet, const std::string& framePattern, Vec2 offsetFromCentre,
                       int zOrder) {
    UIEffectSprite* effect = UIEffectSprite::create(findResource(ResourceKind::EffectFrames, sheet), framePattern);
    if (!effect) return;
    addCentred(parent, effect, zOrder);
    // The shift comes after the centring, which sets an absolute position and would wipe it out.
    effect->moveBy(offsetFromCentre);
    effect->playAnimationOnce([effect] { effect->removeFromParent(); });
}

}  // namespace Quillmoor
