/*
 * Exposes the native object containers to scripts: a list, a map with string keys and a single key
 * and value pair. Where a container method is overloaded, the binding names the form that scripts
 * get. For the map that is the string form, so the number 7 and the text "7" reach the same entry.
 */
#include "bindings/Areas.h"
#include "core/containers/ObjectKeyValue.h"
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"

namespace Quillmoor {

/// Indices count from 0, as in native code.
void bindContainers(Module& qm) {
    using Key = const std::string&;

    // With three elements the valid indices are 0 to 2, so a loop must stop before size(). remove
    // has two forms, one taking an int and one an Object*.
    qm.add<ObjectVector>("ObjectVector")
        .creatable()
        .method("size", &ObjectVector::size)
        .method("at", [](ObjectVector& list, int index) { return list.at(index); })
        .method("push", &ObjectVector::push, nullptr)
        .method("pop", &ObjectVector::pop)
        .method("remove", overload<int>(&ObjectVector::remove))
        .method("remove", overload<Object*>(&ObjectVector::remove), nullptr)
        .method("replace", &ObjectVector::replace, nullptr)
        .method("sort", [](ObjectVector& list, const ObjectVector::Comparison& goesBefore) { list.sort(goesBefore); })
        .method("clear", &ObjectVector::clear);

    // A number reads as its text, which is what an integer key stands for.
    qm.add<ObjectMap>("ObjectMap")
        .creatable()
        .method("size", &ObjectMap::size)
        .method("at", overload<Key>(&ObjectMap::at))
        .method("insert", overload<Key, Object*>(&ObjectMap::insert), nullptr)
        .method("erase", overload<Key>(&ObjectMap::erase))
        .method("containsKey", overload<Key>(&ObjectMap::containsKey))
        .method("keys", &ObjectMap::keys)
        .method("pop", &ObjectMap::pop)
        .method("clear", &ObjectMap::clear);

    // The template arguments are the constructor's parameter types. Key and value have no setters
    // here, so scripts choose both at creation.
    qm.add<ObjectKeyValue>("ObjectKeyValue")
        .creatable<std::string, Object*>(nullptr)
        .method("key", &ObjectKeyValue::key)
        .method("value", &ObjectKeyValue::value);
}

}  // namespace Quillmoor
