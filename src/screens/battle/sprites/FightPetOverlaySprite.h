#pragma once

#include <map>
#include "core/Engine.h"
#include "engine/scene/Node.h"
#include "game/battle/FightTypes.h"

namespace Tavin {
class Sprite;
}  // namespace Tavin

namespace Quillmoor {

class FightPetHpSprite;
class FightPetModel;
class FightPetSprite;
class SkillModel;

/// What floats above a pet in battle: its name, its hp bar, its ready skills, and the numbers and marks of what
/// happens to it. Numbers and marks go into the battlefield's own layers, so that they lie above every pet.
/// Each action names its own targets and may be run on any node.
class FightPetOverlaySprite : public Creatable<FightPetOverlaySprite, Node> {
public:
    /// The layer of the numbers, a sibling of the pets' sprites.
    static constexpr const char* kNumberLayer = "HP";

    bool init() override;

    FightPetModel* pet() const { return pet_; }
    void setPet(FightPetModel* pet);
    void setIsFront(bool /*isFront*/) {}
    void refreshHpBar();
    /// A skill that has just become ready flashes.
    void refreshSkillIcons();

    /// The change is shown in a part for each of the times, which are tenths of a second at any speed.
    Action* showHpChange(double change, FightAttackEffect effect, const std::vector<int>& times = {});
    Action* showAngerChange(double change);
    /// Null for an empty path. A new mark takes the place of one that is still rising.
    Action* showBuffText(const std::string& image);
    /// Null for an unknown skill.
    Action* showSkillIcon(const std::string& skillId);

private:
    int percentOfHp(double amount) const;
    Node* battleLayer() const;
    Vec2 topOfHead() const;
    void addToNumberLayer(Node* node, int zOrder) const;
    Node* addNumber(double value, const char* font, float scale) const;
    Action* showDodge() const;
    Node* makeSkillIcon(const SkillModel& skill) const;

    Weak<FightPetModel> pet_;
    FightPetHpSprite* hpBar_ = nullptr;
    Sprite* factionIcon_ = nullptr;
    Weak<Sprite> buffText_;
    std::map<std::string, Retained<Node>> skillIcons_;
};

}  // namespace Quillmoor
