/*
 * Joins a pet's picture, its overlay and its two ghosts in one node that plays animations for them
 * together. The ghosts are made when first shown and then kept hidden for the next skill. They
 * join an animation only if they are visible when its action is built, so showGhosts has to come
 * first.
 */
#include "screens/battle/sprites/FightPetSprite.h"

#include "engine/actions/Actions.h"
#include "game/battle/FightPetModel.h"
#include "screens/battle/Stagecraft.h"

namespace Quillmoor {

FightPetSprite* FightPetSprite::createWithModel(FightPetModel* model, bool isFront) {
    return makeIf<FightPetSprite>([=](FightPetSprite& sprite) { return sprite.initWithModel(model, isFront); });
}

bool FightPetSprite::initWithModel(FightPetModel* model, bool isFront) {
    if (!model || !model->race()) return false;
    model_ = model;
    isFront_ = isFront;
    setCascadesOpacity(true);
    sprite_ = PetSprite::createWithModel(model, isFront);
    addChild(sprite_);

    overlay_ = FightPetOverlaySprite::create();
    // The overlay is not a child of the picture, so the head's position is scaled here for the
    // pet's side.
    overlay_->setPosition(sprite_->getSkeletonPosition(PetSkeleton::Top) * Stagecraft::scaleOfSide(isFront) +
                          Vec2{0, 20});
    addChild(overlay_);
    overlay_->setPet(model);
    overlay_->setIsFront(isFront);
    return true;
}

void FightPetSprite::showGhosts(bool show) {
    for (int index = 0; index < std::ssize(ghosts_); ++index) {
        if (show && !ghosts_[index]) ghosts_[index] = addGhost(index);
        if (ghosts_[index]) ghosts_[index]->setVisible(show);
    }
}

PetSprite* FightPetSprite::addGhost(int index) {
    PetSprite* ghost = sprite_->clone();
    ghost->setPosition(sprite_->position() + Vec2{40, 40} * static_cast<float>(index + 1));
    // The first ghost gets an offset of 40, opacity 153 and scale 1.4; the second gets 80, 76 and
    // 1.6.
    ghost->setOpacity(153 / (index + 1));
    ghost->setScale(1.4F + 0.2F * static_cast<float>(index));
    ghost->setShadowVisible(false);
    addChild(ghost, isFront_ ? -index : index);
    return ghost;
}

Action* FightPetSprite::actionOfAnimationType(PetSprite::AnimationType type) {
    Action* own = sprite_->actionOfAnimationType(type);
    // Checking the first is enough, because showGhosts creates and toggles both together.
    if (!ghosts_[0] || !ghosts_[0]->isVisible()) return own;
    return Actions::spawn({own, ghosts_[0]->actionOfAnimationType(type), ghosts_[1]->actionOfAnimationType(type)});
}

void FightPetSprite::removeFromParent() {
    // Comes first, since leaving the parent may release the last hold on this sprite and with it
    // model_.
    model_->clearBuffEffect();
    Node::removeFromParent();
}

}  // namespace Quillmoor
