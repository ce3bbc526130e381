/*
 * Fills a targeting rule from a JSON array, in which the place of an entry gives its meaning.
 */
#include "game/battle/tables/SkillTargetModel.h"

namespace Quillmoor {

bool SkillTargetModel::initWithJson(const Json::Value& value) {
    const JsonView rule{value};
    type_ = rule[0].integer();
    regiment_ = rule[1].integer();
    probabilities_ = rule[2].integers();
    return true;
}

}  // namespace Quillmoor
