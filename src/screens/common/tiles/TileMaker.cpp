/*
 * Builds the tiles for items, pets, skills and equipment behind the `Tiles` interface, so that
 * callers get plain nodes and need not know the panel classes. Most methods pass a filling step to
 * `makeTile`, which creates the panel, runs the step and centres the anchor. What the tile shows
 * comes from the panel's own `updateWithData` overloads; the steps here add counts, masks, touch
 * and the dead mark. The maker holds no state, and one instance serves all callers.
 */
#include "screens/common/tiles/TileMaker.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kFightSheet = "ui/plist/fight.plist";
constexpr const char* kDeadMark = "images/fight/battle_dead.png";

// Gives null when the panel can't be created, and then `fill` doesn't run. The callers pass that
// null on, so whoever asks for a tile has to test it.
template <class Tile, class Fill>
Node* makeTile(typename Tile::Type type, Fill fill) {
    Tile* tile = Tile::create(type);
    if (!tile) return nullptr;
    fill(*tile);
    tile->setAnchorPoint({0.5F, 0.5F});
    return tile;
}

template <class Tile, class... Shown>
Node* tileOf(typename Tile::Type type, Shown... shown) {
    // Capturing by reference is enough here because `makeTile` runs the step before it returns.
    return makeTile<Tile>(type, [&](Tile& tile) { tile.updateWithData(shown...); });
}

template <class... Shown>
Node* petCostTile(Tiles::Need need, Shown... shown) {
    return makeTile<JingLingTouXiangPanel>(JingLingTouXiangType::Cost, [&](JingLingTouXiangPanel& tile) {
        tile.updateWithData(shown...);
        // Owning exactly the needed number is enough: 3 of 3 is bright, 2 of 3 is not. `setCount`
        // takes the needed number first.
        tile.setBright(need.owned >= need.needed);
        tile.setCount(need.needed, need.owned);
    });
}

/// The battle's mark of a fallen pet, over the middle of its tile.
void markDead(Node& tile) {
    // The sheet has to be in the cache first, since the sprite is looked up by its frame name.
    SpriteFrameCache::getInstance()->addSheet(kFightSheet);
    Sprite* mark = Sprite::createWithFrameName(kDeadMark);
    if (!mark) return;
    const Size size = tile.getContentSize();
    mark->setPosition({size.width / 2, size.height / 2});
    tile.addChild(mark, 1000);
}

class TileMaker : public Tiles {
    Node* item(WuPinTuBiaoType type, ItemBase* item, std::optional<int> count) override {
        // An empty count and a count of 0 differ: only the overload with a number can add the
        // mission tag.
        return count ? tileOf<WuPinTuBiaoPanel>(type, item, *count) : tileOf<WuPinTuBiaoPanel>(type, item);
    }

    Node* itemCost(WuPinTuBiaoType type, ItemBase* item, Need need) override {
        return makeTile<WuPinTuBiaoPanel>(type, [&](WuPinTuBiaoPanel& tile) {
            tile.updateWithData(item, need.needed);
            // The mask follows the caller's `need.owned`, while the panel reads the number it
            // writes from `ItemManager`.
            tile.setMaskVisible(need.owned < need.needed);
        });
    }

    Node* race(JingLingTouXiangType type, RaceModel* race) override {
        return tileOf<JingLingTouXiangPanel>(type, race);
    }

    Node* raceAtLevel(JingLingTouXiangType type, RaceModel* race, int stars, int level) override {
        return makeTile<JingLingTouXiangPanel>(type, [&](JingLingTouXiangPanel& tile) {
            tile.updateWithData(race, stars, level);
            tile.setTouchEnabled(false);
        });
    }

    Node* petChip(JingLingTouXiangType type, const std::string& chipId, int count) override {
        return makeTile<JingLingTouXiangPanel>(type, [&](JingLingTouXiangPanel& tile) {
            tile.updateWithData(chipId);
            tile.setCount(count);
            tile.setTouchEnabled(true);
        });
    }

    Node* guard(RaceModel* race, std::optional<int> faction, std::optional<int> hpPercent) override {
        // Whether `hpPercent` holds a value picks the look, not the value itself: 0 still makes a
        // defender with its health shown, and only an empty one gives the grey tile with the dead
        // mark.
        const auto type = hpPercent ? JingLingTouXiangType::Defender : JingLingTouXiangType::WithFaction;
        return makeTile<JingLingTouXiangPanel>(type, [&](JingLingTouXiangPanel& tile) {
            tile.updateWithData(race);
            if (faction) tile.setXiBie(*faction);
            if (hpPercent) {
                tile.setHpPercent(*hpPercent);
                tile.setLevel(0);
            } else {
                tile.setGrey();
                markDead(tile);
            }
        });
    }

    Node* petCost(PetModel* pet, Need need) override { return petCostTile(need, pet); }

    Node* raceCost(RaceModel* race, int stars, int level, Need need) override {
        return petCostTile(need, race, stars, level);
    }

    Node* skill(JiNengTuBiaoType type, SkillModel* skill) override { return tileOf<JiNengTuBiaoPanel>(type, skill); }

    Node* skillBook(JiNengTuBiaoType type, SkillBookModel* book) override {
        return tileOf<JiNengTuBiaoPanel>(type, book);
    }

    Node* skillChip(JiNengTuBiaoType type, SkillChipModel* chip, std::optional<int> count) override {
        return makeTile<JiNengTuBiaoPanel>(type, [&](JiNengTuBiaoPanel& tile) {
            tile.updateWithData(chip);
            if (count) tile.setCount(*count);
        });
    }

    Node* equipment(EquipmentModel* piece) override {
        return tileOf<ZhuangBeiTuBiaoPanel>(ZhuangBeiTuBiaoType::Plain, piece);
    }

    Node* equipmentTemplate(EquipmentTemplateModel* row) override {
        // Stair 0 keeps the stair badge hidden, and the level 0 is written to a label that the
        // plain type doesn't show.
        return tileOf<ZhuangBeiTuBiaoPanel>(ZhuangBeiTuBiaoType::Plain, row, 0, 0);
    }

    Node* equipmentItem(ZhuangBeiTuBiaoType type, EquipmentTemplateModel* row, int count) override {
        // `row` must not be null, as its fields are read here and not in the panel.
        return makeTile<ZhuangBeiTuBiaoPanel>(
            type, [&](ZhuangBeiTuBiaoPanel& tile) { tile.initAsItem(row->id(), row->icon(), row->quality(), count); });
    }

    void hideCount(Node* tile) override {
        // Null, or a node that isn't such a tile, is left alone because the cast gives null.
        if (auto* counted = dynamic_cast<BasicTuBiaoNode*>(tile)) counted->setCountVisible(false);
    }

    Node* adopt(Node* widget) override {
        return makeIf<BasicTuBiaoNode>([widget](BasicTuBiaoNode& tile) { return tile.initWithWidget(widget); });
    }
};

}  // namespace

Tiles& tileMaker() {
    // Made on the first call and kept until the program ends; callers must not delete it.
    static TileMaker maker;
    return maker;
}

}  // namespace Quillmoor
