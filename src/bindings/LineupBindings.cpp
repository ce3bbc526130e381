/*
 * Registers the lineup model, its manager and helper, the editing panels and the scene that hosts
 * them. The model holds one lineup, while the manager is a shared instance through which lineups
 * are fetched, added, downloaded and uploaded. The panels form a chain of inheritance that is
 * registered from the base downwards, so the special modes list only what differs. The scene
 * stands outside that chain and leads to its panel through panelFramework.
 */
#include "bindings/Areas.h"
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "screens/lineup/EmbattleModes.h"
#include "screens/lineup/EmbattleScene.h"

namespace Quillmoor {

void bindLineups(Module& qm) {
    // The parameter list appears twice, in creatable and in overload, and both must follow any
    // change to init. createWithJson, createWithString and clone go through function, so they are
    // called on the class and not on an existing lineup.
    qm.add<EmbattleModel, BasicModel>("EmbattleModel")
        .creatable<EmbattleType, const std::string&>()
        .function("createWithJson", &EmbattleModel::createWithJson)
        .function("createWithString", &EmbattleModel::createWithString)
        .function("clone", &EmbattleModel::clone)
        .function("embattleTypeToString", &EmbattleModel::embattleTypeToString)
        .method("init", overload<EmbattleType, const std::string&>(&EmbattleModel::init))
        .method("petMap", &EmbattleModel::petMap)
        .method("skills", &EmbattleModel::skills)
        .property("type", &EmbattleModel::type, &EmbattleModel::set_type);

    qm.add<EmbattleManager>("EmbattleManager")
        .singleton()
        .method("updateEmbattleInfo", &EmbattleManager::updateEmbattleInfo)
        .method("isReady", &EmbattleManager::isReady)
        .method("getEmbattleInfo", &EmbattleManager::getEmbattleInfo)
        .method("addEmbattleInfo", &EmbattleManager::addEmbattleInfo)
        .method("EmbattleFinished", &EmbattleManager::EmbattleFinished)
        .method("downloadAll", &EmbattleManager::downloadAll, nullptr)
        .method("uploadEmbattleInfo", &EmbattleManager::uploadEmbattleInfo, nullptr)
        .method("onSkillUpdate", &EmbattleManager::onSkillUpdate);

    qm.add<LineupHelper>("LineupHelper").singleton().method("init", &LineupHelper::init);

    // Shared base of the lineup modes. It is registered with neither creatable nor a create
    // function, so callers obtain a concrete mode instead. The properties here, such as
    // embattleType and petList, are reachable on the derived modes as well.
    qm.add<EmbattleFrameworkPanel, UINode>("EmbattleFrameworkPanel")
        .method("saveEmbattleResult", &EmbattleFrameworkPanel::saveEmbattleResult)
        .method("embattleFinished", &EmbattleFrameworkPanel::embattleFinished)
        .method("setButtonStyle", &EmbattleFrameworkPanel::setButtonStyle)
        .method("disableFriendHelpFunc", &EmbattleFrameworkPanel::disableFriendHelpFunc)
        .method("getPets", &EmbattleFrameworkPanel::getPets)
        .method("updateFightingPower", &EmbattleFrameworkPanel::updateFightingPower)
        .method("updateSkillPanels", &EmbattleFrameworkPanel::updateSkillPanels)
        .method("helpFriends", &EmbattleFrameworkPanel::helpFriends)
        .method("loadPetCurrentNum", &EmbattleFrameworkPanel::loadPetCurrentNum)
        .method("loadPetNum", &EmbattleFrameworkPanel::loadPetNum)
        .property("embattleType", &EmbattleFrameworkPanel::embattleType, &EmbattleFrameworkPanel::set_embattleType)
        .property("embattleInfo", &EmbattleFrameworkPanel::embattleInfo, &EmbattleFrameworkPanel::set_embattleInfo)
        .property("petList", &EmbattleFrameworkPanel::petList, &EmbattleFrameworkPanel::set_petList)
        .property("fightingSkills", &EmbattleFrameworkPanel::fightingSkills,
                  &EmbattleFrameworkPanel::set_fightingSkills)
        .property("fromPlaceType", &EmbattleFrameworkPanel::fromPlaceType, &EmbattleFrameworkPanel::set_fromPlaceType)
        .property("extraParams", &EmbattleFrameworkPanel::extraParams, &EmbattleFrameworkPanel::set_extraParams);

    // create is registered afresh on this class and on the three modes below. Relying on the
    // base's entry would run NormalEmbattle::create even when an arena or nest panel was wanted.
    qm.add<NormalEmbattle, EmbattleFrameworkPanel>("NormalEmbattle").function("create", &NormalEmbattle::create);
    qm.add<ArenaEmbattle, NormalEmbattle>("ArenaEmbattle").function("create", &ArenaEmbattle::create);
    qm.add<NestEmbattle, NormalEmbattle>("NestEmbattle").function("create", &NestEmbattle::create);
    // deadPetIDs exists on this mode alone, so code that handles panels generally cannot count on
    // it.
    qm.add<TrailEmbattle, NormalEmbattle>("TrailEmbattle")
        .function("create", &TrailEmbattle::create)
        .method("deadPetIDs", &TrailEmbattle::deadPetIDs);

    // Creation takes no arguments, while both init overloads need an EmbattleType; the second also
    // takes a vector of strings. Its type is written by value because overload has to match the
    // declared parameters exactly. The scene is not a framework panel, so saveEmbattleResult,
    // setButtonStyle, disableFriendHelpFunc and getPets need entries of their own here. Where the
    // panel has a fromPlaceType property, the scene offers only the method setFromPlaceType.
    qm.add<EmbattleScene, BasicNode>("EmbattleScene")
        .creatable()
        .method("init", overload<EmbattleType>(&EmbattleScene::init))
        .method("init", overload<EmbattleType, std::vector<std::string>>(&EmbattleScene::init))
        .property("panelFramework", &EmbattleScene::panelFramework, &EmbattleScene::set_panelFramework)
        .method("fightCallback", &EmbattleScene::fightCallback)
        .method("setFightCallback", &EmbattleScene::setFightCallback)
        .method("saveEmbattleResult", &EmbattleScene::saveEmbattleResult)
        .method("disableFriendHelpFunc", &EmbattleScene::disableFriendHelpFunc)
        .method("setButtonStyle", &EmbattleScene::setButtonStyle)
        .method("setFromPlaceType", &EmbattleScene::setFromPlaceType)
        .method("getEmbattleInfo", &EmbattleScene::getEmbattleInfo)
        .method("getPets", &EmbattleScene::getPets)
        .method("getFriends", &EmbattleScene::getFriends);
}

}  // namespace Quillmoor
