#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"
#include "screens/common/ViewEffects.h"

namespace Tavin {
class Button;
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class ItemModel;
class JingLingTouXiangPanel;
class PetModel;
class RaceModel;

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

    /// Unloads the sheets of the effects with the view.
    ~JingLingHeChengPanel() override;

    bool init() override;
    void initComponents() override;

    /// `index` is the fragment's place in the screen's list. A missing item changes nothing.
    void updateViewWithPet(ItemModel* fragmentItem, int index);
    /// The id of the fragment shown, or empty.
    const std::string& fragmentId() const { return fragmentId_; }
    /// The fragment of the last composition, which "UpdateSuiPianTuBiao" and "DeleteSuiPianTuBiao" concern 2.1 s
    /// later, when the player may have picked another fragment meanwhile. Empty before the first.
    const std::string& composedFragmentId() const { return composedFragmentId_; }

    void getNewPet(PetModel* pet, Node* layer);
    void composeEffect();
    void tuBiaoAction();

    Widget* panelTouXiang() const { return panelTouXiang_; }
    Widget* panelTouXiangNew() const { return panelTouXiangNew_; }
    Widget* panelSuoXuWuPin() const { return panelSuoXuWuPin_; }
    ImageView* imageXiBie() const { return imageXiBie_; }
    ImageView* imageXiBieNew() const { return imageXiBieNew_; }
    Text* labelMingZi() const { return labelMingZi_; }
    Text* labelMingZiNew() const { return labelMingZiNew_; }
    ImageView* imageSuiPianBuZu() const { return imageSuiPianBuZu_; }
    Widget* panelDiBan() const { return panelDiBan_; }
    ImageView* imageMeiYouSuiPian() const { return imageMeiYouSuiPian_; }
    /// The armature of the last composition while it plays, else null.
    Node* composeEffect() const;
    Node* composeButtonEffect() const;
    Node* composeButtonFrameEffect() const;
    int index() const { return index_; }
    Button* buttonHeCheng() const { return buttonHeCheng_; }
    Button* showPetFrom() const { return showPetFrom_; }

    /// The tiles shown: the fragment with its count, the fragment with owned/needed, and the pet. Null before the
    /// first fragment.
    JingLingTouXiangPanel* fragmentTile() const { return fragmentTile_; }
    JingLingTouXiangPanel* requirementTile() const { return requirementTile_; }
    JingLingTouXiangPanel* petTile() const { return petTile_; }

private:
    void bindChildren();
    void wireTouches();
    void showSpecies(const RaceModel& race);
    void showFragmentTile(int owned);
    void showRequirement(int needed, int owned);
    void showPetTile(RaceModel* race);
    void setComposable(bool composable);
    void showNoFragment();
    void placeGuide();
    void onComposePressed();
    void onComposed(PetModel* pet, const std::string& message);
    void reportFragmentsLater(const std::string& fragmentId);
    Node* addBlockLayer();
    /// The lower left corner of a part, in this view's space.
    Vec2 placeOf(const Node* part) const;

    Retained<Button> buttonHeCheng_;
    Retained<Button> showPetFrom_;
    Retained<Widget> panelTouXiang_;
    Retained<Widget> panelTouXiangNew_;
    Retained<Widget> panelSuoXuWuPin_;
    Retained<ImageView> imageXiBie_;
    Retained<ImageView> imageXiBieNew_;
    Retained<Text> labelMingZi_;
    Retained<Text> labelMingZiNew_;
    Retained<ImageView> imageMeiYouSuiPian_;
    Retained<ImageView> imageSuiPianBuZu_;
    Retained<Widget> panelDiBan_;

    std::string fragmentId_;
    std::string composedFragmentId_;
    /// The species of the fragment shown, which the pet tile and the species dialog show.
    Retained<RaceModel> race_;
    Retained<JingLingTouXiangPanel> fragmentTile_;
    Retained<JingLingTouXiangPanel> requirementTile_;
    Retained<JingLingTouXiangPanel> petTile_;
    int index_ = 0;

    ButtonGlow glow_;
    Weak<Node> composeEffect_;
    bool listensForGuide_ = false;
};

}  // namespace Quillmoor
