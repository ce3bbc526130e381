/*
 * Fills a pet from a server record and answers questions about its skills. updateWithJson finds
 * the species first, then reads the numbers, on which the nature and the advance row depend, and
 * joins them with rows from the tables. Skills are copies of table rows, kept in a map under their
 * slot index. Most lookups go through findSkill, which walks a list sorted by that index, so the
 * lowest slot wins.
 */
#include "game/pets/PetModel.h"

#include "core/containers/ObjectMap.h"
#include "core/tables/DataManager.h"
#include "game/map/tables/AppearModel.h"
#include "game/pets/PetTrainStatModel.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetAdvanceModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/skills/PassiveSkillModel.h"

namespace Quillmoor {

bool PetModel::updateWithJson(const Json::Value& value) {
    const JsonView record{value};
    std::string raceId = record["pid"].text();
    // Looked up before any member is written; that is what leaves the pet intact when the species
    // is missing.
    RaceModel* race = findRow<RaceModel>(raceId);
    if (!race) {
        if (!raceId.empty()) logLine("[Error][PetModel::updateWithJson] 种族ID不存在：%s", raceId);
        return false;
    }
    set_id(record["id"].text());
    raceId_ = std::move(raceId);
    race_ = race;

    readNumbers(record);
    readStats(record);
    readSkills(record["skill"]);
    // A faction of 0 in the record means the species' own faction applies.
    setFaction(record["faction"].integer() != 0 ? record["faction"].integer() : race->faction());
    appearModel_ = record.has("appearid") ? findRow<AppearModel>(record["appearid"].integer()) : nullptr;
    // Needs stair_ and race_, so it cannot move above readNumbers or the assignment of the
    // species.
    takeAdvanceRow();
    readTraining(record["train"]);
    petAttributeModels_ = race->getPetAttributeModels();
    readMonster(record);
    return true;
}

void PetModel::copyRecordOf(const PetModel& pet) {
    // Pointers are copied, not what they point to: a change inside the stat blocks or the skill
    // map shows in both pets, and the skills still name their earlier owner. The appearance, the
    // advance row, the temporary position and the new, guard and work flags are left as they were.
    set_id(pet.id());
    raceId_ = pet.raceId_;
    race_ = pet.race_;
    baseProperty_ = pet.baseProperty_;
    property_ = pet.property_;
    skillMap_ = pet.skillMap_;
    characterModel_ = pet.characterModel_;
    factionModel_ = pet.factionModel_;
    train_ = pet.train_;
    petAttributeModels_ = pet.petAttributeModels_;
    monsterBuffs_ = pet.monsterBuffs_;
    level_ = pet.level_;
    stair_ = pet.stair_;
    exp_ = pet.exp_;
    maxExp_ = pet.maxExp_;
    // Asks the virtual getter, so a source that overrides it passes on the position it reports
    // rather than its stored field.
    position_ = pet.position();
    gender_ = pet.gender_;
    character_ = pet.character_;
    faction_ = pet.faction_;
    currentHp_ = pet.currentHp_;
    isMonster_ = pet.isMonster_;
}

void PetModel::readNumbers(JsonView record) {
    level_ = record["level"].integer();
    exp_ = record["exp"].integer();
    maxExp_ = record["maxExp"].integer();
    stair_ = record["stair"].integer();
    position_ = record["up"].integer();
    gender_ = record["sex"].integer();
    character_ = record["character"].integer();
    // A record without this number yields kFullHp, -1, which stays distinct from a pet at 0.
    currentHp_ = record["currentHp"].integer(kFullHp);
    isMineGuard_ = record["ismineguard"].boolean();
    isArenaGuard_ = record["isarenaguard"].boolean();
    isAtWork_ = record["iswork"].boolean();
    isNew_ = false;
    tmpPosition_ = 0;
}

void PetModel::readStats(JsonView record) {
    characterModel_ = findRow<CharacterModel>(character_);
    // New blocks take the place of the old ones, so a stat pointer fetched before a re-read keeps
    // the old numbers.
    property_ = PropertyModel::createWithJson(record);
    property_->initExtraPropertiesWithJson(record["extra"]);
    baseProperty_ = PropertyModel::createWithJson(record["base"]);
}

// The map is refilled and not replaced, since previews and scripts share it.
void PetModel::readSkills(JsonView skillsById) {
    // A skill that someone still retains outlives the clear below, so it is detached from this pet
    // first, while the map still lists it.
    for (SkillModel* skill : skills()) skill->set_owner(nullptr);
    if (!skillMap_) skillMap_ = ObjectMap::create();
    skillMap_->clear();

    for (const auto& [id, state] : skillsById.members()) {
        const SkillModel* row = SkillModel::find(id);
        if (row) learn(*skillMap_, *row, state["exp"].integer(), state["index"].integer());
    }
}

void PetModel::learn(ObjectMap& skills, const SkillModel& row, int exp, int index) {
    // The table row is shared by all pets that know the skill; experience, slot and owner
    // therefore go onto a copy.
    SkillModel* skill = row.clone();
    skill->set_exp(exp);
    skill->set_index(index);
    skill->set_owner(this);
    skills.insert(index, skill);
}

void PetModel::readTraining(JsonView training) {
    train_.clear();
    for (const JsonView stat : training) train_.emplace_back(PetTrainStatModel::createWithJson(stat));
}

void PetModel::readMonster(JsonView record) {
    // The present value serves as the default, so a record that omits the flag does not change it.
    isMonster_ = record["isMonster"].integer(isMonster_ ? 1 : 0) != 0;
    for (const JsonView buff : record["buffs"]) monsterBuffs_.push_back(buff.decimal());
}

void PetModel::setFaction(int faction) {
    faction_ = faction;
    factionModel_ = findRow<FactionModel>(faction);
}

PetAdvanceModel* PetModel::findAdvanceRow() const {
    // At stair 6 the step to 7 is looked up; at 7 the answer is null without a lookup.
    return stair_ < kMaxStair ? PetAdvanceModel::findStepFrom(stair_, race_->quality()) : nullptr;
}

void PetModel::takeAdvanceRow() {
    const PetAdvanceModel* row = findAdvanceRow();
    // The cost is tied to this pet below, which must not be written into the shared row.
    petAdvanceModel_ = row ? row->clone() : nullptr;
    ConditionList* petCost = row ? petAdvanceModel_->conditionPetCost() : nullptr;
    if (petCost) petCost->setParam(ConditionType::Pet, "pet", this);
}

RetainedVector<SkillModel> PetModel::skills() const {
    RetainedVector<SkillModel> skills;
    if (!skillMap_) return skills;
    for (const auto& [slot, object] : *skillMap_) {
        if (auto* skill = dynamic_cast<SkillModel*>(object.get())) skills.emplace_back(skill);
    }
    // Sorted by the skills' own index, so the result does not depend on how the map iterates.
    std::ranges::sort(skills, {}, [](const SkillModel* skill) { return skill->index(); });
    return skills;
}

SkillModel* PetModel::findSkill(const std::function<bool(SkillModel&)>& matches) const {
    for (SkillModel* skill : skills()) {
        if (matches(*skill)) return skill;
    }
    return nullptr;
}

SkillModel* PetModel::getSkillByIndex(int index) const {
    // Goes straight to the map, which works because learn stores each skill under its index.
    return skillMap_ ? skillMap_->objectAt<SkillModel>(index) : nullptr;
}

SkillModel* PetModel::getSkillById(const std::string& id) const {
    return findSkill([&id](const SkillModel& skill) { return skill.id() == id; });
}

SkillModel* PetModel::getFirstSkill() const {
    // Accepts whatever comes first: with slots 1 and 2 empty, that is the skill in slot 3.
    return findSkill([](const SkillModel&) { return true; });
}

bool PetModel::hasSkillPid(const std::string& pid) const {
    return findSkill([&pid](const SkillModel& skill) { return skill.pid() == pid; }) != nullptr;
}

bool PetModel::hasSameSkill(const std::string& pid) const {
    const auto isSamePassive = [&pid](SkillModel& skill) {
        auto* passive = dynamic_cast<PassiveSkillModel*>(&skill);
        return passive && passive->isSameSkill(pid);
    };
    return findSkill(isSamePassive) != nullptr;
}

bool PetModel::containsSkill(const std::string& name) const {
    return findSkill([&name](const SkillModel& skill) { return skill.name() == name; }) != nullptr;
}

}  // namespace Quillmoor
