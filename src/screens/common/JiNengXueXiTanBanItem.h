#pragma once

#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class Text;
class Widget;
}  // namespace Tavin

namespace Quillmoor {

class SkillBookModel;

/// One book in the list of those that a pet can learn.
class JiNengXueXiTanBanItem : public Creatable<JiNengXueXiTanBanItem, UIWidget> {
public:
    bool init() override;
    void initComponents() override;

    Text* labelMingZi() const { return labelMingZi_; }
    /// Hidden: the description is shown as rich text.
    Text* labelMiaoSu() const { return labelMiaoSu_; }
    Button* buttonXueXi() const { return buttonXueXi_; }
    Widget* panelTuBiao() const { return panelTuBiao_; }

    void updateViewWithData(SkillBookModel* book);

private:
    Retained<Text> labelMingZi_;
    Retained<Text> labelMiaoSu_;
    Retained<Button> buttonXueXi_;
    Retained<Widget> panelTuBiao_;
};

}  // namespace Quillmoor
