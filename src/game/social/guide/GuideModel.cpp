/*
 * Turns a row of the guide table into a step, with the hand's place chosen for the shape of the
 * screen.
 */
#include "game/social/guide/GuideModel.h"

#include "core/services/DeviceManager.h"

namespace Quillmoor {
namespace {

constexpr int kOptionalStep = 1;

}  // namespace

bool GuideModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    // A row without a type counts as optional.
    isForced_ = row["type"].integer(kOptionalStep) != kOptionalStep;

    const JsonView position = row[DeviceManager::getInstance()->isNarrowScreen() ? "position2" : "position"];
    // A value of [[50, 80], 2] gives x 50, y 80 and direction 2.
    percentX_ = position[0][0].real();
    percentY_ = position[0][1].real();
    direction_ = position[1].integer();

    pickCondition_ = ConditionList::createWithJson(row["pickcondition"]);
    messages_ = row["des"].texts();
    guideType_ = row["guidetype"].integer();
    return true;
}

}  // namespace Quillmoor
