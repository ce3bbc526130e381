#pragma once

#include "core/containers/ObjectContainer.h"

namespace Quillmoor {

/// An ordered list that is shared with the scripts. Null objects and indices out of range are ignored.
///
///     for (PetModel* pet : pets->all<PetModel>()) ...
class ObjectVector : public ObjectContainer<RetainedVector<Object>> {
public:
    using Comparison = std::function<bool(Object* first, Object* second)>;

    static ObjectVector* create();
    template <class T>
    static ObjectVector* create(const std::vector<T>& objects) {
        ObjectVector* vector = create();
        for (const T& object : objects) vector->push(object);
        return vector;
    }

    Object* at(int index) const override;
    /// The first record of that class and id.
    template <class T>
    T* at(const std::string& id) const {
        for (Object* element : elements_) {
            if (T* record = dynamic_cast<T*>(element); record && record->id() == id) return record;
        }
        return nullptr;
    }

    /// The elements that are a `T`, as a copy: the list may change while that is walked.
    template <class T>
    RetainedVector<T> all() const {
        RetainedVector<T> objects;
        for (Object* element : elements_) {
            if (T* object = dynamic_cast<T*>(element)) objects.emplace_back(object);
        }
        return objects;
    }

    void push(Object* object);
    Object* pop() override;
    /// Removes the first occurrence only.
    void remove(Object* object);
    void remove(int index);
    void replace(int index, Object* object);

    void sort(const Comparison& goesBefore);
    /// For a list whose elements are all a `T`.
    template <class T, class Compare>
    void sort(Compare goesBefore) {
        sort(
            [&](Object* first, Object* second) { return goesBefore(static_cast<T*>(first), static_cast<T*>(second)); });
    }
};

}  // namespace Quillmoor
