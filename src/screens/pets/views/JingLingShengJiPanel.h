#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
class TextWidget;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;
class ToolModel;

/// View 2 of the pet screen (ShengJi, level-up): the pet beside itself one level higher, and the four experience
/// items that can be fed to it. The screen handles the item buttons; each carries its `ToolModel` as user data.
class JingLingShengJiPanel : public Creatable<JingLingShengJiPanel, UIWidget>, public ObserverListener {
public:
    static constexpr int kItemSlots = 4;
    /// Posted 0.5 s after the view is built.
    static constexpr const char* kGuideBuilt = "Guide_39011";
    /// Posted after each refresh while the guide follows the view.
    static constexpr const char* kGuideRefreshed = "Guide_605";

    bool init() override;
    void initComponents() override;

    /// The flag has no effect.
    void updateViewWithPet(PetModel* pet, bool flag);
    void playJumpAction();

    /// Set by the screen once it has placed its guide step on the first item button.
    bool guideFollows() const { return guideFollows_; }
    void set_guideFollows(bool follows) { guideFollows_ = follows; }

    RetainedVector<ImageView> imagesJianTou() const { return imagesJianTou_; }
    RetainedVector<Button> panelsSuoXuWuPin() const { return panelsSuoXuWuPin_; }
    RetainedVector<TextWidget> fontsWuPinJingYan() const { return fontsWuPinJingYan_; }
    RetainedVector<ImageView> imagesWuPinJingYan() const { return imagesWuPinJingYan_; }
    /// Nothing fills these two.
    Widget* panelInfoClip() const { return panelInfoClip_; }
    Widget* panelShuXingXinXi() const { return panelShuXingXinXi_; }
    ImageView* imageJingYanTiao() const { return imageJingYanTiao_; }
    ImageView* effectJingYanTiao() const { return effectJingYanTiao_; }

private:
    void bindItemSlots();
    void replaceTip();
    void hideItemSlots();
    void offerItem(int slot, ToolModel* tool);
    void hideForReview();

    RetainedVector<ImageView> imagesJianTou_;
    RetainedVector<Button> panelsSuoXuWuPin_;
    RetainedVector<TextWidget> fontsWuPinJingYan_;
    RetainedVector<ImageView> imagesWuPinJingYan_;
    Retained<Widget> panelInfoClip_;
    Retained<Widget> panelShuXingXinXi_;
    Retained<ImageView> imageJingYanTiao_;
    Retained<ImageView> effectJingYanTiao_;
    /// The buttons' user data is not retained: these keep the rows that they carry.
    RetainedVector<ToolModel> offeredTools_;
    bool guideFollows_ = false;
};

}  // namespace Quillmoor
