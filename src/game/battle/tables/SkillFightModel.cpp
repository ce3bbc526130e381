/*
 * Reads a skill's battle numbers from one table row, and makes separate copies whose coefficients
 * can be changed without touching the row that was read.
 */
#include "game/battle/tables/SkillFightModel.h"

namespace Quillmoor {

bool SkillFightModel::initWithJson(const Json::Value& value) {
    const JsonView row{value};
    faction_ = row["faction"].integer();
    angerOrigin_ = row["mpinti"].integer();
    angerIncrease_ = row["mppro"].integer();
    // Falls back to 100, so that a row without this number does not make the skill ready at no
    // anger.
    angerFull_ = row["mpRelease"].integer(100);
    hurtType_ = row["hurttype"].integer();
    a_ = row["aco"].real();
    b_ = row["bco"].real();
    breakTime_ = row["stop"].integer();
    return true;
}

SkillFightModel* SkillFightModel::clone() const {
    SkillFightModel* copy = create();
    copy->set_id(id());
    copy->faction_ = faction_;
    copy->angerOrigin_ = angerOrigin_;
    copy->angerIncrease_ = angerIncrease_;
    copy->angerFull_ = angerFull_;
    copy->hurtType_ = hurtType_;
    copy->a_ = a_;
    copy->b_ = b_;
    return copy;
}

}  // namespace Quillmoor
