#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"
#include "screens/common/ViewEffects.h"

namespace Tavin {
class Button;
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

class PetCondition;
class PetModel;

/// View 3 of the pet screen (JinJie, star-up): the pet beside itself one star higher, what the star costs and the pet
/// that it would spend. The screen handles the button and sends the request with `selectedPetId`.
class JingLingJinJiePanel : public Creatable<JingLingJinJiePanel, UIWidget>, public ObserverListener {
public:
    static constexpr int kCostSlots = 4;
    /// Posted by the pet picker with the chosen pet's id.
    static constexpr const char* kPetChosen = "PetSelectedAdvance";

    bool init() override;
    void initComponents() override;

    /// Starts from no chosen pet, which picks the first candidate again.
    void updateViewWithPet(PetModel* pet);
    /// Keeps `selectedId` as the chosen pet unless it is empty.
    void updatePetCost(PetModel* pet, const std::string& selectedId);
    void playJumpAction();
    void jinJieButtonEffect();
    void setJinJieButtonEffectState(bool on);

    Vec2 originLeftPosition() const { return originLeftPosition_; }
    Button* buttonJinJie() const { return buttonJinJie_; }
    RetainedVector<Widget> panelsSuoXuWuPin() const { return panelsSuoXuWuPin_; }
    RetainedVector<ImageView> imagesJianTou() const { return imagesJianTou_; }
    PetModel* currentPet() const { return currentPet_; }
    void set_currentPet(PetModel* pet);
    const std::string& selectedPetId() const { return selectedPetId_; }
    Node* composeButtonEffect() const;
    Node* composeButtonFrameEffect() const;

private:
    void subscribe();
    void placeGuideStep();
    /// Whether the pet can take another star: below the last, and with a row that says what it costs.
    static bool hasNextStep(const PetModel* pet);
    static bool isAffordable(const PetModel& pet);
    void showNextStep(PetModel* pet, PetModel* next);
    void showLastStar(PetModel* pet);
    void emptyCostSlots();
    /// Answers the next free slot.
    int showItemCosts(const PetModel& pet);
    void showPetCost(PetModel& pet, PetCondition& condition, int slot, const std::string& selectedId);
    void onPetCostTapped(PetModel* pet, PetCondition* condition);
    static std::string wantedRaceId(const PetModel& pet, const PetCondition& condition);

    Retained<Button> buttonJinJie_;
    RetainedVector<Widget> panelsSuoXuWuPin_;
    RetainedVector<ImageView> imagesJianTou_;
    Vec2 originLeftPosition_{0, 0};
    Retained<PetModel> currentPet_;
    std::string selectedPetId_;
    ButtonGlow glow_;
};

}  // namespace Quillmoor
