/*
 * Fills one script module by running four area binders in turn.
 */
#include "engine/script/bindings/EngineBindings.h"

namespace Tavin::Script {

void bindEngine(Module& tv) {
    bindScene(tv);
    bindMotion(tv);
    bindWidgets(tv);
    bindDrawing(tv);
}

}  // namespace Tavin::Script
