#pragma once

#include "engine/java/Java.h"

/// The two ways to the app's `TavinActivity`. Any thread may take either.
namespace Tavin::Java {

/// Keeps the activity for the rest of the run. Only the first one counts.
void keepActivity(Ref handedOver);

/// The activity that handed itself over; null until it has.
Ref activity();

/// The activity that the class's own `getActivity()` answers, which needs no hand-over.
Ref staticActivity();

}  // namespace Tavin::Java
