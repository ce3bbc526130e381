#pragma once

#include "core/nodes/BasicNode.h"

namespace Quillmoor {

class StoryModel;

/// The battle's background.
class FightSceneSprite : public Creatable<FightSceneSprite, Node> {
public:
    using Node::init;
    /// A missing picture is replaced by the usual one; fails when that is missing too.
    bool init(const std::string& sceneName);
};

/// A node around the script's plot panel.
class FightStorySprite : public BasicNode {
public:
    /// Null for null. The story itself is not handed to the script.
    static FightStorySprite* createWithStory(StoryModel* story);
};

}  // namespace Quillmoor
