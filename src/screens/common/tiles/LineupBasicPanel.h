#pragma once

namespace Quillmoor {

/// Mixed into a tile to tell the lineup screen where the tile lies and whose pet or skill it shows.
class LineupBasicPanel {
public:
    enum class PositionType { InList = 0, OnCard = 1 };
    enum class SourceType { None = -1, Own = 0, Friend = 1 };

    PositionType positionType() const { return positionType_; }
    void set_positionType(PositionType type) { positionType_ = type; }
    SourceType sourceType() const { return sourceType_; }
    void set_sourceType(SourceType type) { sourceType_ = type; }

private:
    PositionType positionType_ = PositionType::InList;
    SourceType sourceType_ = SourceType::Own;
};

}  // namespace Quillmoor
