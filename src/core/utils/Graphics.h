#pragma once

#include <string>

namespace Tavin {
class SpriteFrame;
}

namespace Quillmoor::Utils::Tavin2d {

/// A frame of a whole picture; null when that does not load.
Tavin::SpriteFrame* createSpriteFrame(const std::string& imageFile);

/// Forgets the armatures that came from the file.
void clearArmatureCache(const std::string& file);

}  // namespace Quillmoor::Utils::Tavin2d
