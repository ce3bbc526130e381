#pragma once

#include "server/Server.h"

namespace Sandbox {

inline constexpr std::string_view kControlFolder = "/control/";

/// Works the server for another process; README.md lists the verbs.
Reply control(Server& server, const std::string& verb, std::string_view body);

}  // namespace Sandbox
