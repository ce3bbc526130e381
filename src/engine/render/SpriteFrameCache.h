#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/render/SpriteFrame.h"

namespace Tavin {

/// The frames of the loaded sprite sheets, by name. The format of a sheet is in docs/formats.md.
class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    /// Adds the sheet's frames, on `texture` or else on the picture that the sheet names. A loaded sheet is not read
    /// again. False, and logged, when a file is missing or damaged.
    bool addSheet(const std::string& sheetFile, Texture* texture = nullptr);
    /// Sprites keep the frames that they show.
    void removeSheet(const std::string& sheetFile);
    bool hasSheet(const std::string& sheetFile) const;

    /// Null, and not logged, when no loaded sheet has the frame.
    SpriteFrame* find(const std::string& name) const;
    /// The frame of that name, or else the whole picture file of that path. Null, and logged, when there is neither.
    SpriteFrame* frameOrFile(const std::string& name) const;

private:
    using Frames = RetainedMap<std::string, SpriteFrame>;

    Frames frames_;
    std::unordered_map<std::string, Frames> sheets_;
};

}  // namespace Tavin
