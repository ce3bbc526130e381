#include "core/ui/UIEffectSprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace Quillmoor {

bool UIEffectSprite::init(const std::string& sheetFile, const std::string& framePattern) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSheet(sheetFile);

    Frames frames;
    while (SpriteFrame* frame = cache->find(formatText(framePattern.c_str(), frames.size()))) {
        // A pattern without a number names the same frame for ever.
        if (!frames.empty() && frame == frames.back()) break;
        frames.emplace_back(frame);
    }
    return initWithFrames(std::move(frames));
}

}  // namespace Quillmoor
