#pragma once

#include <utility>

#include "engine/base/Retained.h"

namespace Tavin {

/// A new object that only the result holds.
template <class T, class... Args>
Retained<T> makeRetained(Args&&... args) {
    Retained<T> object{new T(std::forward<Args>(args)...)};
    object->release();
    return object;
}

/// A new object that lives until the end of the frame unless something retains it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Like `make`, for an object that `initialise` may refuse; that one is destroyed at once and the result is null.
template <class T, class Initialiser>
T* makeIf(Initialiser&& initialise) {
    const Retained<T> object = makeRetained<T>();
    return std::forward<Initialiser>(initialise)(*object) ? FramePool::keep(object.get()) : nullptr;
}

/// Derives `Self` from `Base` and gives it `create(args...)`: a new object on which `init(args...)` succeeded.
///
///     class Badge : public Creatable<Badge, Node> {
///     public:
///         bool init(int count);
///     };
template <class Self, class Base = Object>
class Creatable : public Base {
public:
    using Base::Base;

    template <class... Args>
    static Self* create(Args&&... args) {
        return makeIf<Self>([&](Self& object) { return object.init(std::forward<Args>(args)...); });
    }
};

}  // namespace Tavin
