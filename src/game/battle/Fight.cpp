/*
 * Loads a battle's sides, finds pets by id, takes in stored records and closes the battle. The
 * config must be stored before loadData runs, since it decides where the sides come from. Loading
 * resets both sides before the first snapshot is noted, and finish notes another after the result
 * has taken effect.
 */
#include "game/battle/Fight.h"

#include "core/containers/ObjectVector.h"
#include "engine/io/Files.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/records/FightRecords.h"
#include "game/battle/report/FightReport.h"
#include "game/battle/rules/Faction.h"

namespace Quillmoor {
namespace {

constexpr const char* kTestBattleFile = "Tests/regiment.json";
// Handed to addHp, so the minus sign takes hp away.
constexpr double kDefeatDamage = -1000000;

FightPetRegiment* testSideOf(JsonView records) {
    if (!records.isArray()) return nullptr;
    ObjectVector* pets = ObjectVector::create();
    // Goes by lineup places, not by the array's length.
    for (int index = 0; index < FightPetRegiment::kLineupSize; ++index) {
        pets->push(FightPetModel::createWithJson(records[index]));
    }
    return FightPetRegiment::createWithPets(pets);
}

}  // namespace

bool Fight::init(FightConfigModel* config) {
    config_ = config;
    if (!loadData()) return false;
    // Set on every successful start, to false as well, so one battle's setting does not carry over
    // into the next.
    Faction::setDisabled(config && config->disableFaction());
    return true;
}

bool Fight::loadData() {
    if (!loadSides()) return false;
    actingList_.clear();
    dumpFightState();
    loadTrainerSkills();
    return true;
}

bool Fight::loadSides() {
    const Json::Value testSides =
        config_ ? Json::Value{} : parseJson(Files::read(kTestBattleFile).value_or("")).value_or(Json::Value{});
    FightPetRegiment* attacker = config_ ? config_->attacker() : testSideOf(JsonView{testSides}[0]);
    FightPetRegiment* defender = config_ ? config_->defender() : testSideOf(JsonView{testSides}[1]);
    // Both sides are checked before either is stored, so a failure leaves the former pair in
    // place.
    if (!attacker || !defender) return false;
    attacker_ = attacker;
    defender_ = defender;
    attacker_->reset();
    defender_->reset();
    return true;
}

void Fight::loadRecords(const Json::Value& report) {
    records_.clear();
    for (const JsonView entry : JsonView{report}["records"]) {
        if (FightRecordBase* record = FightRecordBase::createWithJson(entry)) records_.emplace_back(record);
    }
}

// The defender is searched first and wins if both sides hold the same id.
FightPetModel* Fight::petById(const std::string& id) const {
    for (const FightPetRegiment* side : {defender(), attacker()}) {
        if (const auto found = side->petMap().find(id); found != side->petMap().end()) return found->second;
    }
    return nullptr;
}

bool Fight::finish(FightResult result) {
    // Later calls stop here, leaving the first result and the pets' hp as they are.
    if (std::exchange(isFinished_, true)) return false;
    result_ = result;
    // A surrender comes before the rounds have ended, so the loop must be closed here too.
    next_ = FightStep::Kind::Over;
    if (result == FightResult::Lost) {
        for (const auto& [id, pet] : attacker_->petMap()) pet->addHp(kDefeatDamage);
    }
    dumpFightState();
    return true;
}

// Only appends, so loading the data again adds a snapshot after the earlier ones.
void Fight::dumpFightState() {
    snapshots_.append(snapshotOf(*this));
}

}  // namespace Quillmoor
