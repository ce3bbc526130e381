#pragma once

#include "server/Call.h"

namespace Sandbox {

/// The "win" of a fight report.
inline constexpr int kWon = 1;

/// The device's word is taken for the result, as the real server takes it. Every mode pays the same for a win.
/// Answers the report of "fdata"; refuses one that is not whole.
Json::Value settleBattle(Call& call);

}  // namespace Sandbox
