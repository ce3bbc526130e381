/*
 * Builds a lineup empty, from another lineup or from the server's record. Each lineup has
 * containers of its own, but the pets and skills in them are shared, so a change to a pet shows in
 * every lineup that has it.
 */
#include "game/battle/lineups/EmbattleModel.h"

#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {

std::string EmbattleModel::embattleTypeToString(EmbattleType type) {
    switch (type) {
        case EmbattleType::Default: return "default";
        case EmbattleType::Nest: return "nest";
        case EmbattleType::Arena: return "arena";
        case EmbattleType::War: return "war";
    }
    return {};
}

EmbattleModel* EmbattleModel::clone(const EmbattleModel* source, EmbattleType type, const std::string& id) {
    EmbattleModel* copy = create(type, id);
    // Without a source the result is an empty lineup of the wanted kind.
    if (!source) return copy;
    for (int position = 0; position < kPositions; ++position)
        copy->petMap_->insert(position, source->petMap_->at(position));
    for (Object* skill : source->skills_->all<Object>()) copy->skills_->push(skill);
    return copy;
}

bool EmbattleModel::init() {
    // The containers are new each time, so initialising again empties the lineup. The other
    // initialisers call this before they fill anything.
    petMap_ = ObjectMap::create();
    skills_ = ObjectVector::create();
    return true;
}

bool EmbattleModel::init(EmbattleType type, const std::string& id) {
    init();
    set_id(id);
    set_name({});
    type_ = embattleTypeToString(type);
    return true;
}

bool EmbattleModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    init();
    const JsonView record{value};
    const PetBagModel* bag = currentPetBag();
    int position = 0;
    for (const JsonView petId : record["pids"]) {
        if (PetModel* pet = bag && !petId.isNull() ? bag->getPetById(petId.text()) : nullptr) {
            petMap_->insert(position, pet);
        }
        // Counts entries without a usable pet too, so that later pets keep their places: a, null,
        // b puts a on 0 and b on 2.
        ++position;
    }
    for (const JsonView skillId : record["masterSkill"]) {
        if (skillId.isNull()) continue;
        // kSkillSlots is not applied here; a longer list is kept whole.
        if (auto* skill = findRow<UserSkillModel>(skillId.integer())) skills_->push(skill);
    }
    // Kept as sent, even when EmbattleType has no such kind.
    type_ = record["type"].text();
    return true;
}

}  // namespace Quillmoor
