#pragma once

#include <lua.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Object.h"

namespace Tavin::Script {

/// What the binder knows of a native class. An *instance* is an `Object*` for a class that derives from `Object`,
/// and a pointer to the class itself for any other.
struct ClassInfo {
    bool isObject = false;
    /// The instance of this class within the object; null when it is none.
    void* (*fromObject)(Object*) = nullptr;

    const ClassInfo* base = nullptr;
    /// Turns an instance into one of `base`; null where the two are the same address.
    void* (*toBase)(void*) = nullptr;
    /// As in "tv.Node"; null until the class is registered.
    const char* name = nullptr;
};

template <class T>
void* instanceWithin(Object* object) {
    T* found = dynamic_cast<T*>(object);
    if constexpr (std::is_base_of_v<Object, T>) {
        return found ? object : nullptr;
    } else {
        return found;
    }
}

template <class T>
inline constinit ClassInfo classInfo{std::is_base_of_v<Object, T>, &instanceWithin<T>};

/// The interpreter's value stack. Nothing here raises a script error, so no native frame is ever jumped over.
/// Positions count from 1 at the bottom. LuaJIT grows the stack as values are pushed.
class Stack {
public:
    explicit Stack(lua_State* state) : state_(state) {}

    lua_State* state() const { return state_; }
    int top() const { return lua_gettop(state_); }
    void setTop(int top) const;

    /// Also true above the top.
    bool isNil(int position) const;
    bool isTable(int position) const;
    bool isFunction(int position) const;

    // Each read answers false, and leaves `value` alone, when something else stands there.
    bool readBoolean(int position, bool& value) const;
    /// Inline, as `top` is, because every bound call that takes a number reads it here.
    bool readNumber(int position, double& value) const {
        if (lua_type(state_, position) != LUA_TNUMBER) return false;
        value = lua_tonumber(state_, position);
        return true;
    }
    /// A number counts as its text, since scripts write ids either way.
    bool readText(int position, std::string& value) const;
    /// Null for anything but a living object of that class.
    void* instanceAt(int position, const ClassInfo& wanted) const;

    void pushNil() const;
    void pushBoolean(bool value) const;
    void pushNumber(double value) const;
    void pushText(std::string_view value) const;
    /// Typed as its most derived registered class, and always as the same script value. Does not retain it.
    void pushObject(const Object* object) const;
    /// For what is no `Object` and lives as long as the process.
    void pushPermanent(void* instance, const ClassInfo& type) const;
    /// Answers the position of a new table.
    int pushTable() const;

    // Tables. The pushes answer the position of what they pushed; the stores pop what they store.
    int length(int table) const;
    int pushElement(int table, int index) const;
    int pushField(int table, const char* name) const;
    /// Replaces the key on top by the next key and its value; false, with the key popped, after the last.
    bool pushNextPair(int table) const;
    void storeElement(int table, int index) const;
    void storeField(int table, const char* name) const;
    /// The value is on top, its key below it.
    void storePair(int table) const;

    /// What stands there, in the words of a log line.
    std::string describe(int position) const;

private:
    lua_State* state_;
};

/// Puts the top of the stack back where it was.
class StackGuard {
public:
    explicit StackGuard(Stack stack) : stack_(stack), top_(stack.top()) {}
    StackGuard(const StackGuard&) = delete;
    ~StackGuard() { stack_.setTop(top_); }

private:
    Stack stack_;
    int top_;
};

}  // namespace Tavin::Script
