#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Quillmoor {

class PetModel;
class SkillModel;

/// The right side of the skill screen's details tab (ShengJi, level-up): the chosen skill with its figures and
/// experience bar, the four experience tools (a tap spends one, a hold spends more on a schedule), and the forget
/// button, which asks the screen.
class SkillShengJiPanel : public Creatable<SkillShengJiPanel, UIWidget>, public ObserverListener {
public:
    bool init() override;
    void initComponents() override;

    /// Nothing when either is null.
    void updateViewWithData(PetModel* pet, SkillModel* skill, bool full, bool animate);

    SkillModel* skill() const;
    void set_skill(SkillModel* skill);
    PetModel* pet() const;
    void set_pet(PetModel* pet);
};

}  // namespace Quillmoor
