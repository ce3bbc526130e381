#pragma once

#include "core/nodes/BasicNode.h"

namespace Quillmoor {

class PetListFrameworkPanel;

/// What scripts open to show the handbook's introduction. They add it to the running scene under the name
/// `PetListFrameworkPanel::kHostName`, by which its close button finds it.
class PetListScene : public Creatable<PetListScene, BasicNode> {
public:
    ~PetListScene() override;

    /// False when the screen cannot be built.
    bool init() override;

    PetListFrameworkPanel* panelFramework() const { return panelFramework_; }
    void set_panelFramework(PetListFrameworkPanel* panel);

private:
    Retained<PetListFrameworkPanel> panelFramework_;
};

}  // namespace Quillmoor
