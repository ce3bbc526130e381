#include <lua.hpp>

#include <string>
#include <vector>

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

/// A trace of machine code whose length grows with `statements`, behind which the next one is placed.
void compileFiller(int statements) {
    std::string source = "local x = 0; for i = 1, 1000 do ";
    for (int statement = 0; statement < statements; ++statement) source += "x = x + i * 3; ";
    Script::Interpreter::getInstance()->run(source + "end; return x");
}

/// Loops of their own for each object, so that the compiler's traces for one do not slow the other. Where a loop's
/// machine code lands moves its time by up to 20% for the same instructions, so each object gets a loop in several
/// places, each behind a filler of another length; the work runs them in turn, and its best run is at its best place.
Bench::Work callsOn(const Script::Value& node) {
    constexpr int kPlaces = 8;
    std::vector<Script::Value> loops;
    for (int place = 0; place < kPlaces; ++place) {
        compileFiller(place);
        loops.push_back(Script::Interpreter::getInstance()->run(
            "local node = ...; return function() for i = 1, 100000 do node:setTag(i) end end", {node}));
        loops.back().call();  // compiled here, behind its filler
    }
    return [loops, next = std::size_t{0}]() mutable { loops[next++ % loops.size()].call(); };
}

}  // namespace

int main() {
    MainThread::adopt();
    Script::Interpreter::getInstance();
    Node* node = Node::create();
    // Judged by time, with room for where the code lands. Under callgrind a bound call takes 445 instructions and the
    // hand-written one 424 to 441 (1.01 to 1.05), as LuaJIT's random string hash makes the name that luaL_checkudata
    // looks up quicker or slower to find; each of ours takes longer, and in time the ratio is 1.07 to 1.21. Where the
    // compiler puts a loop moves a side by up to 20%, which `callsOn` takes out; where the linker puts the binder still
    // moves ours by up to 6%. 1.3 leaves room for that and for a quiet machine's noise, so what goes over is a binder
    // that costs about a fifth more: one that looks at the handle twice, 84 instructions more a call, measured 1.32 to
    // 1.47, where 70 more of plain arithmetic stay under, at 1.19 to 1.30.
    constexpr double kLimit = 1.3;
    Bench::compareTimes("bound call from Lua", kLimit, callsOn(node), callsOn(boundByHand(node)));
    return Bench::exitCode();
}
