/*
 * Forwards stack operations to the Lua C API. The reads test the type before converting, so a
 * mismatch gives false, and table access is raw, so no metamethod runs. `pushField` and
 * `storeField` push the name before reaching the table, so a negative table position would be off
 * by one.
 */
#include "engine/script/Stack.h"

#include <lua.hpp>

namespace Tavin::Script {

void Stack::setTop(int top) const {
    lua_settop(state_, top);
}

bool Stack::isNil(int position) const {
    return lua_isnoneornil(state_, position);
}

bool Stack::isTable(int position) const {
    return lua_istable(state_, position);
}

bool Stack::isFunction(int position) const {
    return lua_isfunction(state_, position);
}

bool Stack::readBoolean(int position, bool& value) const {
    if (!lua_isboolean(state_, position)) return false;
    value = lua_toboolean(state_, position) != 0;
    return true;
}

bool Stack::readText(int position, std::string& value) const {
    if (!lua_isstring(state_, position)) return false;
    // On a copy, because Lua turns a number into its text in place.
    lua_pushvalue(state_, position);
    // Taking the length from Lua keeps text with zero bytes inside it whole.
    std::size_t length = 0;
    const char* text = lua_tolstring(state_, -1, &length);
    value.assign(text, length);
    lua_pop(state_, 1);
    return true;
}

void Stack::pushNil() const {
    lua_pushnil(state_);
}

void Stack::pushBoolean(bool value) const {
    lua_pushboolean(state_, value);
}

void Stack::pushNumber(double value) const {
    lua_pushnumber(state_, value);
}

void Stack::pushText(std::string_view value) const {
    // The data of an empty view may be null, so a literal takes its place.
    lua_pushlstring(state_, value.empty() ? "" : value.data(), value.size());
}

int Stack::pushTable() const {
    lua_newtable(state_);
    return top();
}

int Stack::length(int table) const {
    return static_cast<int>(lua_objlen(state_, table));
}

int Stack::pushElement(int table, int index) const {
    lua_rawgeti(state_, table, index);
    return top();
}

int Stack::pushField(int table, const char* name) const {
    lua_pushstring(state_, name);
    lua_rawget(state_, table);
    return top();
}

bool Stack::pushNextPair(int table) const {
    // A walk starts with nil pushed as the key. Pop the value before the next call, so that the
    // key is on top again.
    return lua_next(state_, table) != 0;
}

void Stack::storeElement(int table, int index) const {
    lua_rawseti(state_, table, index);
}

void Stack::storeField(int table, const char* name) const {
    lua_pushstring(state_, name);
    // The value was on top before its name was pushed, and `lua_rawset` wants the key below the
    // value.
    lua_insert(state_, -2);
    lua_rawset(state_, table);
}

void Stack::storePair(int table) const {
    lua_rawset(state_, table);
}

}  // namespace Tavin::Script
