#pragma once

#include "core/Engine.h"
#include "engine/scene/Sprite.h"

namespace Quillmoor {

/// A pet's hp bar. The shield is a second bar beneath the first, longer by what it holds.
class FightPetHpSprite : public Creatable<FightPetHpSprite, Sprite> {
public:
    bool init() override;

    void setPercent(int percent);
    void setBuffPercent(int percent);
    float getBarWidth(int percent) const;
    /// Gets there in half a second, at any speed of the battle.
    Action* animateByPercent(int hpPercent, int shieldPercent);

private:
    Node* addBar(const char* picture, int zOrder);

    Node* hpBar_ = nullptr;
    Node* shieldBar_ = nullptr;
    int hpPercent_ = 0;
};

}  // namespace Quillmoor
