#pragma once

namespace Quillmoor {

/// Fills the script module `qm`. The library's start hands it to `LuaManager::setBindings`.
void register_all_quillmoor();

}  // namespace Quillmoor
