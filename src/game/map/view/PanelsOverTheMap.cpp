#include "game/map/view/PanelsOverTheMap.h"

#include "engine/scene/Stage.h"
#include "game/map/MapManager.h"

namespace Quillmoor::PanelsOverTheMap {

void giveMapBack() {
    MapManager* map = MapManager::getInstance();
    if (map->isOnMap()) map->hideTavin();
}

void add(Node* panel) {
    Node* scene = Stage::getInstance()->runningScene();
    if (panel && scene) return scene->addChild(panel);
    giveMapBack();
}

}  // namespace Quillmoor::PanelsOverTheMap
