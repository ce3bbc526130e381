/*
 * Turns a Fight into the JSON that goes to the server, rates a win in stars and rebuilds one side
 * from such JSON. Both sides pass through `listOf`, which calls a describing function for every
 * pet: `outcomeOf` for the final report, `numbersOfPet` for a snapshot. The report takes no
 * snapshot itself but copies those that the fight already holds. The arrays have no keys, so
 * `outcomeOf` and `createRegimentWithReportJson` must agree on every position.
 */
#include "game/battle/report/FightReport.h"

#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "core/utils/Paths.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "game/battle/BuffModel.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/records/JsonArrays.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/skills/SkillModel.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {
namespace {

/// A row for each star, whose second value is the highest percentage of hp that earns it.
constexpr SettingId kStarThresholds{10086};
constexpr int kMostStars = 3;

// Gives [id, race id, hp, [stats]]. The stats follow `kStatFields`, and the reader pairs them by
// index with `kStatKeys`, so those two lists must keep the same order.
Json::Value outcomeOf(const FightPetModel& pet) {
    Json::Value stats;
    for (const PropertyField field : kStatFields) stats.append(pet.getPropertyOfField(field));
    return arrayOf(pet.id(), pet.raceId(), pet.hp(), std::move(stats));
}

Json::Value numbersOfSkill(const SkillModel& skill) {
    Json::Value numbers;
    numbers["id"] = skill.id();
    if (const SkillFightModel* fight = skill.fight()) {
        numbers["config"] =
            arrayOf(fight->a(), fight->b(), fight->angerOrigin(), fight->angerIncrease(), fight->angerFull());
    }
    // Without `buffs()` the key is left out; with it, `arrayOf()` makes the value an array even
    // when the list is empty.
    if (skill.buffs()) {
        Json::Value& buffs = numbers["buffs"] = arrayOf();
        for (const BuffModel* buff : skill.buffList()) buffs.append(arrayOf(buff->id(), buff->a(), buff->b()));
    }
    return numbers;
}

Json::Value numbersOfPet(const FightPetModel& pet) {
    Json::Value numbers;
    numbers["id"] = pet.id();
    Json::Value& property = numbers["property"];
    // The field numbered n lands at index n - 1, up to and including `DamageBonus`. Renumbering
    // the fields moves the values in the snapshot.
    for (int field = 1; PropertyField{field} <= PropertyField::DamageBonus; ++field) {
        property.append(pet.getOriginPropertyOfField(PropertyField{field}));
    }
    Json::Value& skills = numbers["skills"] = arrayOf();
    for (const SkillModel* skill : pet.skills()) skills.append(numbersOfSkill(*skill));
    return numbers;
}

Json::Value numbersOfTrainerSkill(const UserSkillModel& skill) {
    Json::Value numbers;
    numbers["id"] = skill.id();
    numbers["cd"] = skill.coolDownRound();
    if (const SkillFightModel* fight = skill.fight()) {
        numbers["a"] = fight->a();
        numbers["b"] = fight->b();
    }
    return numbers;
}

// Starts from `arrayOf()` so that a side without pets becomes an empty array and not null.
Json::Value listOf(const FightPetRegiment* side, Json::Value (*describe)(const FightPetModel&)) {
    Json::Value pets = arrayOf();
    for (const auto& [id, pet] : side->petMap()) pets.append(describe(*pet));
    return pets;
}

}  // namespace

Json::Value generateFightReport(const Fight& fight) {
    Json::Value report;
    report["win"] = static_cast<int>(fight.result());
    report["petlist"] = arrayOf(listOf(fight.attacker(), outcomeOf), listOf(fight.defender(), outcomeOf));
    report["friend_id"] = fight.config() ? fight.config()->friendId() : "";
    report["star"] = starsOf(fight);
    report["stateSnapshots"] = fight.snapshots();
    return report;
}

int starsOf(const Fight& fight) {
    if (fight.result() != FightResult::Won || !SettingModel::find(kStarThresholds)) return 0;
    int maximum = 0;
    int left = 0;
    for (const auto& [id, pet] : fight.attacker()->petMap()) {
        // The sum is cut to an int after each pet, so fractions are not carried over: two pets
        // with 10.6 hp would give 20, not 21.
        maximum = truncated(maximum + pet->originHp());
        left = truncated(left + pet->bareHp());
    }
    // A side without pets, or with no original hp, would divide by zero below.
    if (maximum == 0) return 0;

    // 64 bits, because an int overflows at `left * 100` once more than about 21 million hp are
    // left. The division rounds down: 2 of 3 hp is 66 percent.
    const std::int64_t percent = std::int64_t{left} * 100 / maximum;
    const JsonView thresholds = SettingModel::paramsOf(kStarThresholds);
    // The first row that reaches the percentage wins, so the rows must rise. With second values of
    // 30, 70 and 100, 45 percent fails the first row and earns 2 stars. A percentage above the
    // last row earns 0.
    for (int stars = 1; stars <= kMostStars; ++stars) {
        if (thresholds[stars - 1][1].integer() >= percent) return stars;
    }
    return 0;
}

Json::Value snapshotOf(const Fight& fight) {
    Json::Value snapshot;
    snapshot["pets"]["attack"] = listOf(fight.attacker(), numbersOfPet);
    snapshot["pets"]["defend"] = listOf(fight.defender(), numbersOfPet);
    Json::Value& trainer = snapshot["user"] = arrayOf();
    // Trainer skills are taken from the attacker alone.
    for (const UserSkillModel* skill : fight.attacker()->userSkills()->all<UserSkillModel>()) {
        trainer.append(numbersOfTrainerSkill(*skill));
    }
    return snapshot;
}

std::string exportReport(const Fight& fight) {
    std::string path =
        Utils::Path::fileIn(DataManager::getInstance()->cachePath(), formatText("fight_%lld.json", Clock::now()));
    if (!Files::write(path, styledJson(generateFightReport(fight)))) {
        logLine("[Error][FightScene::exportReport] Open %s failed", path);
        return {};
    }
    logLine("[Info][FightScene::exportReport] Export fight records to \n%s", path);
    return path;
}

FightPetRegiment* createRegimentWithReportJson(const Json::Value& petlist) {
    if (!petlist.isArray()) return nullptr;
    ObjectVector* pets = ObjectVector::create();
    for (const JsonView outcome : JsonView{petlist}) {
        Json::Value record;
        record["id"] = outcome[0].json();
        record["pid"] = outcome[1].json();
        int index = 0;
        // Element 3 holds the stats in the order of `outcomeOf`. The hp at index 2 is not read, so
        // it does not reach the new pet.
        for (const char* key : kStatKeys) record[key] = outcome[3][index++].json();
        pets->push(FightPetModel::createWithJson(record));
    }
    return FightPetRegiment::createWithPets(pets);
}

}  // namespace Quillmoor
