#pragma once

#include <cstddef>
#include <memory>

namespace Tavin {

/// Root of everything that is reference-counted. Objects belong to the main thread.
///
/// Code above the engine never counts by hand: it makes objects with a factory and holds them in a `Retained`.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() const { ++referenceCount_; }
    void release() const;
    /// Hands one reference to the `FramePool`.
    void autorelease() const;
    int referenceCount() const { return referenceCount_; }

    /// A flag that outlives the object and turns false before its destructor runs.
    std::shared_ptr<const bool> lifeline() const;

    /// How many objects exist, for finding leaks.
    static std::size_t liveCount();

private:
    mutable int referenceCount_ = 1;
    mutable std::shared_ptr<bool> lifeline_;
};

/// Holds new and popped objects until the end of the frame.
namespace FramePool {

/// Keeps the object valid until the end of the frame, whoever else lets go of it.
template <class T>
T* keep(T* object) {
    if (object) {
        object->retain();
        object->autorelease();
    }
    return object;
}

void drain();

}  // namespace FramePool

}  // namespace Tavin
