/*
 * Scales a tile in place and passes null through untouched.
 */
#include "game/Tiles.h"

#include "engine/scene/Node.h"

namespace Quillmoor {

Node* scaledTile(Node* tile, float scale) {
    if (tile) tile->setScale(scale);
    return tile;
}

}  // namespace Quillmoor
