/*
 * Turns a tree of nodes into a `DrawList` and hands it to the `Device`. `collect` resets the list
 * and visits the root; nodes call back `submit`, which drops quads that cannot show and lets
 * `append` join the rest into runs, while `ClipScope` changes the clip in force. The runs are
 * sorted before the device gets them. Drawing on the screen and on a texture share `list_`, so
 * neither may start while a visit is filling it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Events.h"
#include "engine/render/Device.h"

namespace Tavin {
namespace {

constexpr int kOpaque = 255;

template <class T>
int countOf(const std::vector<T>& items) {
    return static_cast<int>(items.size());
}

Color premultiplied(Color color) {
    const auto scale = [color](int channel) { return static_cast<std::uint8_t>(channel * color.a / kOpaque); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

/// Whether a quad of no opacity leaves the picture as it is.
bool fadesAway(const Material& material) {
    // At alpha 0 the premultiplied source is zero, and both factors then keep the destination
    // whole: 1, or 1 - 0. A program may give colour regardless of the tint, so its quads are not
    // skipped.
    const BlendFactor kept = material.blend.destination;
    return !material.program && (kept == BlendFactor::One || kept == BlendFactor::OneMinusSourceAlpha);
}

DrawList::Vertices verticesOf(const Quad& quad, const DrawState& state) {
    const Color color = premultiplied(state.color);
    const auto corner = [&](float x, float y, float across, float down) {
        return DrawList::Vertex{transformPoint(state.transform, {x, y}), {across, down}, color};
    };
    const Rect& area = quad.area;
    const auto upperLeft = corner(area.left(), area.top(), quad.upperLeft.x, quad.upperLeft.y);
    const auto upperRight = corner(area.right(), area.top(), quad.lowerRight.x, quad.upperLeft.y);
    const auto lowerLeft = corner(area.left(), area.bottom(), quad.upperLeft.x, quad.lowerRight.y);
    const auto lowerRight = corner(area.right(), area.bottom(), quad.lowerRight.x, quad.lowerRight.y);
    return {upperLeft, lowerLeft, upperRight, upperRight, lowerLeft, lowerRight};
}

/// Empty when they do not overlap, or when `other` is not made of numbers.
Rect overlapOf(const Rect& bounds, const Rect& other) {
    // `other` comes first because `std::max` and `std::min` answer their first argument when a
    // comparison with NaN fails. The NaN then fails the tests below, and the result is empty.
    const Vec2 from{std::max(other.left(), bounds.left()), std::max(other.bottom(), bounds.bottom())};
    const Vec2 to{std::min(other.right(), bounds.right()), std::min(other.top(), bounds.top())};
    return to.x > from.x && to.y > from.y ? Rect{from, {to.x - from.x, to.y - from.y}} : Rect{};
}

bool isUpright(const Transform& transform) {
    return transform[0].y == 0 && transform[1].x == 0;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::attachContext() {
    // The old device goes before the new one is made. The ids given out start at 1 and rise, so a
    // texture's initial id of 0 matches no context.
    detachContext();
    device_ = std::make_unique<Device>(++contextCount_);
    if (contextCount_ > 1) Events::announce(Events::kRendererRecreated);
}

void Renderer::detachContext() {
    device_.reset();
}

int Renderer::drawCallCount() const {
    return device_ ? device_->drawCallCount() : 0;
}

void Renderer::drawScreen(Node* scene, Size area, const Rect& viewport) {
    if (!device_) return;
    collect(scene, area);
    device_->drawOnScreen(list_, viewport);
}

Image Renderer::drawOnTexture(Node& node, Texture& texture) {
    if (!device_) return {};
    collect(&node, texture.size());
    return device_->drawOnTexture(list_, texture);
}

void Renderer::collect(Node* root, Size area) {
    list_.area = area;
    list_.quads.clear();
    list_.runs.clear();
    list_.stencils.clear();
    list_.stencilRuns.clear();
    list_.clips.assign(1, {.bounds = {{0, 0}, area}});
    clip_ = 0;
    if (root) root->visit(*this, {});
    sortByGlobalZOrder();
}

void Renderer::sortByGlobalZOrder() {
    // Not `stable_sort`, which allocates.
    const auto order = [](const DrawList::Run& run) { return std::pair{run.globalZOrder, run.first}; };
    // `first` differs between runs and breaks ties, so equal orders keep the order of submission.
    if (!std::ranges::is_sorted(list_.runs, {}, order)) std::ranges::sort(list_.runs, {}, order);
}

void Renderer::submit(const Quad& quad, const DrawState& state, const Material& material, float globalZOrder) {
    // A stencil keeps such quads, as the stencil shader looks at the texture's alpha and not at
    // the tint.
    if (state.color.a == 0 && fadesAway(material) && !isRecordingStencil_) return;
    if (overlapOf(clip().bounds, transformRect(state.transform, quad.area)).size.width == 0) return;
    // NaN would never equal itself in `append` and would upset the sort.
    append(verticesOf(quad, state), material, std::isnan(globalZOrder) ? 0 : globalZOrder);
}

void Renderer::append(const DrawList::Vertices& vertices, const Material& material, float globalZOrder) {
    const int index = countOf(list_.quads);
    list_.quads.push_back(vertices);
    if (isRecordingStencil_) return list_.stencilRuns.push_back({.material = material, .first = index, .count = 1});

    // Stencil quads lie in the same `quads` and can part a run: with quads 0 and 1 in it and a
    // stencil's at 2, quad 3 fails 0 + 2 == 3 and starts another.
    const auto continues = [&](const DrawList::Run& run) {
        return run.material == material && run.clip == clip_ && run.globalZOrder == globalZOrder &&
               run.first + run.count == index;
    };
    if (list_.runs.empty() || !continues(list_.runs.back()))
        list_.runs.push_back({material, clip_, globalZOrder, index});
    ++list_.runs.back().count;
}

void Renderer::pushClip(const Rect& bounds, int stencil) {
    // Clips stay in the list after their scope ends, since runs name them by index; `outer` is the
    // way back.
    list_.clips.push_back({overlapOf(clip().bounds, bounds), stencil, clip_});
    clip_ = countOf(list_.clips) - 1;
}

template <class SubmitShape>
int Renderer::recordStencil(SubmitShape submitShape) {
    // A stencil's own pictures are not stencilled.
    if (isRecordingStencil_) return clip().stencil;

    const int firstRun = countOf(list_.stencilRuns);
    isRecordingStencil_ = true;
    submitShape();
    isRecordingStencil_ = false;
    // The last field links to the stencil around this one, which is why the new clip is pushed
    // only afterwards.
    list_.stencils.push_back({firstRun, countOf(list_.stencilRuns) - firstRun, clip().stencil});
    return countOf(list_.stencils) - 1;
}

Renderer::ClipScope::ClipScope(Renderer& renderer, const Rect& area, const Transform& transform) : renderer_(renderer) {
    const auto submitArea = [&] { renderer.submit({area}, {transform}, {}); };
    // Without rotation or skew the bounds alone are exact; a tilted area needs its shape recorded
    // as a stencil.
    const int stencil = isUpright(transform) ? renderer.clip().stencil : renderer.recordStencil(submitArea);
    renderer.pushClip(transformRect(transform, area), stencil);
}

Renderer::ClipScope::ClipScope(Renderer& renderer, Node& stencil, const Transform& transform) : renderer_(renderer) {
    const int shape = renderer.recordStencil([&] { stencil.visit(renderer, {transform}); });
    renderer.pushClip(renderer.clip().bounds, shape);
}

Renderer::ClipScope::~ClipScope() {
    renderer_.clip_ = renderer_.clip().outer;
}

}  // namespace Tavin
