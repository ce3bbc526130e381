#pragma once

#include <optional>

#include "core/Engine.h"
#include "core/seams/Seam.h"
#include "game/TileTypes.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

class EquipmentModel;
class EquipmentTemplateModel;
class ItemBase;
class PetModel;
class RaceModel;
class SkillBookModel;
class SkillChipModel;
class SkillModel;

/// Makes the icon tiles that records hand out. Each is anchored at its centre, and is null when its layout is missing.
class Tiles : public Seam<Tiles> {
public:
    /// A cost: the tile is dimmed while the player has too few.
    struct Need {
        int needed;
        int owned;
    };

    virtual Node* item(WuPinTuBiaoType, ItemBase*, std::optional<int> /*count*/) { return nullptr; }
    virtual Node* itemCost(WuPinTuBiaoType, ItemBase*, Need) { return nullptr; }

    virtual Node* race(JingLingTouXiangType, RaceModel*) { return nullptr; }
    /// With the stars and the level, and deaf to touches: an enemy that is only shown.
    virtual Node* raceAtLevel(JingLingTouXiangType, RaceModel*, int /*stars*/, int /*level*/) { return nullptr; }
    virtual Node* petChip(JingLingTouXiangType, const std::string& /*chipId*/, int /*count*/) { return nullptr; }
    /// A pet that guards a place, with its hp bar while it lives, greyed and marked dead when it no longer does.
    virtual Node* guard(RaceModel*, std::optional<int> /*faction*/, std::optional<int> /*hpPercent*/) {
        return nullptr;
    }
    virtual Node* petCost(PetModel*, Need) { return nullptr; }
    virtual Node* raceCost(RaceModel*, int /*stars*/, int /*level*/, Need) { return nullptr; }

    virtual Node* skill(JiNengTuBiaoType, SkillModel*) { return nullptr; }
    virtual Node* skillBook(JiNengTuBiaoType, SkillBookModel*) { return nullptr; }
    /// Without a count it shows how many the player has.
    virtual Node* skillChip(JiNengTuBiaoType, SkillChipModel*, std::optional<int> /*count*/) { return nullptr; }

    virtual Node* equipment(EquipmentModel*) { return nullptr; }
    virtual Node* equipmentTemplate(EquipmentTemplateModel*) { return nullptr; }
    virtual Node* equipmentItem(ZhuangBeiTuBiaoType, EquipmentTemplateModel*, int /*count*/) { return nullptr; }

    /// A tile around a widget that a script made.
    virtual Node* adopt(Node* /*widget*/) { return nullptr; }
    /// Hides the count of a tile that this made.
    virtual void hideCount(Node* /*tile*/) {}
};

/// Scales a tile that may be null, and answers it.
Node* scaledTile(Node* tile, float scale);

}  // namespace Quillmoor
