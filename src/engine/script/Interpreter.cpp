/*
 * Sets up the script environment, then loads modules and runs source in it. `init` binds the
 * functions that the prelude needs, runs the prelude, and only then fills `package.preload` and
 * binds the engine. A `require` from C++ goes through the script's own `require`, whose second
 * loader comes back to `findModule`. Source handed to `compile` has its errors logged there, while
 * a damaged module file is reported by an error raised in the prelude.
 */
#include "engine/script/Interpreter.h"

#include <algorithm>
#include <lua.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/script/Errors.h"
#include "engine/script/Module.h"
#include "engine/script/bindings/EngineBindings.h"

namespace Tavin::Script {
namespace {

// Modules come only from the search paths, and what scripts print goes to the log.
constexpr std::string_view kPrelude = R"lua(
local findModule, log, plainRequire = tv.findModule, tv.log, require
tv.findModule = nil
package.loaders = {package.loaders[1], function(name)
    local found = findModule(name)
    if type(found) == "string" then error(found, 0) end
    return found
end}

function require(path)
    return plainRequire((path:gsub("%.lua$", ""):gsub("/", ".")))
end

function print(...)
    local words = {}
    for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
    log(table.concat(words, "\t"))
end
)lua";

// The chunk returns nothing, so `require` answers true; what counts are the functions that it adds
// to `tv`.
constexpr std::string_view kCoreSource = R"lua(
function tv.vec2(x, y) return {x = x, y = y} end
function tv.size(width, height) return {width = width, height = height} end
function tv.rect(x, y, width, height) return {x = x, y = y, width = width, height = height} end
function tv.color(r, g, b, a) return {r = r, g = g, b = b, a = a or 255} end

-- Gives a native object the functions of a script class.
function tv.extend(object, class)
    for name, member in pairs(class) do object[name] = member end
    return object
end
)lua";

constexpr std::string_view kEditorSource = R"lua(
-- The nodes of a layout by name: tv.namedChildren(root).Button_Close
function tv.namedChildren(root)
    return setmetatable({}, {__index = function(_, name) return root:find(name) end})
end
)lua";

/// Pushes the compiled chunk, or the compiler's message.
bool pushChunk(Stack stack, std::string_view source, const std::string& name) {
    // The "@" marks the name as a file name, so messages and tracebacks show it plainly, as in
    // "ui/menu.lua:3".
    return luaL_loadbuffer(stack.state(), source.data(), source.size(), ("@" + name).c_str()) == 0;
}

}  // namespace

void Interpreter::init() {
    Module tv{"tv"};
    tv.function("log", [](const std::string& text) { logLine("[Info][Script] %s", text); });
    tv.function("findModule", [](std::string module) { return getInstance()->findModule(std::move(module)); });
    tv.add<Interpreter>("Interpreter").singleton().method("addSearchPath", &Interpreter::addSearchPath);
    // Must follow the two bindings above: the prelude keeps both functions as locals and then
    // removes `tv.findModule` from the table.
    compile(kPrelude, "tv").call();

    // The prelude keeps `package.loaders[1]`, which looks here, so these modules win over files of
    // the same name. They are compiled now but run when first required.
    const Value preloaded = global("package.preload");
    preloaded.set(kCoreModule, compile(kCoreSource, kCoreModule));
    preloaded.set(kEditorModule, compile(kEditorSource, kEditorModule));
    bindEngine(tv);
}

void Interpreter::addSearchPath(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    // A folder that is already listed moves to the front: adding "b" to {"a/", "b/"} gives {"b/",
    // "a/"}. The slash has to be added first for the two spellings to match.
    std::erase(searchPaths_, folder);
    searchPaths_.insert(searchPaths_.begin(), std::move(folder));
}

/// The module's chunk; the compiler's message when it is damaged; nil when there is no such file.
Value Interpreter::findModule(std::string module) {
    std::replace(module.begin(), module.end(), '.', '/');
    const std::string file = module + ".lua";
    std::vector<std::string> folders = searchPaths_;
    // The empty folder leaves the bare file name for last: with the folder "mods/", "ui.menu" is
    // tried as "mods/ui/menu.lua" and then as "ui/menu.lua".
    folders.emplace_back();
    for (const std::string& folder : folders) {
        const auto source = Files::read(folder + file);
        if (!source) continue;
        const Stack stack = mainStack();
        const StackGuard guard{stack};
        // The result is not needed, since the prelude tells a chunk from a message by its type. It
        // raises the message, because `require` would take a returned string for "not found" and
        // go on looking.
        pushChunk(stack, *source, file);
        return Value::at(stack, stack.top());
    }
    return {};
}

// Compiles without running. Nil means that the message has already been logged, so `run` hands it
// on instead of calling it.
Value Interpreter::compile(std::string_view source, const std::string& name) {
    const Stack stack = mainStack();
    const StackGuard guard{stack};
    const bool compiled = pushChunk(stack, source, name);
    Value result = Value::at(stack, stack.top());
    if (compiled) return result;
    logError(stack, result.to<std::string>());
    return {};
}

Value Interpreter::require(std::string_view module) {
    return global("require").call(module);
}

Value Interpreter::call(std::string_view module, std::string_view function, const Arguments& arguments) {
    const Value loaded = require(module);
    return loaded.isNil() ? loaded : loaded.function(function).callWith(arguments);
}

Value Interpreter::run(std::string_view source, const Arguments& arguments) {
    const Value chunk = compile(source, "text");
    return chunk.isNil() ? chunk : chunk.callWith(arguments);
}

Value Interpreter::global(std::string_view path) {
    Value value = Value::at(mainStack(), LUA_GLOBALSINDEX);
    // For "qm.utils.showMessage" the loop steps into `qm` and `utils` and leaves "showMessage" for
    // the last look-up; a path without a dot skips the loop.
    for (std::size_t dot = 0; (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1)) {
        value = value[path.substr(0, dot)];
    }
    return value[path];
}

// Ids count up from 1 and are not given out again after a release, so a stale id finds nothing
// rather than another function. Keeping the same function twice gives two ids.
Interpreter::FunctionId Interpreter::keepFunction(Value function) {
    if (function.isNil()) return 0;
    functions_.emplace(++lastFunctionId_, std::move(function));
    return lastFunctionId_;
}

Value Interpreter::function(FunctionId id) const {
    const auto kept = functions_.find(id);
    return kept == functions_.end() ? Value{} : kept->second;
}

// Does nothing for 0 or for an id that was released before.
void Interpreter::releaseFunction(FunctionId id) {
    functions_.erase(id);
}

}  // namespace Tavin::Script
