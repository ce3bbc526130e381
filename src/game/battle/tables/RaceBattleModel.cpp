/*
 * Reads one row of the faction table: attacking faction, defending faction and the factor,
 * narrowed to single precision.
 */
#include "game/battle/tables/RaceBattleModel.h"

namespace Quillmoor {

bool RaceBattleModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    skillpro_ = row["skillpro"].integer();
    petpro_ = row["petpro"].integer();
    hurtpro_ = static_cast<float>(row["hurtpro"].real());
    return true;
}

}  // namespace Quillmoor
