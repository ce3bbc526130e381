/*
 * Registers the guide manager, its step records and the classes for spoken dialogue lines.
 * bindGuide is the entry point and calls two file-local helpers, one for steps and conditions and
 * one for lines, before adding two records of its own. Among the line classes, a base is
 * registered ahead of the classes that derive from it, so the order of the chains follows the
 * inheritance.
 */
#include "bindings/Tables.h"
#include "game/social/guide/GuideCondition.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "game/social/guide/Stories.h"

namespace Quillmoor {
namespace {

void bindSteps(Module& qm) {
    // messageKey and postMessage go through function, so they are called on the class itself; the
    // remaining entries need the shared instance that singleton provides.
    qm.add<GuideManager>("GuideManager")
        .singleton()
        .function("messageKey", &GuideManager::messageKey)
        .function("postMessage", &GuideManager::postMessage)
        .method("addGuide", &GuideManager::addGuide)
        .method("isAvailable", &GuideManager::isAvailable)
        .method("isGuideFinished", &GuideManager::isGuideFinished)
        .method("finishGuide", &GuideManager::finishGuide)
        .method("clear", &GuideManager::clear);

    addRecord<GuideModel>(qm, "GuideModel")
        .method("isForced", &GuideModel::isForced)
        .method("direction", &GuideModel::direction)
        .method("percentX", &GuideModel::percentX)
        .method("percentY", &GuideModel::percentY)
        .method("pickCondition", &GuideModel::pickCondition)
        .method("messages", &GuideModel::messages)
        .method("guideType", &GuideModel::guideType);
    addTableGetter<GuideModel>(qm, "getGuideModel");

    addRecord<GuideCondition, BasicCondition>(qm, "GuideCondition").method("guideId", &GuideCondition::guideId);
}

void bindLines(Module& qm) {
    // Acts as the common base of the line classes and has no table getter of its own. Members such
    // as dialog and isLeft are listed once here and reach BattleGuideModel and MissionStoryModel
    // through their base argument.
    qm.add<SpokenLine, BasicModel>("SpokenLine")
        .method("role", &SpokenLine::role)
        .method("expression", &SpokenLine::expression)
        .method("position", &SpokenLine::position)
        .method("isLeft", &SpokenLine::isLeft)
        .method("dialog", &SpokenLine::dialog)
        .method("roleModel", &SpokenLine::roleModel)
        .method("expressionImage", &SpokenLine::expressionImage);

    addRecord<BattleGuideModel, SpokenLine>(qm, "BattleGuideModel")
        .method("type", &BattleGuideModel::type)
        .method("scene", &BattleGuideModel::scene);
    addTableGetter<BattleGuideModel>(qm, "getBattleGuideModel");

    // The base is BattleGuideModel and not MissionStoryModel, so pid has to be registered here as
    // well as there.
    addRecord<StoryModel, BattleGuideModel>(qm, "StoryModel")
        .function("getModelsByPid", &StoryModel::getModelsByPid)
        .method("pid", &StoryModel::pid);
    addTableGetter<StoryModel>(qm, "getStoryModel");

    addRecord<MissionStoryModel, SpokenLine>(qm, "MissionStoryModel")
        .function("getModelsByPid", &MissionStoryModel::getModelsByPid)
        .method("pid", &MissionStoryModel::pid);
    addTableGetter<MissionStoryModel>(qm, "getMissionStoryModel");

    // pid is not repeated because it comes from MissionStoryModel. getModelsByPid is registered
    // again so that a call on this class uses GuideStoryModel::getModelsByPid and not the base's
    // entry.
    addRecord<GuideStoryModel, MissionStoryModel>(qm, "GuideStoryModel")
        .function("getModelsByPid", &GuideStoryModel::getModelsByPid);
    addTableGetter<GuideStoryModel>(qm, "getGuideStoryModel");
}

}  // namespace

void bindGuide(Module& qm) {
    bindSteps(qm);
    bindLines(qm);

    addRecord<StoryRoleModel>(qm, "StoryRoleModel")
        .method("imageName", &StoryRoleModel::imageName)
        .method("image", &StoryRoleModel::image)
        .method("position", &StoryRoleModel::position);

    addRecord<ShuoMingModel>(qm, "ShuoMingModel")
        .method("title", &ShuoMingModel::title)
        .method("inform", &ShuoMingModel::inform);
    addTableGetter<ShuoMingModel>(qm, "getShuoMingModel");
}

}  // namespace Quillmoor
