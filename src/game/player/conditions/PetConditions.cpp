/*
 * Checks conditions on the player's pets: how many are grown, how many of a species there are and
 * which skills they know. Each initWithJson reads its limits by position, from element 2 on, once
 * initWithSize has accepted the entry. Counting and searching then go through petsOfRace on every
 * call, so results follow the bag as it is now and nothing is cached. Names, qualities and icons
 * come from table rows rather than from pets, so they also work for a species the player lacks.
 */
#include "game/player/conditions/PetConditions.h"

#include "core/tables/DataManager.h"
#include "game/Tiles.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

constexpr const char* kAnyRace = "9999";

// Gives an empty list when there is no bag, so callers can count or search without a null check.
RetainedVector<PetModel> petsOfRace(const std::string& raceId) {
    const PetBagModel* bag = currentPetBag();
    if (!bag) return {};
    return raceId == kAnyRace ? bag->petList() : bag->getPetsByRaceId(raceId);
}

// An id without a row gives an empty name, just as qualityOfRace falls back to 0.
std::string nameOfRace(const std::string& raceId) {
    const RaceModel* race = findRow<RaceModel>(raceId);
    return race ? race->chineseName() : "";
}

int qualityOfRace(const std::string& raceId) {
    const RaceModel* race = findRow<RaceModel>(raceId);
    return race ? race->quality() : 0;
}

// Null when the species has no row, so whoever asks for the icon must accept a missing node.
Node* tileOfRace(const std::string& raceId) {
    RaceModel* race = findRow<RaceModel>(raceId);
    return race ? Tiles::get().race(JingLingTouXiangType::Plain, race) : nullptr;
}

}  // namespace

bool PetLevelCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 6, "petlevel condition format error. %s")) return false;
    const JsonView entry{value};
    raceId_ = entry[2].decimal();
    minPetCount_ = entry[3].integer();
    minLevel_ = entry[4].integer();
    maxStair_ = entry[5].integer();
    return true;
}

int PetLevelCondition::getTotalCount() const {
    // Both limits are inclusive and must hold for the same pet. With limits 30 and 2, a pet of
    // level 30 and stair 2 counts, but one of level 50 and stair 1 does not.
    const auto isGrown = [this](const PetModel* pet) { return pet->level() >= minLevel_ && pet->stair() >= maxStair_; };
    return static_cast<int>(std::ranges::count_if(petsOfRace(raceId_), isGrown));
}

std::string PetLevelCondition::getName() const {
    return nameOfRace(raceId_);
}

int PetLevelCondition::getQuality() const {
    return qualityOfRace(raceId_);
}

Node* PetLevelCondition::getIconNode() {
    return tileOfRace(raceId_);
}

bool EvolutionedPetCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "evolutioned pet condition format error. %s")) return false;
    const JsonView entry{value};
    raceId_ = entry[2].decimal();
    minCount_ = entry[3].integer();
    return true;
}

int EvolutionedPetCondition::getTotalCount() const {
    // With the any-species id one pet is left out, so a bag of three gives 2. For a named species
    // all three would count.
    return static_cast<int>(petsOfRace(raceId_).size()) - (raceId_ == kAnyRace ? 1 : 0);
}

bool PetSkillCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 7, "PetSkill condition format error. %s")) return false;
    const JsonView entry{value};
    pid_ = entry[2].decimal();
    minCount_ = entry[3].integer();
    minLevel_ = entry[4].integer();
    factionId_ = entry[5].decimal();
    minQuality_ = entry[6].integer();
    return true;
}

int PetSkillCondition::getTotalCount() const {
    const auto counts = [this](const SkillModel* skill) {
        // The faction may be null, and such a skill does not count. This test has to come before
        // the id is read.
        const FactionModel* faction = skill->factionModel();
        return faction && faction->id() == factionId_ && skill->base()->quality() >= minQuality_ &&
               skill->level() >= minLevel_;
    };
    int total = 0;
    // Adds up matches per pet, not distinct skills: two pets that both know one matching skill add
    // 2.
    for (const PetModel* pet : petsOfRace(kAnyRace))
        total += static_cast<int>(std::ranges::count_if(pet->skills(), counts));
    return total;
}

bool LearnSkillCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "LearnSkillCondition format error. %s")) return false;
    const JsonView entry{value};
    raceId_ = entry[2].decimal();
    skillPid_ = entry[3].decimal();
    // The row sought is the pid plus one, so pid 5200 looks up "5201". Adding 1LL widens the sum,
    // which keeps the largest int from overflowing. A failed lookup does not fail the entry; the
    // name, quality and icon below have fallbacks for it.
    skill_ = SkillModel::find(std::to_string(entry[3].integer() + 1LL));
    return true;
}

bool LearnSkillCondition::check() {
    // Compares the pid and not skill_, so the check still works when the lookup in initWithJson
    // found no row.
    const auto knowsIt = [this](const PetModel* pet) {
        return pet->raceId() == raceId_ && pet->hasSkillPid(skillPid_);
    };
    return std::ranges::any_of(petsOfRace(raceId_), knowsIt);
}

std::string LearnSkillCondition::getName() const {
    return skill_ ? skill_->name() : "";
}

int LearnSkillCondition::getQuality() const {
    return skill_ && skill_->base() ? skill_->base()->quality() : 0;
}

Node* LearnSkillCondition::getIconNode() {
    return skill_ ? Tiles::get().skill(JiNengTuBiaoType::Plain, skill_) : nullptr;
}

bool OwnPetCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 3, "OwnPetCondition format error. %s")) return false;
    const JsonView entry{value};
    raceId_ = entry[2].decimal();
    return true;
}

std::string OwnPetCondition::getName() const {
    return nameOfRace(raceId_);
}

int OwnPetCondition::getQuality() const {
    return qualityOfRace(raceId_);
}

Node* OwnPetCondition::getIconNode() {
    return tileOfRace(raceId_);
}

}  // namespace Quillmoor
