/*
 * Gives native objects their handles in Lua and classes their tables. `anchors_` maps an object's
 * address to its one handle, so a script meets the same userdata, with the fields it has set, each
 * time the object is pushed; `permanents_` does this by address and class for instances whose life
 * is not tracked. Handles start with the metatable of their class, which leads to the class table
 * and from there to the tables of its bases. A handle learns of its object's death through
 * `alive`, a bare pointer that must always lead to a valid flag.
 */
#include "engine/script/Objects.h"

#include <lua.hpp>

#include "engine/base/Format.h"
#include "engine/script/Handle.h"

namespace Tavin::Script {
namespace {

// Flags for `Handle::alive` where no lifeline serves: `kAlive` for permanent instances, `kDead`
// for handles whose anchor is dropped. Being static, they outlast any handle.
constexpr bool kAlive = true;
constexpr bool kDead = false;
constexpr std::size_t kFewestAnchorsToSweep = 256;

const char* nameOf(const ClassInfo& type) {
    return type.name ? type.name : "object";
}

// Counts the steps to the root, so a class without a base has depth 0 and a derived class is
// deeper than its base.
int depthOf(const ClassInfo& type) {
    return type.base ? depthOf(*type.base) + 1 : 0;
}

/// Lets the table on top find what it lacks in the table at `fallback`.
void fallBackOn(lua_State* state, int fallback) {
    // The new table goes on top before `fallback` is read, so `fallback` must be an absolute index
    // or a pseudo-index; -1 would then mean another value.
    lua_newtable(state);
    lua_pushvalue(state, fallback);
    lua_setfield(state, -2, "__index");
    lua_setmetatable(state, -2);
}

int describeHandle(lua_State* state) {
    const Stack stack{state};
    // The address is that of the handle's userdata, not of the native object.
    stack.pushText(formatText("%s: %p", stack.describe(1), lua_touserdata(state, 1)));
    return 1;
}

/// `__newindex` of a handle without fields. Handles share their class's metatable until a script sets a field; then
/// one gets its own, so that no look-up ever has to enter native code.
int setFirstField(lua_State* state) {
    constexpr int kHandle = 1;
    constexpr int kKey = 2;
    constexpr int kValue = 3;
    const Stack stack{state};
    if (!Handle::at(stack, kHandle)) return 0;

    const int fields = stack.pushTable();
    // The upvalue is the class table, so a name is sought first among the handle's own fields,
    // then in its class, then in the bases.
    fallBackOn(state, lua_upvalueindex(1));
    lua_pushvalue(state, kKey);
    lua_pushvalue(state, kValue);
    stack.storePair(fields);

    const int metatable = stack.pushTable();
    // Both events lead straight to the table of fields, so later reads and writes no longer pass
    // through this function.
    for (const char* event : {"__index", "__newindex"}) {
        lua_pushvalue(state, fields);
        stack.storeField(metatable, event);
    }
    lua_pushcfunction(state, describeHandle);
    stack.storeField(metatable, "__tostring");
    lua_setmetatable(state, kHandle);
    return 0;
}

}  // namespace

void* Stack::instanceAt(int position, const ClassInfo& wanted) const {
    const Handle* handle = Handle::at(*this, position);
    return handle ? handle->instanceOf(wanted) : nullptr;
}

void Stack::pushObject(const Object* object) const {
    object ? Objects::getInstance()->pushObject(*this, const_cast<Object*>(object)) : pushNil();
}

void Stack::pushPermanent(void* instance, const ClassInfo& type) const {
    instance ? Objects::getInstance()->pushPermanent(*this, instance, type) : pushNil();
}

std::string Stack::describe(int position) const {
    const Handle* handle = Handle::at(*this, position);
    if (!handle) return isNil(position) ? "nil" : luaL_typename(state_, position);
    return std::string{*handle->alive ? "" : "dead "} + nameOf(*handle->type);
}

void Objects::addClass(ClassInfo& type, const std::type_info& identity, std::string name) {
    // The type keeps a bare pointer to the text, so the strings in `names_` must stay where they
    // are as more are added.
    type.name = names_.emplace_back(std::move(name)).c_str();
    if (type.isObject) {
        // `Object` itself is left out, or it would become its own base and `depthOf` would never
        // end.
        if (!type.base && &type != &classInfo<Object>) type.base = &classInfo<Object>;
        registered_[identity] = &type;
        // The new class may be nearer to some objects than the one remembered for them, so those
        // answers have to be found again.
        nearestRegistered_.clear();
    }
    if (!type.base) return;

    const Stack stack = mainStack();
    const StackGuard guard{stack};
    classTable(*type.base).pushOn(stack);
    const int inherited = stack.top();
    classTable(type).pushOn(stack);
    fallBackOn(stack.state(), inherited);
}

// Makes the tables on first use, so they can exist before the class itself is added. The class
// table is also the upvalue of `setFirstField`, which needs it to build the fallback for a
// handle's own fields.
const Objects::Tables& Objects::tablesOf(const ClassInfo& type) {
    if (const auto known = tables_.find(&type); known != tables_.end()) return known->second;

    const Stack stack = mainStack();
    const StackGuard guard{stack};
    lua_State* state = stack.state();
    const int operations = stack.pushTable();
    const int metatable = stack.pushTable();
    lua_pushvalue(state, operations);
    stack.storeField(metatable, "__index");
    lua_pushvalue(state, operations);
    lua_pushcclosure(state, setFirstField, 1);
    stack.storeField(metatable, "__newindex");
    lua_pushcfunction(state, describeHandle);
    stack.storeField(metatable, "__tostring");
    return tables_[&type] = {Value::at(stack, operations), Value::at(stack, metatable)};
}

const ClassInfo& Objects::mostDerivedClassOf(Object* object) {
    const std::type_index identity = typeid(*object);
    if (const auto exact = registered_.find(identity); exact != registered_.end()) return *exact->second;

    const auto [nearest, isNew] = nearestRegistered_.try_emplace(identity, &classInfo<Object>);
    // For a C++ type that is not registered, the deepest registered class that accepts the object
    // wins, and the answer is remembered. With `Object` at depth 0, a class at 1 and its subclass
    // at 2, an object derived from that subclass gets the one at depth 2.
    if (isNew) {
        for (const auto& [_, type] : registered_) {
            if (depthOf(*type) > depthOf(*nearest->second) && type->fromObject(object)) nearest->second = type;
        }
    }
    return *nearest->second;
}

// Leaves the handle on the stack and also returns it. Lua does not move userdata, so `placed`
// stays valid for as long as the userdata is kept from being collected.
Objects::Anchor Objects::pushNewHandle(Stack stack, const Handle& handle) {
    Handle* placed = std::construct_at(static_cast<Handle*>(lua_newuserdata(stack.state(), sizeof(Handle))), handle);
    tablesOf(*handle.type).metatable.pushOn(stack);
    lua_setmetatable(stack.state(), -2);
    return {Value::at(stack, stack.top()), placed};
}

void Objects::pushObject(Stack stack, Object* object) {
    if (const auto known = anchors_.find(object); known != anchors_.end()) {
        if (*known->second.lifeline) return known->second.value.pushOn(stack);
        // The address has gone to a new object.
        known->second.handle->alive = &kDead;
        // Has to come after the handle is pointed at `kDead`: this drops the anchor's hold on the
        // old lifeline, while a script may still have the old handle.
        anchors_.erase(known);
    }
    // Waiting until the number has doubled spreads the cost of a sweep over many pushes: with 300
    // anchors left after one sweep, the next comes at 600; with 50 left, at 256.
    if (anchors_.size() >= std::max(kFewestAnchorsToSweep, 2 * anchorsAfterSweep_)) forgetDeadObjects();

    const auto lifeline = object->lifeline();
    Anchor anchor =
        pushNewHandle(stack, {.type = &mostDerivedClassOf(object), .instance = object, .alive = lifeline.get()});
    // The handle has only a bare pointer to the flag, so the anchor keeps the lifeline in memory
    // after the object is gone.
    anchor.lifeline = lifeline;
    anchors_.emplace(object, std::move(anchor));
}

void Objects::pushPermanent(Stack stack, void* instance, const ClassInfo& type) {
    for (auto [known, end] = permanents_.equal_range(instance); known != end; ++known) {
        // One address can belong to instances of different classes, such as a struct and its first
        // member, so the class has to match as well.
        if (known->second.handle->type == &type) return known->second.value.pushOn(stack);
    }
    // The flag stays true for good, so the instance must outlive the scripts' use of it.
    permanents_.emplace(instance, pushNewHandle(stack, {.type = &type, .instance = instance, .alive = &kAlive}));
}

void Objects::forgetDeadObjects() {
    std::erase_if(anchors_, [](const auto& entry) {
        const Anchor& anchor = entry.second;
        if (*anchor.lifeline) return false;
        anchor.handle->alive = &kDead;
        return true;
    });
    anchorsAfterSweep_ = anchors_.size();
}

void Objects::retainForScript(Object& object) {
    // The object must have been pushed before, as `at` throws when it has no anchor. The count
    // lives in the handle, apart from the references that native code holds.
    ++anchors_.at(&object).handle->scriptReferences;
    object.retain();
}

// After two retains by scripts, two releases answer true; a third answers false and leaves the
// native references alone.
bool Objects::releaseForScript(Object& object) {
    int& references = anchors_.at(&object).handle->scriptReferences;
    if (references == 0) return false;
    --references;
    // Native code further up the call may still be using the object.
    object.autorelease();
    return true;
}

}  // namespace Tavin::Script
