/*
 * Draws one trainer skill as a card, and holds the skill and the selected and locked state for its
 * owner to read back. The card type picks the layout and decides whether the button's highlight is
 * used. The widgets have to be bound by initComponents before a setter runs, because the setters
 * use them unchecked. Skill, selection and lock are set independently, so showing another skill
 * leaves the other two as they were.
 */
#include "screens/lineup/SkillCardPanel.h"

#include "core/config/ShenHeManager.h"
#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {
namespace {

constexpr int kLockOutline = 2;

}  // namespace

bool SkillCardPanel::init(SkillCardType type) {
    type_ = type;
    const char* layout =
        type == SkillCardType::LineupSlot ? "TongYong_BuZhenJiNeng.json" : "TongYong_BuZhenTanBanJiNeng.json";
    return initWithJson(findResource(ResourceKind::Layout, layout));
}

void SkillCardPanel::initComponents() {
    buttonJiNeng_ = child<Button>("Button_JiNeng");
    imageMingZi_ = child<ImageView>("Image_JiNengMingZi");
    imageTuBiao_ = child<ImageView>("Image_TuBiao");
    imageXuanZhong_ = child<ImageView>("Image_XuanZhong");
    imageSuo_ = child<ImageView>("Image_Suo");
    labelSuo_ = child<Text>("Label_Suo");
    labelDengJi_ = child<TextWidget>("BitmapLabel_JiNengDengJi");
    buttonJiNeng_->setUserData(this);
    // A fresh card shows none of these parts until a setter turns them on.
    for (Node* part : std::initializer_list<Node*>{labelDengJi_, imageMingZi_, imageTuBiao_, imageSuo_, labelSuo_,
                                                   imageXuanZhong_}) {
        part->setVisible(false);
    }
    isSelected_ = false;
    isLocked_ = false;
}

void SkillCardPanel::updateCardWithSkill(UserSkillModel* skill) {
    const bool isSlot = type_ == SkillCardType::LineupSlot;
    // After null, skill() still answers with the previous skill; set_skill(nullptr) is what drops
    // it.
    if (!skill) {
        labelDengJi_->setVisible(false);
        imageMingZi_->setVisible(false);
        imageTuBiao_->setVisible(false);
        if (isSlot) buttonJiNeng_->setHighlighted(false);
        return;
    }
    skill_ = skill;
    const std::string level = std::to_string(skill->level());
    // At level 12 the label reads "12" while isShenHe() holds, and "Lv.12" otherwise.
    labelDengJi_->setText(ShenHeManager::getInstance()->isShenHe() ? level : "Lv." + level);
    labelDengJi_->setVisible(true);
    imageMingZi_->setPicture(skill->nameIcon());
    imageMingZi_->setVisible(true);
    imageTuBiao_->setPicture(skill->icon());
    imageTuBiao_->setVisible(true);
    if (isSlot) buttonJiNeng_->setHighlighted(true);
}

void SkillCardPanel::setSelected(bool selected) {
    isSelected_ = selected;
    imageXuanZhong_->setVisible(selected);
}

void SkillCardPanel::setLocked(bool locked, int level) {
    isLocked_ = locked;
    // The dimmed button and the level say it; the lock picture stays hidden.
    buttonJiNeng_->setBright(!locked);
    labelSuo_->setVisible(locked);
    // Unlocking leaves the old text in the hidden label. Locking with level 30 writes "30級解鎖".
    if (!locked) return;
    labelSuo_->setOutline(Colors::Black, kLockOutline);
    labelSuo_->setText(std::to_string(level) + "級解鎖");
}

// Changes the stored skill alone; the pictures and the level stay until updateCardWithSkill draws
// them anew.
void SkillCardPanel::set_skill(UserSkillModel* skill) {
    skill_ = skill;
}

}  // namespace Quillmoor
