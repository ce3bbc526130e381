#pragma once

#include "core/notifications/ObserverManager.h"
#include "engine/widgets/Widget.h"

namespace Quillmoor {

/// The root of a script's screen. The subscriptions that a script binds to it end with it.
class LuaBasicNode : public Creatable<LuaBasicNode, Widget>, public ObserverListener {};

}  // namespace Quillmoor
