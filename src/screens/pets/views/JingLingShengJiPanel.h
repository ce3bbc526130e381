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
    bool guideFollows() const;
    void set_guideFollows(bool follows);

    RetainedVector<ImageView> imagesJianTou() const;
    RetainedVector<Button> panelsSuoXuWuPin() const;
    RetainedVector<TextWidget> fontsWuPinJingYan() const;
    RetainedVector<ImageView> imagesWuPinJingYan() const;
    Widget* panelInfoClip() const;
    Widget* panelShuXingXinXi() const;
    ImageView* imageJingYanTiao() const;
    ImageView* effectJingYanTiao() const;
};

}  // namespace Quillmoor
