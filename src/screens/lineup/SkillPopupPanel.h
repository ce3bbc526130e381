#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
}

namespace Quillmoor {

class GridListView;
class ObjectVector;
class SkillCardPanel;

/// The picker in which the player chooses the trainer skills of a lineup. The lineup screen shows and hides it, and
/// takes the choice when its close button is released.
class SkillPopupPanel : public Creatable<SkillPopupPanel, UIWidget>, public ObserverListener {
public:
    static constexpr const char* kLimitReached = "選擇的技能已達到上限";

    bool init() override;
    void initComponents() override;

    /// A card for every skill, those of `selected` chosen. Both hold trainer skills.
    void updateWithData(ObjectVector* allSkills, ObjectVector* selected);
    /// A new list of the chosen skills, in the order of the cards.
    ObjectVector* getSelectedSkill() const;

    int maxFightSkillCount() const { return maxFightSkillCount_; }
    void set_maxFightSkillCount(int count) { maxFightSkillCount_ = count; }
    Button* buttonGuanBi() const { return buttonGuanBi_; }
    void set_buttonGuanBi(Button* button);
    GridListView* gridViewLieBiao() const { return gridViewLieBiao_; }
    void set_gridViewLieBiao(GridListView* grid);
    RetainedVector<SkillCardPanel> cardPanels() const { return cardPanels_; }
    void set_cardPanels(RetainedVector<SkillCardPanel> cards) { cardPanels_ = std::move(cards); }

private:
    void onCardTouched(SkillCardPanel* card, TouchPhase phase);
    void guideToFirstUnselected();
    void guideToClose();

    int maxFightSkillCount_ = 0;
    Retained<Button> buttonGuanBi_;
    Retained<GridListView> gridViewLieBiao_;
    RetainedVector<SkillCardPanel> cardPanels_;
};

}  // namespace Quillmoor
