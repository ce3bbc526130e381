#pragma once

#include <array>

#include "core/ui/UIWidget.h"

namespace Tavin {
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;

/// The pop-up after a star-up: the pet before and after, its stats rolling from the old figures to the new ones. It
/// blocks the screen until a touch ends anywhere, which closes it.
class PetInfoGetCompletePetPanel : public Creatable<PetInfoGetCompletePetPanel, UIWidget> {
public:
    static constexpr int kStats = 6;

    bool init() override;
    void initComponents() override {}

    /// Shows `pet` as it is now against the same pet one star lower.
    void addPetBasciThing(PetModel* pet);
    void addCompeleteAction();
    void loadUIAboutPetPropertyPic();
    void loadNewPetData();
    void loadUIAboutPetPropertyNum();
    void loadUIAboutPetPropertyNumChaneg();
    void numScroll();
    void starLevelUp();

    ImageView* getPetFont() const;
    PetModel* currentPet() const;
    void set_currentPet(PetModel* pet);
    PetModel* latterPet() const;
    void set_latterPet(PetModel* pet);
    ImageView* backGound() const;
};

}  // namespace Quillmoor
