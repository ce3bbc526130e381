/*
 * Loads the plate's layout, makes the pet tile on the first update and gives later pets to the
 * same tile.
 */
#include "screens/common/TouXiangDiBanPanel.h"

#include "core/tables/Resources.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"

namespace Quillmoor {

bool TouXiangDiBanPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, "通用_品质框_底.json"));
}

void TouXiangDiBanPanel::updateWithPet(PetModel* pet) {
    if (!tile_) {
        tile_ = JingLingTouXiangPanel::create(JingLingTouXiangType::Listed);
        // tile_ stays null here, so the next update tries again.
        if (!tile_) return;
        tile_->setScale(0.8F);
        root()->addChild(tile_);
    }
    tile_->updateWithData(pet);
}

}  // namespace Quillmoor
