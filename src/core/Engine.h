#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Factory.h"
#include "engine/base/JsonView.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Singleton.h"

/// The game speaks the engine's vocabulary without a prefix.
namespace Quillmoor {
using namespace Tavin;
}  // namespace Quillmoor
