/*
 * Holds once the guide step at index 2 of its array is finished, asking `GuideManager` anew at
 * each check.
 */
#include "game/social/guide/GuideCondition.h"

#include "game/social/guide/GuideManager.h"

namespace Quillmoor {

bool GuideCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 3, "GuideCondition format error. %s")) return false;
    guideId_ = JsonView{value}[2].decimal();
    return true;
}

bool GuideCondition::check() {
    return GuideManager::getInstance()->isGuideFinished(guideId_);
}

}  // namespace Quillmoor
