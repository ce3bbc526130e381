#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class ItemModel;
class PetModel;

/// View 5 of the pet screen (HeCheng, compose): a pet fragment with the number owned and needed, the pet that it
/// makes, and the button that composes it.
class JingLingHeChengPanel : public Creatable<JingLingHeChengPanel, UIWidget>, public ObserverListener {
public:
    // What a composition posts.
    static constexpr const char* kComposed = "PetComposite";
    static constexpr const char* kComposeSucceeded = "HeChengChengGong";
    static constexpr const char* kFragmentsLeft = "UpdateSuiPianTuBiao";
    static constexpr const char* kFragmentsGone = "DeleteSuiPianTuBiao";
    static constexpr const char* kGuideComposed = "Guide_605";
    static constexpr const char* kGuideLevelUp = "Guide_JingLingShengJi";

    bool init() override;
    void initComponents() override;

    /// `index` is the fragment's place in the screen's list. A missing item changes nothing.
    void updateViewWithPet(ItemModel* fragmentItem, int index);
    /// The id of the fragment shown, or empty.
    const std::string& fragmentId() const;

    void getNewPet(PetModel* pet, Node* layer);
    void composeEffect();
    void tuBiaoAction();

    Widget* panelTouXiang() const;
    Widget* panelTouXiangNew() const;
    Widget* panelSuoXuWuPin() const;
    ImageView* imageXiBie() const;
    ImageView* imageXiBieNew() const;
    Text* labelMingZi() const;
    Text* labelMingZiNew() const;
    ImageView* imageSuiPianBuZu() const;
    Widget* panelDiBan() const;
    ImageView* imageMeiYouSuiPian() const;
    Node* composeEffect() const;
    Node* composeButtonEffect() const;
    Node* composeButtonFrameEffect() const;
    int index() const;
    Button* buttonHeCheng() const;
    Button* showPetFrom() const;
};

}  // namespace Quillmoor
