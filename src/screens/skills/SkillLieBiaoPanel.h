#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Quillmoor {

class PetModel;

/// The left side of the skill screen's details tab (LieBiao, list): the player's pets along the bottom, the chosen
/// pet's picture and figures, and its four skill slots. It tells the screen of a chosen pet or skill through the
/// numbered notifications.
class SkillLieBiaoPanel : public Creatable<SkillLieBiaoPanel, UIWidget>, public ObserverListener {
public:
    bool init() override;
    void initComponents() override;

    /// Shows the pet with that skill selected; `bounce` plays the slots' bounce.
    void updateViewWithPet(PetModel* pet, const std::string& skillId, bool bounce);
    /// Highlights the tile of that pet.
    void setPetSelected(const std::string& petId);
    /// Opens the learn pop-up for slot 1 to 4 of the pet.
    void showXueXiTanBan(const std::string& factionId, PetModel* pet, int index);
    void updatePetIconRedPoints();

    PetModel* pet() const;
    void set_pet(PetModel* pet);
};

}  // namespace Quillmoor
