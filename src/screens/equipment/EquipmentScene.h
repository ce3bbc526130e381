#pragma once

#include "core/nodes/BasicNode.h"

namespace Quillmoor {

class EquipmentFrameworkPanel;

/// The equipment screen, where the player dresses the pets of his lineup and raises their pieces. Feature jumps 601
/// to 604 open it on views 1 to 4; scripts may open it on any view. Its back button removes it.
class EquipmentScene : public Creatable<EquipmentScene, BasicNode> {
public:
    ~EquipmentScene() override;

    using Creatable::create;
    /// The view as `EquipmentFrameworkPanel::init` takes it.
    bool init(int view);

    EquipmentFrameworkPanel* panelFramework() const { return panelFramework_; }
    void set_panelFramework(EquipmentFrameworkPanel* panel);

private:
    Retained<EquipmentFrameworkPanel> panelFramework_;
};

}  // namespace Quillmoor
