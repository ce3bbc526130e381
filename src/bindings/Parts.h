#pragma once

#include "bindings/Areas.h"

namespace Quillmoor {

/// Binds a member of a screen's `parts()` as an accessor pair: `addPart<&Tile::Parts::icon>(tile, "icon")`.
template <auto part, class Screen>
void addPart(Script::Class<Screen>& screen, const char* name) {
    using Child = decltype((typename Screen::Parts{}.*part).get());
    screen.property(
        name, [](Screen& self) { return (self.parts().*part).get(); },
        [](Screen& self, Child child) { self.parts().*part = child; });
}

}  // namespace Quillmoor
