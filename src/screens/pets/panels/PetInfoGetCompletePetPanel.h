#pragma once

#include <array>

#include "core/ui/UIWidget.h"

namespace Tavin {
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;

/// The pop-up after a star-up: the pet before and after, its stats rolling from the old figures to the new ones. It
/// blocks the screen until a touch ends anywhere, which closes it.
class PetInfoGetCompletePetPanel : public Creatable<PetInfoGetCompletePetPanel, UIWidget> {
public:
    static constexpr int kStats = 6;
    /// The most stars that the pop-up can lay out.
    static constexpr int kMostStars = 7;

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

    ImageView* getPetFont() const { return getPetFont_; }
    PetModel* currentPet() const { return currentPet_; }
    void set_currentPet(PetModel* pet);
    PetModel* latterPet() const { return latterPet_; }
    void set_latterPet(PetModel* pet);
    ImageView* backGound() const { return backGound_; }

    /// In the order hp, attack, defence, special attack, special defence, speed.
    const std::array<int, kStats>& formerValues() const { return formerValues_; }
    const std::array<int, kStats>& latterValues() const { return latterValues_; }
    /// The labels that roll from the former values to the latter ones.
    Text* numberLabel(int stat) const { return numberLabels_.at(stat); }
    /// `AddNum::kRunning` while its number rolls, else `AddNum::kStop`.
    const std::string& rollState(int stat) const { return rollStates_.at(stat); }

private:
    void addTouchShield();
    void addContinueHint();
    /// The name, faction, sprite and light of the pet, which appear a moment after the pop-up.
    void showPetLater(PetModel& pet);
    Node* addToBackground(Node* node, Vec2 position);

    Retained<ImageView> getPetFont_;
    Retained<PetModel> currentPet_;
    Retained<PetModel> latterPet_;
    Retained<ImageView> backGound_;
    std::array<int, kStats> formerValues_{};
    std::array<int, kStats> latterValues_{};
    std::array<std::string, kStats> rollStates_;
    std::array<Retained<Text>, kStats> numberLabels_;
};

}  // namespace Quillmoor
