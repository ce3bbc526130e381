#pragma once

#include "core/nodes/ActionSpeed.h"
#include "screens/battle/sprites/FightPetSprite.h"

namespace Quillmoor {

class BuffEffectModel;
class EffectModel;
class EffectSprite;

/// Where the pets stand and the effects play. Shaking it shakes the whole battle but not its controls.
class Battlefield : public Creatable<Battlefield, Node> {
public:
    /// The z-orders of what lies on it.
    enum Layer {
        kBystanders = 100,
        kMask = 200,
        kBehindPets = 300,
        kTopSide = 400,
        kBetweenSides = 500,
        kBottomSide = 600,
        kBeforePets = 700,
        kNumbers = 1000,
    };
    static constexpr float kBossScale = 1.9F;

    bool init() override;
    /// Clears it and shows that background.
    void reset(const std::string& sceneName, bool isBossBattle);

    Node* battleLayer() const { return battleLayer_; }
    Node* maskLayer() const { return maskLayer_; }
    Node* numberLayer() const { return numberLayer_; }
    /// The top side then stands around a large boss in its first slot.
    bool isBossBattle() const { return isBossBattle_; }

    ActionSpeed speed() const { return speed_; }
    void setSpeed(ActionSpeed speed);
    /// A time at the present speed.
    double paced(double seconds) const { return seconds / speed_.factor(); }
    Action* wait(double seconds) const;
    /// Effect files count in tenths of a second.
    Action* waitTenths(double tenths) const { return wait(tenths / 10); }

    const std::map<std::string, Retained<FightPetSprite>>& sprites() const { return sprites_; }
    /// Null when the pet is not on the field.
    FightPetSprite* spriteOf(const std::string& petId) const;
    /// In place of any that the pet had.
    void addSprite(FightPetSprite* sprite);
    void removeSprite(FightPetSprite* sprite);
    /// Ends a skill's mask, and brings the bystanders back from behind it.
    void resetOverlay();

    /// Hidden, on those pets. Null when the layer's pictures are missing.
    EffectSprite* addEffect(EffectModel* layer, const std::vector<PetSprite*>& targets, int zOrder);
    /// Plays the layer on the pet after the pause, and holds nothing up.
    void playEffect(EffectModel* layer, PetSprite* target, Action* pause = nullptr, int zOrder = kBeforePets);
    /// The same for a whole group, on the pet as it stands when the action runs.
    Action* glow(const std::string& groupName, PetSprite* target);
    /// Shows that the pet gained a buff, that many tenths from now. Its lasting visual stays on the pet.
    Action* showNewBuff(FightPetSprite* pet, const std::string& visualId, double tenths);

private:
    Action* attachBuffVisual(FightPetSprite* pet, EffectModel* layer, BuffEffectModel* visual);

    Node* battleLayer_ = nullptr;
    Node* maskLayer_ = nullptr;
    Node* numberLayer_ = nullptr;
    std::map<std::string, Retained<FightPetSprite>> sprites_;
    ActionSpeed speed_ = ActionSpeed::Normal;
    bool isBossBattle_ = false;
};

}  // namespace Quillmoor
