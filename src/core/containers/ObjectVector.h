#pragma once

#include <list>
#include <vector>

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
    /// Sorts the elements that are a `T` among the places that they hold. A script may have put others in the list:
    /// those stay where they are and are never handed to `goesBefore`.
    template <class T, class Compare>
    void sort(Compare goesBefore) {
        // Arranged apart from the list, as in the untyped sort, so that a comparison that changes the list cannot make
        // a place run off its end.
        RetainedVector<Object> arranged{begin(), end()};
        std::vector<std::size_t> places;
        std::list<Retained<T>> sorted;
        for (std::size_t place = 0; place < arranged.size(); ++place) {
            if (T* element = dynamic_cast<T*>(arranged[place].get())) {
                places.push_back(place);
                sorted.emplace_back(element);
            }
        }
        sorted.sort(
            [&](const Retained<T>& first, const Retained<T>& second) { return goesBefore(first.get(), second.get()); });
        auto next = sorted.begin();
        for (const std::size_t place : places) arranged[place] = *next++;
        elements_.assign(arranged.begin(), arranged.end());
    }
};

}  // namespace Quillmoor
