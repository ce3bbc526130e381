/*
 * Plays short effects on a screen's nodes and keeps a looping glow around a button. One-shot
 * effects are added to a parent and take themselves off it, by a callback when a frame animation
 * ends or by a timed action for an armature. ButtonGlow instead builds its two armatures once,
 * hidden but already playing, and afterwards only switches their visibility.
 */
#include "screens/common/ViewEffects.h"

#include "core/tables/Resources.h"
#include "core/ui/UIEffectSprite.h"
#include "core/ui/UINode.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"

namespace Quillmoor {
namespace {

constexpr const char* kGlowFolder = "ui/animation/pet/composeEffect/";
constexpr const char* kHaloFile = "heChengButton/buttonHeCheng.json";
constexpr const char* kHaloSheet = "heChengButton/heCheng.plist";
constexpr const char* kHaloName = "hecheng";
constexpr const char* kFrameFile = "hechengButtonFrame/hecheng.json";
constexpr const char* kFrameSheet = "hechengButtonFrame/hechengFrame.plist";
constexpr const char* kFrameName = "hecheng_frame";
constexpr const char* kMovement = "Main";
constexpr int kFrameZOrder = 100;

Armature* addGlowPart(UINode& owner, Node* parent, const char* file, const char* sheet, const char* name, Vec2 at,
                      int zOrder) {
    // The sheet and the armature file are registered first, because create looks the armature up
    // by name.
    SpriteFrameCache::getInstance()->addSheet(owner.getPlist(std::string{kGlowFolder} + sheet));
    ArmatureCache::getInstance()->addFile(owner.getArmature(std::string{kGlowFolder} + file));
    Armature* armature = Armature::create(name);
    if (!armature) return nullptr;
    armature->setAnchorPoint({0.5F, 0.5F});
    armature->setPosition(at);
    armature->setVisible(false);
    parent->addChild(armature, zOrder);
    armature->play(kMovement, Armature::Looping::Forever);
    return armature;
}

}  // namespace

Node* ViewEffects::playOnce(Node* parent, const std::string& sheet, const std::string& framePattern,
                            const Placing& placing, std::function<void()> done) {
    UIEffectSprite* effect = parent ? UIEffectSprite::create(sheet, framePattern) : nullptr;
    // Without a parent or an effect, done runs at once, before this function returns null, so a
    // caller waiting on it is not left hanging.
    if (!effect) {
        if (done) done();
        return nullptr;
    }
    effect->setAnchorPoint(placing.anchor);
    effect->setPosition(placing.position);
    effect->setScale(placing.scale);
    // A speed of 0 or less leaves the effect at its own speed.
    if (placing.speed > 0) effect->setSpeed(placing.speed);
    parent->addChild(effect, placing.zOrder);
    effect->playAnimationOnce([effect, done = std::move(done)] {
        // Removal could drop the last reference to the effect while its own callback is running;
        // this keeps it alive until done has returned.
        Retained<Node> keep{effect};
        effect->removeFromParent();
        if (done) done();
    });
    return effect;
}

Armature* ViewEffects::playArmatureFor(Node* parent, const std::string& name, const Placing& placing, double seconds) {
    Armature* effect = parent ? Armature::create(name) : nullptr;
    if (!effect) return nullptr;
    effect->setAnchorPoint({0.5F, 0.5F});
    effect->setPosition(placing.position);
    effect->setScale(placing.scale);
    parent->addChild(effect, placing.zOrder);
    effect->play(kMovement);
    // The delay alone decides when the armature goes, whatever the length of its movement.
    effect->runAction(Actions::sequence({Actions::delay(seconds), Actions::removeSelf()}));
    return effect;
}

void ViewEffects::hop(Node* node) {
    if (!node) return;
    // The moves are relative and add up to nothing (-30 + 50 - 20), so the node ends where it
    // began after 0.19 seconds.
    node->runAction(Actions::sequence(
        {Actions::moveBy(0.03, {0, -30}), Actions::moveBy(0.04, {0, 50}), Actions::moveBy(0.12, {0, -20})}));
}

void ViewEffects::bounce(Node* node) {
    struct Step {
        double seconds;
        Vec2 offset;
    };
    // These offsets also cancel out: -5 + 9 - 7 + 3 = 0. A changed step needs another to balance
    // it, or the node drifts with every bounce.
    static constexpr std::array<Step, 4> kSteps{{{0.03, {0, -5}}, {0.1, {0, 9}}, {0.05, {0, -7}}, {0.01, {0, 3}}}};
    if (!node) return;
    std::vector<Action*> steps;
    steps.reserve(kSteps.size());
    for (const Step& step : kSteps) steps.push_back(Actions::moveBy(step.seconds, step.offset));
    node->runAction(Actions::sequence(steps));
}

void ButtonGlow::build(UINode& owner, Node* button, Node* parent, Vec2 haloOffset, int haloZOrder) {
    if (!button || !parent) return;
    // Both parts are placed by the button's position, so parent must share the coordinates of the
    // button's own parent.
    halo_ = addGlowPart(owner, parent, kHaloFile, kHaloSheet, kHaloName, button->position() + haloOffset, haloZOrder);
    frame_ = addGlowPart(owner, parent, kFrameFile, kFrameSheet, kFrameName, button->position(), kFrameZOrder);
}

void ButtonGlow::setVisible(bool visible) {
    // Either part may be null when its armature could not be made; the other still shows.
    if (halo_) halo_->setVisible(visible);
    if (frame_) frame_->setVisible(visible);
}

}  // namespace Quillmoor
