/*
 * Loads fragment shaders and builds them again when the renderer is recreated. The subscription
 * starts in the constructor, before there is a program, so a rebuild must cope with null.
 */
#include "core/nodes/BasicEffect.h"

#include "core/tables/Resources.h"
#include "engine/io/Files.h"

namespace Quillmoor {
namespace {

/// Ahead of the listeners that draw.
constexpr int kRebuildPriority = -1;

}  // namespace

BasicEffect::BasicEffect()
    : rendererListener_(Events::listen(Events::kRendererRecreated, kRebuildPriority, [this] { rebuild(); })) {}

bool BasicEffect::initGLProgramState(const std::string& file) {
    program_ = Program::create(Files::read(file).value_or(""));
    return program_ != nullptr;
}

void BasicEffect::rebuild() {
    // Building in place keeps the same Program object, so a sprite that was handed its pointer
    // needs no update.
    if (program_) program_->build(program_->fragmentSource());
}

bool GreyEffect::init() {
    return initGLProgramState(findResource(ResourceKind::Shader, "Shaders/greyScale.fsh"));
}

}  // namespace Quillmoor
