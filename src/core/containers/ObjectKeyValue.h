#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// An entry taken out of an `ObjectMap`. It does not keep its value alive.
class ObjectKeyValue : public Object {
public:
    static ObjectKeyValue* create(std::string key, Object* value) {
        return make<ObjectKeyValue>(std::move(key), value);
    }

    ObjectKeyValue(std::string key, Object* value) : key_(std::move(key)), value_(value) {}

    const std::string& key() const { return key_; }
    /// Null once the value has died.
    Object* value() const { return value_; }

private:
    std::string key_;
    Weak<Object> value_;
};

}  // namespace Quillmoor
