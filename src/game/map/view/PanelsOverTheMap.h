#pragma once

namespace Tavin {
class Node;
}

/// What every panel that opens over the map shares. The map steps aside before such a panel is made; when none comes
/// it must come back, or the player is left before the engine's empty view with no way out.
namespace Quillmoor::PanelsOverTheMap {

/// Shows the map again, unless the player has left it meanwhile.
void giveMapBack();

/// Adds the panel to the running scene; without a panel, as when its script failed, gives the map back.
void add(Tavin::Node* panel, int zOrder = 0);

}  // namespace Quillmoor::PanelsOverTheMap
