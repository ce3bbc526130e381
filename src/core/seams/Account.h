#pragma once

#include <optional>
#include <string>

#include "core/seams/Seam.h"

namespace Quillmoor {

/// What the lower floors know of the signed-in player.
class Account : public Seam<Account> {
public:
    /// The id that the login service gave; empty before a login.
    virtual std::string userId() const { return {}; }

    /// Nothing until a player's record has been loaded.
    virtual std::optional<std::string> playerId() const { return std::nullopt; }
    virtual std::optional<int> playerLevel() const { return std::nullopt; }

    /// The token is no longer good: the next start has to log in first.
    virtual void requireLogin() {}
};

}  // namespace Quillmoor
