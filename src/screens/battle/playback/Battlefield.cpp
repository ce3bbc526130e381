/*
 * Keeps the pets' sprites by pet id and puts them, the effects and the mask on one battle layer in
 * z-order. init makes that layer once; reset empties it and builds the number layer and the mask
 * anew, so it must run before anything uses those two. Effects are made hidden and placed on their
 * targets while they have no parent, then moved into the space of the node that takes them.
 */
#include "screens/battle/playback/Battlefield.h"

#include "core/services/DeviceManager.h"
#include "core/tables/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/tables/BuffEffectModel.h"
#include "screens/battle/Stagecraft.h"
#include "screens/battle/effects/EffectGroupModel.h"
#include "screens/battle/effects/EffectSprite.h"
#include "screens/battle/sprites/FightSceneSprite.h"

namespace Quillmoor {
namespace {

using namespace Actions;

int layerOf(const FightPetSprite& sprite) {
    return sprite.isFront() ? Battlefield::kTopSide : Battlefield::kBottomSide;
}

EffectSprite* hiddenEffect(EffectModel* layer, const std::vector<PetSprite*>& targets) {
    EffectSprite* effect = EffectSprite::createWithModel(layer);
    if (!effect) return nullptr;
    effect->setTargetPets(targets);
    effect->setVisible(false);
    return effect;
}

}  // namespace

bool Battlefield::init() {
    battleLayer_ = Node::create();
    battleLayer_->setPosition({DeviceManager::getInstance()->isNarrowScreen() ? -60 : 0, 0});
    addChild(battleLayer_, 100);
    return true;
}

void Battlefield::reset(const std::string& sceneName, bool isBossBattle) {
    isBossBattle_ = isBossBattle;
    stopAllActions();
    // A shake may have been cut short.
    setPosition({0, 0});
    for (const auto& [id, sprite] : std::exchange(sprites_, {})) sprite->removeFromParent();
    // This drops the old number layer and mask too, so both pointers must be set again below.
    battleLayer_->removeAllChildren();

    if (Node* background = FightSceneSprite::create(sceneName)) {
        background->setPosition({-20, -20});
        battleLayer_->addChild(background);
    }
    numberLayer_ = Node::create();
    numberLayer_->setName(FightPetOverlaySprite::kNumberLayer);
    battleLayer_->addChild(numberLayer_, kNumbers);

    // Far larger than the screen, so that no shake shows its edge.
    const Size screen = Stage::getInstance()->visibleSize();
    maskLayer_ = Node::create();
    maskLayer_->setPosition({-screen.width, -screen.height});
    maskLayer_->setScale(3);
    maskLayer_->setVisible(false);
    battleLayer_->addChild(maskLayer_, kMask);
}

void Battlefield::setSpeed(ActionSpeed speed) {
    speed_ = speed;
    for (const auto& [id, sprite] : sprites_) sprite->sprite()->setSpeed(speed.factor());
}

// The length is fixed here: 0.5 at a factor of 2 gives 0.25, and a later setSpeed does not change
// it.
Action* Battlefield::wait(double seconds) const {
    return delay(paced(seconds));
}

FightPetSprite* Battlefield::spriteOf(const std::string& petId) const {
    const auto found = sprites_.find(petId);
    return found != sprites_.end() ? found->second.get() : nullptr;
}

void Battlefield::addSprite(FightPetSprite* sprite) {
    if (FightPetSprite* earlier = spriteOf(sprite->model()->id())) removeSprite(earlier);
    sprites_[sprite->model()->id()] = sprite;
    sprite->sprite()->setSpeed(speed_.factor());
    battleLayer_->addChild(sprite, layerOf(*sprite));
}

void Battlefield::removeSprite(FightPetSprite* sprite) {
    sprite->removeFromParent();
    // Matches the sprite, not its id, so removing one that was already replaced leaves its
    // successor's entry alone. The erase comes last because the map's reference may be the one
    // that keeps the sprite alive.
    std::erase_if(sprites_, [sprite](const auto& entry) { return entry.second == sprite; });
}

void Battlefield::resetOverlay() {
    maskLayer_->setVisible(false);
    maskLayer_->removeAllChildren();
    for (const auto& [id, sprite] : sprites_) sprite->setLocalZOrder(layerOf(*sprite));
}

EffectSprite* Battlefield::addEffect(EffectModel* layer, const std::vector<PetSprite*>& targets, int zOrder) {
    EffectSprite* effect = hiddenEffect(layer, targets);
    if (!effect) return nullptr;
    // The effect was placed without a parent. With the layer at -60, one at 300 moves to 360 and
    // still shows at 300.
    effect->moveBy(-battleLayer_->position());
    battleLayer_->addChild(effect, zOrder);
    return effect;
}

void Battlefield::playEffect(EffectModel* layer, PetSprite* target, Action* pause, int zOrder) {
    EffectSprite* effect = addEffect(layer, {target}, zOrder);
    // finiteAnimation, because an endless one would never let removeSelf run.
    if (effect) effect->runActions({pause, show(), effect->finiteAnimation(), removeSelf()});
}

Action* Battlefield::glow(const std::string& groupName, PetSprite* target) {
    const Retained<EffectGroupModel> group = EffectGroupModel::createWithName(groupName);
    if (!group) return nullptr;
    // The layers are placed only when this runs. The group is retained until then, and the weak
    // pointer covers a field that is gone by that time.
    return targeted(target, call([field = Weak{this}, group, target] {
                        for (EffectModel* layer : group->effects()) {
                            if (field) field->playEffect(layer, target);
                        }
                    }));
}

Action* Battlefield::showNewBuff(FightPetSprite* pet, const std::string& visualId, double tenths) {
    BuffEffectModel* visual = findRow<BuffEffectModel>(visualId);
    if (!pet || !visual) return nullptr;

    std::vector<Action*> tracks;
    // A start of 3 and a delay of 2 tenths wait 5 tenths, 0.5 seconds before pacing. Null actions,
    // as from a layer without pictures, are left out.
    const auto addTrack = [&](double start, Action* action) {
        if (action) tracks.push_back(sequence({waitTenths(start + tenths), action}));
    };
    addTrack(0, pet->overlay()->showBuffText(visual->addImage()));
    if (const EffectGroupModel* group = EffectGroupModel::createWithName(visual->addEffect())) {
        for (EffectModel* layer : group->effects()) addTrack(layer->startTime(), attachBuffVisual(pet, layer, visual));
        for (const EffectSoundModel* cue : group->sounds())
            addTrack(cue->startTime(), Stagecraft::playSoundFile(cue->fullPath()));
    }
    return spawn(tracks);
}

Action* Battlefield::attachBuffVisual(FightPetSprite* pet, EffectModel* layer, BuffEffectModel* visual) {
    EffectSprite* effect = hiddenEffect(layer, {pet->sprite()});
    if (!effect) return nullptr;
    // Placed without a parent so far, so the position is converted before the pet takes it as a
    // child.
    effect->setPosition(pet->toLocal(effect->position()));
    pet->addChild(effect);

    // The effect hangs on the pet from now on but shows only when this runs. The model is told to
    // drop the visual when the animation completes, which an endless one does not do by itself.
    return targeted(effect, call([effect, model = Retained{pet->model()}, visual = Retained{visual}] {
                        effect->setVisible(true);
                        model->addBuffEffect(effect, visual);
                        effect->runActionOnComplete(effect->animation(),
                                                    [model, visual] { model->removeBuffEffect(visual); });
                    }));
}

}  // namespace Quillmoor
