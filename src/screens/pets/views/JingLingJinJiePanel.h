#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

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

    Vec2 originLeftPosition() const;
    Button* buttonJinJie() const;
    RetainedVector<Widget> panelsSuoXuWuPin() const;
    RetainedVector<ImageView> imagesJianTou() const;
    PetModel* currentPet() const;
    void set_currentPet(PetModel* pet);
    const std::string& selectedPetId() const;
    Node* composeButtonEffect() const;
    Node* composeButtonFrameEffect() const;
};

}  // namespace Quillmoor
