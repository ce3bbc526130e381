/*
 * Builds one card for each position panel of the layout and passes the pets and the lock limits on
 * to the cards by index. The limits have to be set before `updateLockedCards`, which reads them.
 */
#include "screens/lineup/EmbattleCardGroup.h"

#include "core/services/DeviceManager.h"
#include "screens/lineup/EmbattleCardPanel.h"

namespace Quillmoor {

void EmbattleCardGroup::initComponents() {
    // Lets a repeated call start over instead of adding six more cards.
    cards_.clear();
    for (int number = 1; number <= kCards; ++number) {
        const std::string name = "Panel_JingLing_" + std::to_string(number);
        Node* place = child(name);
        auto* card = makeIf<EmbattleCardPanel>([place](EmbattleCardPanel& made) { return made.initWithWidget(place); });
        // Keeps the list at six entries when the layout's panel cannot be used, so index and
        // position still agree.
        if (!card) card = EmbattleCardPanel::create();
        // The card takes the place of the layout's panel, and its name with it.
        card->setName(name);
        cards_.emplace_back(card);
    }
    if (DeviceManager::getInstance()->isNarrowScreen()) {
        setScale(0.95F);
        moveBy({20, -5});
    }
}

EmbattleCardPanel* EmbattleCardGroup::card(int index) const {
    return index >= 0 && index < std::ssize(cards_) ? cards_[index].get() : nullptr;
}

void EmbattleCardGroup::updateLockedCards() {
    for (int index = 0; index < std::ssize(cards_); ++index) {
        const int level = index < std::ssize(minLevelOfPositionLocks_) ? minLevelOfPositionLocks_[index] : 0;
        // With a limit of 4, cards 0 to 3 are open and cards 4 and 5 are locked.
        cards_[index]->setLocked(index >= maxFightPetCount_, level);
    }
}

void EmbattleCardGroup::updateCardsWithPetList(const std::vector<PetModel*>& pets) {
    for (int index = 0; index < std::ssize(cards_); ++index) {
        cards_[index]->updateCardWithPet(index < std::ssize(pets) ? pets[index] : nullptr);
    }
}

}  // namespace Quillmoor
