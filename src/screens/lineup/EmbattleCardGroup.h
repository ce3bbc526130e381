#pragma once

#include <vector>

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Quillmoor {

class EmbattleCardPanel;
class PetModel;

/// The six position cards of the lineup screen, built on the layout's "Panel_JingLing_1" to "Panel_JingLing_6".
class EmbattleCardGroup : public Creatable<EmbattleCardGroup, UIWidget>, public ObserverListener {
public:
    static constexpr int kCards = 6;

    void initComponents() override;

    /// Locks every card from the unlocked count on, each showing its own level.
    void updateLockedCards();
    /// Card i shows pet i; a null pet, or one past the end, shows the empty position.
    void updateCardsWithPetList(const std::vector<PetModel*>& pets);

    RetainedVector<EmbattleCardPanel> cards() const { return cards_; }
    EmbattleCardPanel* card(int index) const;
    int maxFightPetCount() const { return maxFightPetCount_; }
    void set_maxFightPetCount(int count) { maxFightPetCount_ = count; }
    /// By card. A card past the end of the list opens at level 0.
    const std::vector<int>& minLevelOfPositionLocks() const { return minLevelOfPositionLocks_; }
    void set_minLevelOfPositionLocks(std::vector<int> levels) { minLevelOfPositionLocks_ = std::move(levels); }

private:
    RetainedVector<EmbattleCardPanel> cards_;
    int maxFightPetCount_ = kCards;
    std::vector<int> minLevelOfPositionLocks_;
};

}  // namespace Quillmoor
