#pragma once

#include "core/ui/UIWidget.h"

namespace Quillmoor {

class JingLingTouXiangPanel;
class PetModel;

/// The head plate: a backing that carries a pet's tile.
class TouXiangDiBanPanel : public Creatable<TouXiangDiBanPanel, UIWidget> {
public:
    bool init() override;

    void updateWithPet(PetModel* pet);
    /// Null until a pet was shown.
    JingLingTouXiangPanel* panelJingLingTouXiang() const { return tile_; }

private:
    Retained<JingLingTouXiangPanel> tile_;
};

}  // namespace Quillmoor
