#include "core/utils/Graphics.h"

#include "core/Engine.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/SpriteFrame.h"

namespace Quillmoor::Utils::Tavin2d {

SpriteFrame* createSpriteFrame(const std::string& imageFile) {
    return SpriteFrame::create(imageFile);
}

void clearArmatureCache(const std::string& file) {
    ArmatureCache::getInstance()->removeFile(file);
}

}  // namespace Quillmoor::Utils::Tavin2d
