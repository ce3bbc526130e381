/*
 * Keeps each loaded sheet's frames twice: by sheet, so that they can be removed together, and by
 * name in `frames_`, where a sheet added later covers an earlier one.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/render/CacheKey.h"
#include "engine/render/PictureIndex.h"

namespace Tavin {

bool SpriteFrameCache::addSheet(const std::string& sheetFile, Texture* texture) {
    if (hasSheet(sheetFile)) return true;
    const auto index = PictureIndex::read(sheetFile, PictureIndex::kSheet, texture);
    if (!index) return false;

    // Made only after a successful read, so a refused sheet can be added later.
    Frames& sheet = sheets_[cacheKeyOf(sheetFile)];
    for (const auto& entry : index->entries) {
        frames_[entry.name] = sheet[entry.name] = SpriteFrame::create(index->texture, entry.pixels);
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& sheetFile) {
    const auto removed = sheets_.extract(cacheKeyOf(sheetFile));
    if (!removed) return;
    for (const auto& [name, frame] : removed.mapped()) {
        // Erased only while the name still shows this sheet's frame. If sheets A and B both have
        // `hero` and B came later, removing A leaves B's, and removing B lets the `insert` below
        // bring back A's.
        if (find(name) == frame) frames_.erase(name);
    }
    // Frames of other sheets that it covered come back.
    for (const auto& [file, sheet] : sheets_) frames_.insert(sheet.begin(), sheet.end());
}

bool SpriteFrameCache::hasSheet(const std::string& sheetFile) const {
    return sheets_.contains(cacheKeyOf(sheetFile));
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto entry = frames_.find(name);
    return entry == frames_.end() ? nullptr : entry->second.get();
}

SpriteFrame* SpriteFrameCache::frameOrFile(const std::string& name) const {
    SpriteFrame* frame = find(name);
    return frame ? frame : SpriteFrame::create(name);
}

}  // namespace Tavin
