/*
 * Implements the shared map's lookups and changes; since `insert` refuses null, a null from `at`
 * can only mean that the key is absent.
 */
#include "core/containers/ObjectMap.h"

namespace Quillmoor {

ObjectMap* ObjectMap::create() {
    return make<ObjectMap>();
}

Object* ObjectMap::at(const std::string& key) const {
    const auto entry = elements_.find(key);
    return entry != end() ? entry->second.get() : nullptr;
}

std::vector<std::string> ObjectMap::keys() const {
    std::vector<std::string> keys;
    keys.reserve(elements_.size());
    for (const auto& [key, value] : elements_) keys.push_back(key);
    return keys;
}

void ObjectMap::insert(const std::string& key, Object* object) {
    if (object) elements_[key] = object;
}

void ObjectMap::erase(const std::string& key) {
    // Extracted first, so that the value's destructor finds the map whole.
    const auto removed = elements_.extract(key);
}

ObjectKeyValue* ObjectMap::pop() {
    if (empty()) return nullptr;
    // Extracting leaves the entry as the value's owner until this function returns. The returned
    // pair holds it weakly, so the frame pool must keep it alive for the caller.
    const auto entry = elements_.extract(begin());
    return ObjectKeyValue::create(entry.key(), FramePool::keep(entry.mapped().get()));
}

}  // namespace Quillmoor
