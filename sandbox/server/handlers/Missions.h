#pragma once

#include "server/Call.h"

namespace Sandbox {

/// The player's location missions as the map's replies carry them: {"task": [mission, ...], "ids": the mission shop's
/// [goods id, sold] pairs}.
Json::Value missionsOf(Call& call);

}  // namespace Sandbox
