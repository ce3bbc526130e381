/*
 * Supplies the lineup screen with the pets, the stored lineup and the move rules of each battle
 * mode. Each init passes its type, friend help and button style through initAs to the common
 * panel, and loadData then sets the pet list and the lineup taken from EmbattleManager. The two
 * move checks work by continuation: a mode lets a move happen by calling it and refuses by
 * returning without the call. The modes derive from NormalEmbattle, whose checks let moves through
 * at once, and override what differs.
 */
#include "screens/lineup/EmbattleModes.h"

#include <algorithm>

#include "core/containers/ObjectMap.h"
#include "core/script/Tavin2d.h"
#include "engine/scene/Stage.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "screens/battle/FightScene.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"

namespace Quillmoor {
namespace {

/// The id of the one lineup of each kind.
constexpr const char* kLineupId = "1";

// Null while there is no current user, so callers have to check; offeredPets passes the null on as
// a null list.
PetBagModel* bag() {
    return currentUser() ? currentUser()->petBag() : nullptr;
}

ObjectVector* offeredPets() {
    PetBagModel* pets = bag();
    return pets ? pets->sortedPetListObjectVector() : nullptr;
}

}  // namespace

// Normal

NormalEmbattle* NormalEmbattle::create() {
    return makeIf<NormalEmbattle>([](NormalEmbattle& panel) { return panel.init(); });
}

bool NormalEmbattle::init() {
    return initAs(EmbattleType::Default, true, ButtonStyle::Fight);
}

bool NormalEmbattle::initAs(EmbattleType type, bool helpersAllowed, ButtonStyle style) {
    set_embattleType(type);
    helpersAllowed_ = helpersAllowed;
    buttonStyle_ = style;
    return EmbattleFrameworkPanel::init();
}

// The new lineup is added to the store before it is returned, so a later call for the same type
// finds it instead of making another.
EmbattleModel* NormalEmbattle::storedOrEmpty(EmbattleType type) {
    EmbattleManager& store = *EmbattleManager::getInstance();
    if (EmbattleModel* stored = store.getEmbattleInfo(type, kLineupId)) return stored;
    EmbattleModel* empty = EmbattleModel::create(type, kLineupId);
    store.addEmbattleInfo(empty);
    return empty;
}

void NormalEmbattle::loadData() {
    // The bag's lineup is cleaned before the list is fetched from it. The other modes leave this
    // step out.
    if (PetBagModel* pets = bag()) pets->cleanLineUp();
    set_petList(offeredPets());
    set_embattleInfo(storedOrEmpty(embattleType()));
}

void NormalEmbattle::saveEmbattleResult() {
    EmbattleFrameworkPanel::saveEmbattleResult();
}

// The result is saved before the battle is created and started. The panel closes and kPetFinish is
// posted even when no FightScene could be made.
void NormalEmbattle::embattleFinished() {
    saveEmbattleResult();
    if (FightScene* fight = FightScene::create()) {
        if (Node* scene = Stage::getInstance()->runningScene()) scene->addChild(fight);
        fight->startFight();
    }
    close();
    ObserverManager::postMessage(kPetFinish);
}

void NormalEmbattle::checkMovePetToFightingList(PetModel* /*pet*/, int /*position*/, Continuation continuation) {
    continuation();
}

void NormalEmbattle::checkMovePetToWaitingList(PetModel* /*pet*/, Continuation continuation) {
    continuation();
}

// Arena

ArenaEmbattle* ArenaEmbattle::create() {
    return makeIf<ArenaEmbattle>([](ArenaEmbattle& panel) { return panel.init(); });
}

bool ArenaEmbattle::init() {
    return initAs(EmbattleType::Arena, false, ButtonStyle::Confirm);
}

void ArenaEmbattle::loadData() {
    set_petList(offeredPets());
    EmbattleManager& store = *EmbattleManager::getInstance();
    EmbattleModel* arena = store.getEmbattleInfo(EmbattleType::Arena, kLineupId);
    // The default lineup is copied only while the arena has none of its own; after that the stored
    // arena lineup is used and later changes to the default one do not reach it. Without a default
    // lineup the arena starts empty.
    if (!arena) {
        const EmbattleModel* normal = store.getEmbattleInfo(EmbattleType::Default, kLineupId);
        arena = normal ? EmbattleModel::clone(normal, EmbattleType::Arena, kLineupId)
                       : EmbattleModel::create(EmbattleType::Arena, kLineupId);
        store.addEmbattleInfo(arena);
    }
    set_embattleInfo(arena);
}

void ArenaEmbattle::saveEmbattleResult() {
    NormalEmbattle::saveEmbattleResult();
}

void ArenaEmbattle::checkMovePetToFightingList(PetModel* pet, int /*position*/, Continuation continuation) {
    // The mark is set before the continuation, so it is in place by the time the pet lands on its
    // card.
    pet->set_isArenaGuard(true);
    continuation();
}

void ArenaEmbattle::checkMovePetToWaitingList(PetModel* pet, Continuation continuation) {
    pet->set_isArenaGuard(false);
    continuation();
}

// Nest

NestEmbattle* NestEmbattle::create() {
    return makeIf<NestEmbattle>([](NestEmbattle& panel) { return panel.init(); });
}

bool NestEmbattle::init() {
    return initAs(EmbattleType::Default, false, ButtonStyle::Fight);
}

void NestEmbattle::loadData() {
    set_petList(offeredPets());
    // Follows the type the panel has at the time of the call; with Default, as init sets it, this
    // is the lineup NormalEmbattle also uses.
    set_embattleInfo(storedOrEmpty(embattleType()));
}

void NestEmbattle::saveEmbattleResult() {
    NormalEmbattle::saveEmbattleResult();
}

// Trial

TrailEmbattle* TrailEmbattle::create(std::vector<std::string> deadPetIds) {
    return makeIf<TrailEmbattle>([&](TrailEmbattle& panel) { return panel.init(std::move(deadPetIds)); });
}

bool TrailEmbattle::init(std::vector<std::string> deadPetIds) {
    // Stored before initAs, so that isDead already knows the fallen pets in whatever the panel's
    // init sets off.
    deadPetIDs_ = std::move(deadPetIds);
    return initAs(EmbattleType::War, false, ButtonStyle::Fight);
}

// Null is not dead, so an empty position passes as nothing to remove.
bool TrailEmbattle::isDead(const PetModel* pet) const {
    return pet && std::ranges::find(deadPetIDs_, pet->id()) != deadPetIDs_.end();
}

void TrailEmbattle::loadData() {
    set_petList(offeredPets());
    EmbattleModel* war = storedOrEmpty(EmbattleType::War);
    set_embattleInfo(war);
    for (int position = 0; position < kPositions; ++position) {
        // This edits the stored war lineup itself, so a fallen pet saved there earlier is gone
        // from the store too, not just from the screen.
        if (isDead(war->petMap()->objectAt<PetModel>(std::to_string(position)))) war->petMap()->erase(position);
    }
}

void TrailEmbattle::saveEmbattleResult() {
    NormalEmbattle::saveEmbattleResult();
}

void TrailEmbattle::checkMovePetToFightingList(PetModel* pet, int /*position*/, Continuation continuation) {
    // Returning without calling the continuation is the refusal: the pet gets no card and the
    // player sees the message.
    if (isDead(pet)) return Utils::Tavin2d::showMessage(kFallen);
    continuation();
}

void TrailEmbattle::afterLoadEachPet(Tile* tile, PetModel* pet) {
    if (isDead(pet)) tile->setDead(true);
}

}  // namespace Quillmoor
