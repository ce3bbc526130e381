#pragma once

#include "core/nodes/BasicNode.h"

namespace Quillmoor {

class PetModel;
class SkillFrameworkPanel;

/// The skill screen, where the player levels and forgets a pet's skills, composes skill books and trains the
/// trainer's own skills. Feature jumps 701 to 703 open it on tabs 1 to 3; scripts may open it too. Its back button
/// removes it.
class SkillScene : public Creatable<SkillScene, BasicNode> {
public:
    ~SkillScene() override;

    using Creatable::create;
    /// The tab as `SkillFrameworkPanel::init` takes it.
    bool init(int tab);
    /// Shows the pet on the details tab and picks its tile. A caller that opened the screen with tab 4 calls it.
    void updateWithPet(PetModel* pet);

    SkillFrameworkPanel* panelFramework() const { return panelFramework_; }
    void set_panelFramework(SkillFrameworkPanel* panel);

private:
    Retained<SkillFrameworkPanel> panelFramework_;
};

}  // namespace Quillmoor
