#pragma once

#include "core/nodes/BasicNode.h"

namespace Quillmoor {

class PetInfoFrameworkPanel;

/// The pet screen, where the player inspects a pet and raises it. Feature jumps 501 to 505 open it on views 1 to 5;
/// scripts may open it too. Its back button removes it.
class PetInfoScene : public Creatable<PetInfoScene, BasicNode> {
public:
    enum View : int { Information = 1, LevelUp = 2, StarUp = 3, Evolution = 4, Compose = 5 };
    /// The node name by which the handbook button finds the screen.
    static constexpr const char* kName = "PetInfo";

    ~PetInfoScene() override;

    using Creatable::create;
    /// A view outside 2 to 5 opens the information view; an empty id, or one that the bag lacks, its first pet.
    bool init(int view, const std::string& petId);
    void updateWithPet(const std::string& petId);

    PetInfoFrameworkPanel* panelFramework() const { return panelFramework_; }
    void set_panelFramework(PetInfoFrameworkPanel* panel);

private:
    Retained<PetInfoFrameworkPanel> panelFramework_;
};

}  // namespace Quillmoor
