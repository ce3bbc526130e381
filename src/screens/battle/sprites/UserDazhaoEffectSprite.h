#pragma once

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Tavin {
class Sprite;
class TextLabel;
}  // namespace Tavin

namespace Quillmoor {

class UIEffectSprite;
class UserSkillModel;

/// Any other number is a girl.
enum class UserGender { Boy = 1, Girl = 2 };

/// The banner that slides across the screen before a trainer's skill. It does not follow the battle's speed.
class UserDazhaoEffectSprite : public Creatable<UserDazhaoEffectSprite, Node> {
public:
    using Node::init;
    /// Fails when a banner's sheet is missing.
    bool init(UserGender gender);

    /// Puts it just off the screen: on the right for the opponent, who is in front, and on the left for the player.
    void setIsFront(bool isFront);
    void setSkillName(const std::string& name);
    Action* showAction(UserSkillModel* skill, bool isFront);

private:
    UIEffectSprite* addBanner(const char* colour);

    UIEffectSprite* red_ = nullptr;
    UIEffectSprite* blue_ = nullptr;
    TextLabel* name_ = nullptr;
    Sprite* body_ = nullptr;
    bool isBoy_ = false;
};

}  // namespace Quillmoor
