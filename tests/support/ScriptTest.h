#pragma once

#include "core/script/LuaManager.h"
#include "support/CoreTest.h"

namespace Testing {

/// A phone with the sample package on which scripts see both `tv` and `qm`.
/// The test fails when a script error was logged; one that expects it calls `takeScriptErrors()`.
class ScriptTest : public CoreTest {
protected:
    ScriptTest();
    ~ScriptTest() override;

    /// Runs the source, which finds the arguments in `...`: `lua<int>("return (...):level()", {pet})`.
    template <class Result = Script::Value>
    static Result lua(std::string_view source, const Script::Arguments& arguments = {}) {
        return LuaManager::getInstance()->engine()->run(source, arguments).to<Result>();
    }

    /// Puts a script in the place of a module that has not been loaded yet.
    void writeModule(std::string module, const std::string& source) const;
    /// The generic panel in the place of the module, so that `argumentsOfPanel` shows what it is opened with.
    void standInFor(const std::string& module) const {
        writeModule(module, "return require('gui.share.GenericPanel')(...)");
    }

    /// The script errors logged so far, one a line. Clears the log.
    std::string takeScriptErrors();

    /// What the toast on the screen says; empty when there is none.
    static std::string toast();
    /// The arguments that the generic panel shows for a module such as "gui.ui.buy.QuickBuy", as in "2, text, [1, 2]".
    /// Nothing when it is not on the screen.
    static std::optional<std::string> argumentsOfPanel(std::string_view module);
};

}  // namespace Testing
