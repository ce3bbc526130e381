/*
 * Builds two nodes for the battle screen: one takes its size from a background picture, the other
 * wraps a panel that Lua loads.
 */
#include "screens/battle/sprites/FightSceneSprite.h"

#include "core/script/LuaManager.h"
#include "core/tables/Resources.h"
#include "engine/scene/Sprite.h"

namespace Quillmoor {

bool FightSceneSprite::init(const std::string& sceneName) {
    std::string path = findResource(ResourceKind::BattleBackground, sceneName);
    if (path.empty()) path = findResource(ResourceKind::BattleBackground, "baokanting.jpg");
    Sprite* picture = Sprite::create(path);
    if (!picture) return false;
    // Anchored at its corner, the picture covers exactly the content size that is copied from it
    // below.
    picture->setAnchorPoint({0, 0});
    addChild(picture);
    setContentSize(picture->getContentSize());
    return true;
}

FightStorySprite* FightStorySprite::createWithStory(StoryModel* story) {
    if (!story) return nullptr;
    auto* node = make<FightStorySprite>();
    node->addChild(LuaManager::getInstance()->loadNodeFromFile("gui.ui.guide.GuidePlotInfo"));
    return node;
}

}  // namespace Quillmoor
