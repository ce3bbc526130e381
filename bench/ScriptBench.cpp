#include <lua.hpp>

#include "Figure.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Node.h"
#include "engine/script/Interpreter.h"

using namespace Tavin;

namespace {

constexpr const char* kHandWritten = "HandWrittenNode";

int setTagByHand(lua_State* state) {
    Node* node = *static_cast<Node**>(luaL_checkudata(state, 1, kHandWritten));
    node->setTag(static_cast<int>(luaL_checkinteger(state, 2)));
    return 0;
}

/// The node as Lua's manual would bind it.
Script::Value boundByHand(Node* node) {
    const Script::Stack stack = Script::mainStack();
    const Script::StackGuard guard{stack};
    lua_State* state = stack.state();
    *static_cast<Node**>(lua_newuserdata(state, sizeof node)) = node;
    luaL_newmetatable(state, kHandWritten);
    lua_newtable(state);
    lua_pushcfunction(state, setTagByHand);
    lua_setfield(state, -2, "setTag");
    lua_setfield(state, -2, "__index");
    lua_setmetatable(state, -2);
    return Script::Value::at(stack, stack.top());
}

/// A loop of its own for each object, so that the compiler's traces for one do not slow the other.
Bench::Work callsOn(const Script::Value& node) {
    const Script::Value loop = Script::Interpreter::getInstance()->run(
        "local node = ...; return function() for i = 1, 100000 do node:setTag(i) end end", {node});
    return [loop] { loop.call(); };
}

}  // namespace

int main() {
    MainThread::adopt();
    Script::Interpreter::getInstance();
    Node* node = Node::create();
    Bench::compareTimes("bound call from Lua", 1.2, callsOn(node), callsOn(boundByHand(node)));
    return Bench::exitCode();
}
