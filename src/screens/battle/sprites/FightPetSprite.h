#pragma once

#include <array>
#include "screens/battle/sprites/FightPetOverlaySprite.h"
#include "screens/common/PetSprite.h"

namespace Quillmoor {

class FightPetModel;

/// A pet on the battlefield: its picture, its overlay, and two after-images for skills.
class FightPetSprite : public Creatable<FightPetSprite, Node>, public ActionNode {
public:
    static FightPetSprite* createWithModel(FightPetModel* model, bool isFront);
    bool initWithModel(FightPetModel* model, bool isFront);

    FightPetModel* model() const { return model_; }
    PetSprite* sprite() const { return sprite_; }
    FightPetOverlaySprite* overlay() const { return overlay_; }
    bool isFront() const { return isFront_; }

    void showGhosts(bool show);
    /// The after-images play it too while they are shown.
    Action* actionOfAnimationType(PetSprite::AnimationType type);

    /// The visuals of the pet's buffs go with it.
    void removeFromParent() override;

private:
    PetSprite* addGhost(int index);

    Retained<FightPetModel> model_;
    Retained<PetSprite> sprite_;
    Retained<FightPetOverlaySprite> overlay_;
    std::array<Retained<PetSprite>, 2> ghosts_;
    bool isFront_ = false;
};

}  // namespace Quillmoor
