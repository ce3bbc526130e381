#pragma once

#include "core/ui/UIWidget.h"

namespace Quillmoor {

class PetModel;

/// What the equipment screen's views have in common, and the header of the pet whose pieces are shown. It keeps no
/// state between calls. Lives for the whole run; never shown itself.
class EquipmentInfoUIHelper : public Creatable<EquipmentInfoUIHelper, UIWidget> {
public:
    /// The screen's views, in the numbers of the feature jumps 601 to 604 (jump - 600) and of the scripts.
    enum View : int { Information = 1, Upgrade = 2, Advance = 3, Refine = 4, Rebuild = 5, Compose = 6 };
    static constexpr int kViews = 6;

    /// A view's body is a script node. It finds the chosen piece in the script registry under `registryKey`, and
    /// `notification` tells it that the piece changed.
    struct ViewInfo {
        const char* featureId;
        const char* module;
        const char* registryKey;
        const char* notification;
    };
    /// Null for a number that is no view.
    static const ViewInfo* viewInfo(int view);

    static EquipmentInfoUIHelper* getInstance();
    bool init() override { return true; }

    /// Fills those children of the header that the node has; a null node or pet changes nothing.
    void updateViewWithPet(Node* node, PetModel* pet) const;
};

}  // namespace Quillmoor
