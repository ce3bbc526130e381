#pragma once

#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/script/Value.h"

namespace Tavin::Script {

/// The one Lua interpreter, with the engine's classes in the module `tv`. Main thread only.
///
/// A script error is logged as one "[Error][Script]" line with its traceback, and the answer is nil.
class Interpreter : public Singleton<Interpreter> {
public:
    /// Names a kept script function; 0 is none.
    using FunctionId = int;

    /// The standard modules of a script screen: geometry and colour helpers, and the named children of a layout.
    static constexpr const char* kCoreModule = "tv.core";
    static constexpr const char* kEditorModule = "tv.editor";

    /// Puts a folder in front of those in which modules are looked for. After them come the search paths of `Files`.
    void addSearchPath(std::string folder);

    /// Loads a module once and answers what it returned. "a.b", "a/b" and "a/b.lua" name the same module.
    Value require(std::string_view module);
    /// As `require(module).function(arguments...)`.
    Value call(std::string_view module, std::string_view function, const Arguments& arguments = {});
    /// Runs source that is written in the program, which finds the arguments in `...`, and answers its first result.
    Value run(std::string_view source, const Arguments& arguments = {});
    /// The value at a dotted path such as "qm.utils.showMessage"; nil when a step is missing.
    Value global(std::string_view path);

    FunctionId keepFunction(Value function);
    /// Nil for an id that is not in use.
    Value function(FunctionId id) const;
    void releaseFunction(FunctionId id);

private:
    friend Singleton;

    void init();
    Value compile(std::string_view source, const std::string& name);
    Value findModule(std::string module);

    std::vector<std::string> searchPaths_;
    std::unordered_map<FunctionId, Value> functions_;
    FunctionId lastFunctionId_ = 0;
};

}  // namespace Tavin::Script
