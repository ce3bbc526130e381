/*
 * Lays out small heads for the pets of both sides that have yet to enter, and finds a head again
 * by the pet's id. `showSides` rebuilds everything from the fight, and `addSide` fills one corner
 * and records the heads in that side's map. The maps hold plain pointers to child nodes, so they
 * have to be emptied whenever the children go.
 */
#include "screens/battle/controls/FightHeads.h"

#include "engine/scene/Stage.h"
#include "game/battle/Fight.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "screens/battle/sprites/FightPetHeadSprite.h"

namespace Quillmoor {
namespace {

constexpr int kHeadsPerSide = FightPetRegiment::kLineupSize;
constexpr int kHeadsPerRow = 3;
/// The heads lie as the pets stand, with the substitutes behind them.
constexpr std::array<std::array<int, kHeadsPerSide>, 2> kIndexOfPosition{{{4, 3, 5, 1, 0, 2}, {4, 5, 3, 1, 2, 0}}};

Vec2 placeOfHead(int index, bool isFront) {
    // Integer division gives the row and the remainder the column: index 4 is column 1, row 1,
    // hence (70, 70) from the corner. The front side measures the same distance back from the
    // upper right.
    const Vec2 fromCorner = Vec2{10, 10} + Vec2{index % kHeadsPerRow, index / kHeadsPerRow} * 60.0F;
    const Size screen = Stage::getInstance()->visibleSize();
    return isFront ? Vec2{screen.width, screen.height} - fromCorner : fromCorner;
}

}  // namespace

void FightHeads::showSides(const Fight& fight) {
    heads_ = {};
    removeAllChildren();
    addSide(*fight.attacker(), false);
    addSide(*fight.defender(), true);
}

void FightHeads::addSide(const FightPetRegiment& side, bool isFront) {
    std::array<FightPetModel*, kHeadsPerSide> pets{};
    for (FightPetModel* pet : side.waitingPets()) {
        // Position 1 goes to index 3 at the back but to index 5 in front, since the front side is
        // mirrored.
        pets[kIndexOfPosition[isFront][std::clamp(pet->position(), 0, kHeadsPerSide - 1)]] = pet;
    }
    for (int index = 0; index < kHeadsPerSide; ++index) {
        // A place without a pet still gets a head, created from null, but is not entered in the
        // map.
        FightPetHeadSprite* head = FightPetHeadSprite::create(pets[index]);
        head->setScale(0.5F);
        head->setAnchorPoint(Vec2{isFront ? 1.0F : 0.0F});
        head->setPosition(placeOfHead(index, isFront));
        addChild(head);
        if (pets[index]) heads_[isFront][pets[index]->id()] = head;
    }
}

FightPetHeadSprite* FightHeads::headOf(const std::string& petId, bool isFront) const {
    const auto found = heads_[isFront].find(petId);
    return found != heads_[isFront].end() ? found->second : nullptr;
}

}  // namespace Quillmoor
