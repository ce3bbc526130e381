#include "core/containers/ObjectVector.h"

#include <algorithm>
#include <list>

namespace Quillmoor {

ObjectVector* ObjectVector::create() {
    return make<ObjectVector>();
}

Object* ObjectVector::at(int index) const {
    return index >= 0 && index < size() ? elements_[index].get() : nullptr;
}

void ObjectVector::push(Object* object) {
    if (object) elements_.emplace_back(object);
}

Object* ObjectVector::pop() {
    Object* first = FramePool::keep(at(0));
    remove(0);
    return first;
}

void ObjectVector::remove(Object* object) {
    remove(static_cast<int>(std::find(begin(), end(), object) - begin()));
}

void ObjectVector::remove(int index) {
    // Held so that its destructor finds the list whole.
    if (const Retained<Object> removed = at(index)) elements_.erase(begin() + index);
}

void ObjectVector::replace(int index, Object* object) {
    if (object && at(index)) elements_[index] = object;
}

void ObjectVector::sort(const Comparison& goesBefore) {
    // A script's comparison may change the list or contradict itself, and then an array's sort runs off its end.
    std::list<Retained<Object>> sorted{begin(), end()};
    sorted.sort(std::cref(goesBefore));
    elements_.assign(sorted.begin(), sorted.end());
}

}  // namespace Quillmoor
