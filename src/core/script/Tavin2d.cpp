/*
 * Logs the message, then passes it to the toast script; both overloads only build the argument
 * list and leave the rest to showToast.
 */
#include "core/script/Tavin2d.h"

#include "core/script/LuaManager.h"

namespace Quillmoor::Utils::Tavin2d {
namespace {

void showToast(const std::string& text, const Script::Arguments& arguments) {
    logLine("[Error][showMessage] %s", text);
    LuaManager::getInstance()->callGlobal("gui.share.utils", "qm.utils.showMessage", arguments);
}

}  // namespace

void showMessage(const std::string& text) {
    showToast(text, {text});
}

void showMessage(const std::string& text, int first, int second) {
    showToast(text, {text, first, second});
}

}  // namespace Quillmoor::Utils::Tavin2d
