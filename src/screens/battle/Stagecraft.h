#pragma once

#include "core/Engine.h"
#include "core/tables/Resources.h"
#include "engine/base/Geometry.h"

namespace Tavin {
class Action;
class Armature;
class Node;
class Sprite;
class TextLabel;
}  // namespace Tavin

namespace Quillmoor {

/// The small things that every part of the battle's picture needs.
namespace Stagecraft {

inline constexpr const char* kNumberFont = "resource/images/font/CooperBlackStd.otf";

/// Where a pet stands. The top side is the "front" one: its pets face the player.
Vec2 placeOf(bool isFront, int slot);
float scaleOfSide(bool isFront);

/// Like `findResource`, for a file that may well be missing: that is not logged.
std::string findOptional(ResourceKind kind, const std::string& name);

/// A sprite that is blank when its picture is missing, and never null.
Sprite* picture(const std::string& frameOrFile);
Sprite* picture(ResourceKind kind, const std::string& name);
TextLabel* outlinedLabel(std::string text, const char* font, float size, int outline);
/// Adds the child at the middle of the parent's content.
void addCentred(Node* parent, Node* child, int zOrder = 0);

/// A hidden armature from "animation/fight/<folder>/"; null when that cannot be made.
Armature* loadArmature(const std::string& folder, const std::string& name);
/// Shows the armature and plays its movement "Main".
Action* playMain(Armature* armature);

Action* playSoundFile(std::string path);
/// A file of `ResourceKind::Sound`.
Action* playBattleSound(const std::string& name);

/// Plays a sheet's frames once in the parent, and removes them.
void flash(Node* parent, const std::string& sheet, const std::string& framePattern, Vec2 offsetFromCentre, int zOrder);

}  // namespace Stagecraft

}  // namespace Quillmoor
