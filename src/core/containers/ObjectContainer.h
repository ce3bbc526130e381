#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// A collection that is itself an object, so that scripts can hold it. It keeps its elements alive; none is null.
template <class Container>
class ObjectContainer : public Object {
public:
    virtual bool init() { return true; }

    /// Takes the first element out; null when there is none. The element stays valid until the end of the frame.
    virtual Object* pop() = 0;
    virtual Object* at(int place) const = 0;

    int size() const { return static_cast<int>(elements_.size()); }
    bool empty() const { return elements_.empty(); }
    /// The elements die only after the container is empty, so their destructors may use it.
    void clear() { Container{}.swap(elements_); }

    /// Null too when the element is no `T`.
    template <class T>
    T* objectAt(int place) const {
        return dynamic_cast<T*>(at(place));
    }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

protected:
    Container elements_;
};

}  // namespace Quillmoor
