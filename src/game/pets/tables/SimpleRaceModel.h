#pragma once

#include "game/pets/tables/RaceLook.h"

namespace Quillmoor {

/// A species for display only: reading its table loads no skills and no conditions.
class SimpleRaceModel : public Record<SimpleRaceModel, RaceLook> {};

}  // namespace Quillmoor
