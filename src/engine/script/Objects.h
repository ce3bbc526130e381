#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/script/Value.h"

namespace Tavin::Script {

struct Handle;

/// The script tables of the bound classes, and the one handle of each object that scripts have seen.
class Objects : public Singleton<Objects> {
public:
    void addClass(ClassInfo& type, const std::type_info& identity, std::string name);
    /// The table of the class's operations, in which its base's are found too.
    const Value& classTable(const ClassInfo& type) { return tablesOf(type).operations; }

    void pushObject(Stack stack, Object* object);
    void pushPermanent(Stack stack, void* instance, const ClassInfo& type);

    void retainForScript(Object& object);
    /// False when no script holds a reference.
    bool releaseForScript(Object& object);

private:
    struct Tables {
        Value operations;
        Value metatable;
    };

    /// Keeps a handle, and with it the fields that scripts set on it, for as long as its object lives.
    struct Anchor {
        Value value;
        Handle* handle = nullptr;
        std::shared_ptr<const bool> lifeline;
    };

    const Tables& tablesOf(const ClassInfo& type);
    const ClassInfo& mostDerivedClassOf(Object* object);
    Anchor pushNewHandle(Stack stack, const Handle& handle);
    void forgetDeadObjects();

    std::deque<std::string> names_;
    std::unordered_map<const ClassInfo*, Tables> tables_;
    std::unordered_map<std::type_index, const ClassInfo*> registered_;
    std::unordered_map<std::type_index, const ClassInfo*> nearestRegistered_;
    std::unordered_map<const Object*, Anchor> anchors_;
    std::unordered_multimap<const void*, Anchor> permanents_;
    std::size_t anchorsAfterSweep_ = 0;
};

}  // namespace Tavin::Script
