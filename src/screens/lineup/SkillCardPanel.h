#pragma once

#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
class Text;
class TextWidget;
}  // namespace Tavin

namespace Quillmoor {

class UserSkillModel;

/// Where a trainer skill card stands.
enum class SkillCardType { LineupSlot = 0, InPicker = 1 };

/// A trainer skill on a slot of the lineup screen, or in the picker. The card's button carries the card as user data.
class SkillCardPanel : public Creatable<SkillCardPanel, UIWidget> {
public:
    using Creatable::init;
    bool init(SkillCardType type);
    void initComponents() override;

    /// Null hides the skill but keeps it.
    void updateCardWithSkill(UserSkillModel* skill);
    void setSelected(bool selected) override;
    /// The level is shown only when locked.
    void setLocked(bool locked, int level);

    UserSkillModel* skill() const { return skill_; }
    void set_skill(UserSkillModel* skill);
    SkillCardType type() const { return type_; }
    Button* buttonJiNeng() const { return buttonJiNeng_; }
    TextWidget* labelDengJi() const { return labelDengJi_; }
    ImageView* imageMingZi() const { return imageMingZi_; }
    ImageView* imageTuBiao() const { return imageTuBiao_; }
    ImageView* imageXuanZhong() const { return imageXuanZhong_; }
    ImageView* imageSuo() const { return imageSuo_; }
    Text* labelSuo() const { return labelSuo_; }
    bool isSelected() const { return isSelected_; }
    bool isLocked() const { return isLocked_; }

private:
    SkillCardType type_ = SkillCardType::LineupSlot;
    Retained<UserSkillModel> skill_;
    Retained<Button> buttonJiNeng_;
    Retained<TextWidget> labelDengJi_;
    Retained<ImageView> imageMingZi_;
    Retained<ImageView> imageTuBiao_;
    Retained<ImageView> imageXuanZhong_;
    Retained<ImageView> imageSuo_;
    Retained<Text> labelSuo_;
    bool isSelected_ = false;
    bool isLocked_ = false;
};

}  // namespace Quillmoor
