/*
 * Prepares Lua for a test and reads back what scripts did, from the log and from labels on the
 * screen. The bindings and the search path are set before the constructor asks for the manager. On
 * destruction, script errors that no one has taken fail the test.
 */
#include "support/ScriptTest.h"

#include <sstream>

#include "bindings/Bindings.h"
#include "engine/widgets/Text.h"

namespace Testing {

ScriptTest::ScriptTest() {
    LuaManager::setBindings(register_all_quillmoor);
    Script::Interpreter::getInstance()->addSearchPath(folder_ / "scripts");
    LuaManager::getInstance();
}

ScriptTest::~ScriptTest() {
    EXPECT_EQ(takeScriptErrors(), "");
}

void ScriptTest::writeModule(std::string module, const std::string& source) const {
    // "gui.share.GenericPanel" is written to scripts/gui/share/GenericPanel.lua, under the folder
    // added to the search path.
    std::replace(module.begin(), module.end(), '.', '/');
    folder_.write("scripts/" + module + ".lua", source);
}

std::string ScriptTest::takeScriptErrors() {
    std::istringstream lines{log()};
    // The stream has its own copy, so the log can be cleared before it is read.
    clearLog();
    std::string errors;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("[Error][Script]")) errors += line + '\n';
    }
    return errors;
}

std::string ScriptTest::toast() {
    const auto* label = scene()->find<Text>("Label_Toast");
    return label ? label->text() : "";
}

std::optional<std::string> ScriptTest::argumentsOfPanel(std::string_view module) {
    Node* panel = scene()->find(module);
    const auto* label = panel ? panel->find<Text>("Label_Arguments") : nullptr;
    return label ? std::optional{label->text()} : std::nullopt;
}

}  // namespace Testing
