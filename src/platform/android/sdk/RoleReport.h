#pragma once

namespace Quillmoor {

/// Why a login SDK is told about the player's role.
enum class RoleReport { Created, LoggedIn, LoggedOut };

}  // namespace Quillmoor
