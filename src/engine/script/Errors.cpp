/*
 * Flattens a script error and the Lua calls that led to it into a single log line, walking the
 * call stack from the innermost level outwards.
 */
#include "engine/script/Errors.h"

#include <algorithm>
#include <lua.hpp>

#include "engine/base/Log.h"

namespace Tavin::Script {
namespace {

constexpr int kDeepestTrace = 16;

std::string traceback(lua_State* state) {
    std::string trace;
    lua_Debug frame{};
    for (int level = 0; level < kDeepestTrace && lua_getstack(state, level, &frame); ++level) {
        lua_getinfo(state, "Sln", &frame);
        // Levels without a current line, such as C functions, are left out, yet each still uses up
        // one of the sixteen levels.
        if (frame.currentline <= 0) continue;
        trace += formatText(" <- %s:%d", std::string{frame.short_src}, frame.currentline);
        if (frame.name) trace += formatText(" in %s", frame.name);
    }
    return trace;
}

}  // namespace

void logError(Stack stack, std::string_view message) {
    std::string line{message};
    std::erase(line, '\t');
    std::replace(line.begin(), line.end(), '\n', ' ');
    logLine("[Error][Script] %s%s", line, traceback(stack.state()));
}

}  // namespace Tavin::Script
