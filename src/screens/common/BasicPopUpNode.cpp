/*
 * Puts a black layer, 140 of 255 opaque, behind the pop-up's content.
 */
#include "screens/common/BasicPopUpNode.h"

#include "engine/scene/ColorLayer.h"

namespace Quillmoor {

bool BasicPopUpNode::init() {
    addChild(ColorLayer::create(Color{0, 0, 0, 140}));
    return true;
}

}  // namespace Quillmoor
