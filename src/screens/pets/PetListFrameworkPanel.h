#pragma once

#include "core/ui/UIScene.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

/// The handbook's introduction (TuJian): six species buttons, each showing its species' ball, an introduction
/// picture and a coloured background. It reads no player data and sends nothing.
class PetListFrameworkPanel : public Creatable<PetListFrameworkPanel, UIScene> {
public:
    static constexpr int kSpecies = 6;
    /// The name under which scripts add the hosting scene to the running scene; the close button removes it.
    static constexpr const char* kHostName = "PetList";

    /// Builds the layout; the layout's own pictures show until a species button is released.
    bool init() override;
    void initComponents() override;

    /// Makes and wires the panel from the layout, releasing the old one; with `recreate` false an existing panel
    /// is kept.
    void initPanelTuJian(bool recreate);

    UIWidget* panelTuJian() const { return panelTuJian_; }
    Button* buttonGuanBi() const { return buttonGuanBi_; }
    ImageView* imageJingLingQiu() const { return imageJingLingQiu_; }
    ImageView* imageJingLingShuoMing() const { return imageJingLingShuoMing_; }
    ImageView* imageBeiJing() const { return imageBeiJing_; }
    /// A copy. The species buttons are found by name, so this panel keeps none here.
    RetainedVector<Button> buttonsOfJingLing() const { return buttonsOfJingLing_; }

private:
    void showSpecies(int index);
    static void close();

    Retained<UIWidget> panelTuJian_;
    Retained<Button> buttonGuanBi_;
    Retained<ImageView> imageJingLingQiu_;
    Retained<ImageView> imageJingLingShuoMing_;
    Retained<ImageView> imageBeiJing_;
    RetainedVector<Button> buttonsOfJingLing_;
};

}  // namespace Quillmoor
