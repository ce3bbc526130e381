#pragma once

#include "core/Engine.h"
#include "engine/script/Module.h"

namespace Quillmoor {

using Script::Module;
using Script::overload;

// The areas of the module `qm`, one a file. Bindings.cpp calls each.
void bindScriptBridge(Module& qm);

}  // namespace Quillmoor
