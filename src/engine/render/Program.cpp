/*
 * Keeps the source before `accepts` sees the program; without a device, a non-empty source passes
 * without being compiled.
 */
#include "engine/render/Program.h"

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"

namespace Tavin {

bool Program::build(std::string fragmentSource) {
    fragmentSource_ = std::move(fragmentSource);
    Device* device = Renderer::getInstance()->device();
    return !fragmentSource_.empty() && (!device || device->accepts(*this));
}

}  // namespace Tavin
