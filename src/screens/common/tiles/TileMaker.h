#pragma once

#include "game/Tiles.h"

namespace Quillmoor {

/// Makes the real tiles.
Tiles& tileMaker();

}  // namespace Quillmoor
