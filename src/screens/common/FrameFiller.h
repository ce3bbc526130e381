#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

/// Fills a list one tile a frame, so that opening a long list never costs one long frame. The ticks are timers of
/// the owner, so they end with it; an owner that closes earlier calls `stop`.
///
///     pets_.start([this] { return std::ssize(petList_); }, [this](int index) { addPetTile(index); });
class FrameFiller {
public:
    /// The key names the owner's timer: two fillers of one owner need two keys.
    FrameFiller(Node& owner, std::string key) : owner_(owner), key_(std::move(key)) {}
    FrameFiller(const FrameFiller&) = delete;
    FrameFiller& operator=(const FrameFiller&) = delete;
    ~FrameFiller() { stop(); }

    /// From index 0, one tile a frame from the next frame on. The count is asked before each tile, so an empty list
    /// adds none and a list that shrinks meanwhile is never read past its end. `done` runs once, when the last tile
    /// is in. Replaces a fill that is running.
    void start(std::function<int()> count, std::function<void(int index)> add, std::function<void()> done = {});
    void stop();
    bool isRunning() const;

    /// The index of the next tile to add.
    int next() const { return next_; }
    /// Tiles added in the frame that ran last: 0 or 1.
    int addedInLastFrame() const { return addedInLastFrame_; }
    /// A tile that was taken out of the list: the tiles after it move up by one.
    void removedAt(int index);

private:
    void tick();

    Node& owner_;
    std::string key_;
    std::function<int()> count_;
    std::function<void(int)> add_;
    std::function<void()> done_;
    int next_ = 0;
    int addedInLastFrame_ = 0;
};

}  // namespace Quillmoor
