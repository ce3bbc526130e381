#pragma once

#include "core/ui/UIWidget.h"
#include "engine/widgets/Button.h"

namespace Quillmoor {

/// The common backing panel: the base of panels whose layouts have a close button. A subclass loads the layout.
class TongYongDiBanPanel : public Creatable<TongYongDiBanPanel, UIWidget> {
public:
    void initComponents() override { buttonGuanBi_ = child<Button>("Button_GuanBi"); }

    Button* buttonGuanBi() const { return buttonGuanBi_; }
    void set_buttonGuanBi(Button* button) { buttonGuanBi_ = button; }

private:
    Retained<Button> buttonGuanBi_;
};

}  // namespace Quillmoor
