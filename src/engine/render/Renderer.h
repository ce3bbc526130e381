#pragma once

#include <memory>

#include "engine/base/Singleton.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace Tavin {

class Device;

/// Collects the quads that nodes submit from their `draw`, and draws them in as few calls as their order allows.
class Renderer : public Singleton<Renderer> {
public:
    /// While it lives, what is submitted shows only inside its shape, and inside those of the scopes around it.
    class ClipScope {
    public:
        /// `area` is in the space that `transform` maps to design points.
        ClipScope(Renderer& renderer, const Rect& area, const Transform& transform);
        /// The shape is where the pictures of `stencil`, a node in that space, are at least half opaque.
        ClipScope(Renderer& renderer, Node& stencil, const Transform& transform);
        ClipScope(const ClipScope&) = delete;
        ~ClipScope();

    private:
        Renderer& renderer_;
    };

    /// `state` places and tints the quad. What the material points at must live until the frame is drawn.
    void submit(const Quad& quad, const DrawState& state, const Material& material, float globalZOrder = 0);

    /// Without a context nothing is drawn, and all else works.
    bool hasContext() const { return device_ != nullptr; }
    /// A context has become current on this thread. Any but the first is announced as `Events::kRendererRecreated`.
    void attachContext();
    /// The context is gone, or about to go, with all that was in it.
    void detachContext();
    /// Null without a context.
    Device* device() const { return device_.get(); }

    /// Draws `area` of the scene, which may be null, on the pixels `viewport` of a black screen.
    void drawScreen(Node* scene, Size area, const Rect& viewport);
    /// Draws the node over what the texture holds, and answers the texture's new pixels; empty without a context.
    Image drawOnTexture(Node& node, Texture& texture);
    /// Of the last drawing.
    int drawCallCount() const;

private:
    friend Singleton;

    Renderer();
    ~Renderer();

    void collect(Node* root, Size area);
    void sortByGlobalZOrder();
    void pushClip(const Rect& bounds, int stencil);
    /// Answers the stencil whose shape is what `submitShape` submits.
    template <class SubmitShape>
    int recordStencil(SubmitShape submitShape);
    void append(const DrawList::Vertices& vertices, const Material& material, float globalZOrder);
    const DrawList::Clip& clip() const { return list_.clips[clip_]; }

    std::unique_ptr<Device> device_;
    unsigned contextCount_ = 0;
    DrawList list_;
    int clip_ = 0;
    bool isRecordingStencil_ = false;
};

}  // namespace Tavin
