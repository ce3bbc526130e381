#pragma once

namespace Quillmoor {

/// What a pet tile shows besides the head and its frame.
enum class JingLingTouXiangType {
    Plain = 1,
    /// A fragment with its faction and count.
    Chip = 6,
    Counted = 7,
    /// No head: a place for `initAsSprite`.
    LineupCard = 9,
    /// Faction, stars and level.
    Listed = 11,
    /// Faction, level and hp bar.
    Defender = 12,
    /// Both are a fragment with its count.
    ComposeChip = 13,
    ComposeChipAlternative = 14,
    WithFaction = 15,
    /// A fragment with its faction.
    RewardChip = 16,
    /// Count, faction and stars.
    Cost = 17,
};

/// What the count of an item tile says.
enum class WuPinTuBiaoType { NoCount = 1, Owned = 2, OwnedOfNeeded = 3, Needed = 4 };

/// What a skill tile shows besides the icon and its frame.
enum class JiNengTuBiaoType {
    /// Faction and level.
    Slot = 1,
    /// Faction and count.
    Chip = 2,
    Plain = 3,
    /// These two show the faction.
    RewardBook = 4,
    RewardChip = 5,
    /// Faction and count.
    Book = 6,
};

enum class ZhuangBeiTuBiaoType { Plain = 0, WithLevel = 1 };

}  // namespace Quillmoor
