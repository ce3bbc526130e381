#pragma once

#include "core/containers/ObjectContainer.h"
#include "core/containers/ObjectKeyValue.h"

namespace Quillmoor {

/// A map in no particular order that is shared with the scripts. An integer key stands for its decimal text.
class ObjectMap : public ObjectContainer<RetainedMap<std::string, Object>> {
public:
    static ObjectMap* create();

    Object* at(const std::string& key) const;
    Object* at(int key) const override { return at(std::to_string(key)); }
    using ObjectContainer::objectAt;
    template <class T>
    T* objectAt(const std::string& key) const {
        return dynamic_cast<T*>(at(key));
    }

    bool containsKey(const std::string& key) const { return at(key) != nullptr; }
    bool containsKey(int key) const { return at(key) != nullptr; }
    std::vector<std::string> keys() const;

    /// Replaces what stands under the key. A null object is ignored.
    void insert(const std::string& key, Object* object);
    void insert(int key, Object* object) { insert(std::to_string(key), object); }
    void erase(const std::string& key);
    void erase(int key) { erase(std::to_string(key)); }
    ObjectKeyValue* pop() override;
};

}  // namespace Quillmoor
