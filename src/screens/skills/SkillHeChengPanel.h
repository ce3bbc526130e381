#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Quillmoor {

class SkillChipModel;

/// The skill screen's compose tab (HeCheng, compose): the skill chips owned, the chosen one with the book it makes,
/// and the compose button, which asks the screen. After a composition the screen has it play the reveal.
class SkillHeChengPanel : public Creatable<SkillHeChengPanel, UIWidget>, public ObserverListener {
public:
    bool init() override;
    void initComponents() override;

    /// Rebuilds the chip list, a tile a frame, for "ALL" or a faction id.
    void updateLieBiao(SkillChipModel* chip, const std::string& faction);
    /// The faction is not used.
    void updateViewWithSkillChip(SkillChipModel* chip, const std::string& faction);

    // The reveal after a composition. `getCompleteSkillBook` removes the layer when it shows the book.
    void getCompleteSkillBook(Node* layer, SkillChipModel* chip);
    void composeEffect();
    void tuBiaoAction();
    void jianTouEffect();
    void updateSuiPianTuBiaoCount();
    void removeSuiPianFromListView(SkillChipModel* current, const std::string& chipId);

    SkillChipModel* currentChipModel() const;
    void set_currentChipModel(SkillChipModel* chip);
};

}  // namespace Quillmoor
