#pragma once

namespace Tavin::Script {

class Module;

/// Fills the module `tv`.
void bindEngine(Module& tv);

// Its areas, one a file.
void bindScene(Module& tv);
void bindMotion(Module& tv);
void bindWidgets(Module& tv);
void bindDrawing(Module& tv);

}  // namespace Tavin::Script
