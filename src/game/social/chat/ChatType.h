/*
 * Names the chat that a message belongs to, or none yet.
 */
#pragma once

namespace Quillmoor {

enum class ChatType { None = 0, World = 1, Private = 2 };

}  // namespace Quillmoor
