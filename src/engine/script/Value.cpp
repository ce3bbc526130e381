#include "engine/script/Value.h"

#include <cstdint>
#include <lua.hpp>
#include <unordered_map>

#include "engine/base/Format.h"
#include "engine/base/MainThread.h"
#include "engine/base/Singleton.h"
#include "engine/script/Errors.h"
#include "engine/script/Handle.h"

namespace Tavin::Script {
namespace {

/// Never closed, like the singletons that hold its values.
struct State : Singleton<State> {
    State() { luaL_openlibs(lua); }

    lua_State* const lua = luaL_newstate();
};

/// A place in the interpreter's registry.
struct Reference {
    explicit Reference(int id) : id(id) {}
    Reference(const Reference&) = delete;
    // The last copy of a callback may die on a worker.
    ~Reference() {
        MainThread::run([place = id] { luaL_unref(mainStack().state(), LUA_REGISTRYINDEX, place); });
    }

    int id;
};

/// Runs where the error was raised, while the calls that led there can still be read.
int reportError(lua_State* state) {
    const Stack stack{state};
    std::string message = "an error of type " + stack.describe(1);
    stack.readText(1, message);
    logError(stack, message);
    return 1;
}

// Run protected, since a metamethod may raise an error.
int getField(lua_State* state) {
    lua_gettable(state, 1);
    return 1;
}

int setField(lua_State* state) {
    lua_settable(state, 1);
    return 0;
}

int reportMissingFunction(lua_State* state) {
    logError(Stack{state}, formatText("There is no function \"%s\"", lua_tostring(state, lua_upvalueindex(1))));
    return 0;
}

}  // namespace

Stack mainStack() {
    return Stack{State::getInstance()->lua};
}

Value Value::at(Stack stack, int position) {
    Value value;
    if (stack.isNil(position)) return value;
    lua_pushvalue(stack.state(), position);
    const auto reference = std::make_shared<Reference>(luaL_ref(stack.state(), LUA_REGISTRYINDEX));
    value.reference_ = {reference, &reference->id};
    return value;
}

void Value::pushOn(Stack stack) const {
    reference_ ? lua_rawgeti(stack.state(), LUA_REGISTRYINDEX, *reference_) : stack.pushNil();
}

Value Value::operator[](std::string_view name) const {
    const Stack stack = mainStack();
    const StackGuard guard{stack};
    lua_pushcfunction(stack.state(), getField);
    pushOn(stack);
    if (!stack.isTable(stack.top()) && !Handle::at(stack, stack.top())) return {};
    stack.pushText(name);
    return callPushed(stack, 2);
}

void Value::set(std::string_view name, const Value& value) const {
    const Stack stack = mainStack();
    const StackGuard guard{stack};
    lua_pushcfunction(stack.state(), setField);
    pushOn(stack);
    stack.pushText(name);
    value.pushOn(stack);
    callPushed(stack, 3);
}

namespace {

/// The native calls that scripts hold, under the number that their script function carries. The calls live here, and
/// not in the interpreter's own memory, so that what they capture stays where native code can see it.
struct NativeCalls : Singleton<NativeCalls> {
    std::unordered_map<std::uint64_t, NativeCall> calls;
    std::uint64_t last = 0;
};

std::uint64_t numberOfCall(lua_State* state, int position) {
    return *static_cast<const std::uint64_t*>(lua_touserdata(state, position));
}

int runNativeCall(lua_State* state) {
    // A copy, as the call may drop the last script reference to itself.
    const NativeCall call = NativeCalls::getInstance()->calls.at(numberOfCall(state, lua_upvalueindex(1)));
    return call(Stack{state});
}

int dropNativeCall(lua_State* state) {
    NativeCalls::getInstance()->calls.erase(numberOfCall(state, 1));
    return 0;
}

}  // namespace

void pushNativeCall(Stack stack, NativeCall call) {
    NativeCalls* registry = NativeCalls::getInstance();
    const std::uint64_t number = ++registry->last;
    registry->calls.emplace(number, std::move(call));

    lua_State* state = stack.state();
    *static_cast<std::uint64_t*>(lua_newuserdata(state, sizeof(std::uint64_t))) = number;
    if (luaL_newmetatable(state, "tv.NativeCall") != 0) {
        lua_pushcfunction(state, dropNativeCall);
        lua_setfield(state, -2, "__gc");
    }
    lua_setmetatable(state, -2);
    lua_pushcclosure(state, runNativeCall, 1);
}

Value Value::function(std::string_view name) const {
    if (Value found = (*this)[name]; !found.isNil()) return found;
    const Stack stack = mainStack();
    const StackGuard guard{stack};
    stack.pushText(name);
    lua_pushcclosure(stack.state(), reportMissingFunction, 1);
    return at(stack, stack.top());
}

Value Value::callWith(const std::vector<Value>& arguments) const {
    const Stack stack = mainStack();
    const StackGuard guard{stack};
    pushOn(stack);
    for (const Value& argument : arguments) argument.pushOn(stack);
    return callPushed(stack, static_cast<int>(arguments.size()));
}

Value Value::callPushed(Stack stack, int argumentCount) {
    const int handler = stack.top() - argumentCount;
    lua_pushcfunction(stack.state(), reportError);
    lua_insert(stack.state(), handler);
    const int status = lua_pcall(stack.state(), argumentCount, 1, handler);
    if (status == 0) return at(stack, stack.top());
    if (status != LUA_ERRRUN) logError(stack, "The script ran out of memory or stack");
    return {};
}

}  // namespace Tavin::Script
