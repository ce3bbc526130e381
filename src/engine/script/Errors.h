#pragma once

#include "engine/script/Stack.h"

namespace Tavin::Script {

/// Logs one "[Error][Script]" line: the message, then the script calls that led here.
void logError(Stack stack, std::string_view message);

}  // namespace Tavin::Script
