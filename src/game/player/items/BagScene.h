#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// Making one hands the player's skill books and tools to the bag's script.
class BagScene : public Creatable<BagScene> {
public:
    bool init();
};

}  // namespace Quillmoor
