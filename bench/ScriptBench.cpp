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
    // Room for placement, not for cost. Under callgrind a bound call takes 445 instructions and the hand-written
    // one 424 to 439 (1.01 to 1.05), as LuaJIT's random string hash makes the name that luaL_checkudata looks up
    // quicker or slower to find. Our instructions take longer each, and in time the ratio runs from 1.02 to 1.21 by
    // placement alone: where LuaJIT puts the loops' machine code moves the hand-written side by up to 15%, and where
    // the linker puts the binder moves ours by up to 4%. 1.3 stands above every placement, so what goes over is a
    // binder that costs more: looking at the handle twice, 74 instructions more a call, measured 1.34 to 1.44.
    constexpr double kLimit = 1.3;
    Bench::compareTimes("bound call from Lua", kLimit, callsOn(node), callsOn(boundByHand(node)));
    return Bench::exitCode();
}
