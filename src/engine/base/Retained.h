#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace Tavin {

/// A pointer that keeps its object alive. `T` need only be declared where one is copied or destroyed.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(std::nullptr_t) {}
    Retained(T* object) : Retained(object, object) {}
    Retained(const Retained& other) : Retained(other.object_, other.counted_) {}
    Retained(Retained&& other) noexcept { swap(other); }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Retained(const Retained<U>& other) : Retained(other.get()) {}
    ~Retained() {
        if (counted_) counted_->release();
    }

    /// The old object is released last, so its destructor already sees the new value.
    Retained& operator=(Retained other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

    void reset() { *this = nullptr; }

private:
    Retained(T* object, const Object* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->retain();
    }

    void swap(Retained& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Object* counted_ = nullptr;
};

/// A pointer that becomes null when its object dies.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), alive_(object ? object->lifeline() : nullptr) {}
    Weak(const Retained<T>& object) : Weak(object.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

    void reset() { *this = nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T>
using RetainedVector = std::vector<Retained<T>>;

template <class Key, class T>
using RetainedMap = std::unordered_map<Key, Retained<T>>;

}  // namespace Tavin
