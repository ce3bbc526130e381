#pragma once

#include "engine/java/Activity.h"

namespace Quillmoor::Utils::Loading {

/// Moves the progress bar of the Java side's loading overlay.
inline void updateLoadingProgress(int percent) {
    Tavin::Java::activity().call("setLoadingProgress", "(I)V", percent);
}

}  // namespace Quillmoor::Utils::Loading
