#include "bindings/Areas.h"
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "game/battle/lineups/EmbattleManager.h"

namespace Quillmoor {

void bindLineups(Module& qm) {
    qm.add<EmbattleModel, BasicModel>("EmbattleModel")
        .creatable<EmbattleType, const std::string&>()
        .function("createWithString", &EmbattleModel::createWithString)
        .function("clone", &EmbattleModel::clone)
        .function("embattleTypeToString", &EmbattleModel::embattleTypeToString)
        .method("init", overload<EmbattleType, const std::string&>(&EmbattleModel::init))
        .method("petMap", &EmbattleModel::petMap)
        .method("skills", &EmbattleModel::skills)
        .property("type", &EmbattleModel::type, &EmbattleModel::set_type);

    qm.add<EmbattleManager>("EmbattleManager")
        .singleton()
        .method("isReady", &EmbattleManager::isReady)
        .method("getEmbattleInfo", &EmbattleManager::getEmbattleInfo)
        .method("addEmbattleInfo", &EmbattleManager::addEmbattleInfo)
        .method("EmbattleFinished", &EmbattleManager::EmbattleFinished)
        .method("downloadAll", &EmbattleManager::downloadAll, nullptr)
        .method("uploadEmbattleInfo", &EmbattleManager::uploadEmbattleInfo, nullptr)
        .method("onSkillUpdate", &EmbattleManager::onSkillUpdate);

    qm.add<LineupHelper>("LineupHelper").singleton().method("init", &LineupHelper::init);
}

}  // namespace Quillmoor
