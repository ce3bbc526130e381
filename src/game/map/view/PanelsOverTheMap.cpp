/*
 * Puts a panel into the running scene, or shows the map again when there is no panel or no scene
 * to take it.
 */
#include "game/map/view/PanelsOverTheMap.h"

#include "engine/scene/Stage.h"
#include "game/map/MapManager.h"

namespace Quillmoor::PanelsOverTheMap {

void giveMapBack() {
    MapManager* map = MapManager::getInstance();
    if (map->isOnMap()) map->hideTavin();
}

void add(Node* panel, int zOrder) {
    Node* scene = Stage::getInstance()->runningScene();
    if (panel && scene) return scene->addChild(panel, zOrder);
    giveMapBack();
}

}  // namespace Quillmoor::PanelsOverTheMap
