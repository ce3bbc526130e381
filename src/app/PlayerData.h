#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// Hands each manager its share of the data of "user/otherInfo".
void fillOtherInfo(JsonView data);

/// Drops what the managers hold of the player who logs out. What is not cleared, the next login overwrites.
void clearPlayerData();

}  // namespace Quillmoor
