#pragma once

#include "server/Call.h"

namespace Sandbox {

// What the map is told of the player's nests, the dojos and the market, by these requests and by a full scan.

/// The player's nests as the client reads them.
Json::Value nestsOf(Player& player);
/// The dojos of every province, their owners' pictures as addresses.
Json::Value dojosOf(Call& call);
/// A fresh offer of the player's market, with its times as durations from now, kept as the market's offer.
/// Refuses before the refresh time, and for a player with no market.
Json::Value renewMarket(Call& call);
/// The offer kept, with its times from now; null when there is none or it has closed.
Json::Value marketOf(Call& call);

}  // namespace Sandbox
