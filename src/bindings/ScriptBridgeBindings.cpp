#include "bindings/Areas.h"
#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/script/LuaBasicNode.h"
#include "core/script/LuaManager.h"

namespace Quillmoor {
namespace {

void bindLuaManager(Module& qm) {
    qm.add<LuaManager>("LuaManager")
        .singleton()
        .method("engine", &LuaManager::engine)
        .method("executeFile", &LuaManager::executeFile)
        .method("loadNodeFromFile", &LuaManager::loadNodeFromFile, Script::Arguments{})
        .method("showNode", &LuaManager::showNode, Script::Arguments{})
        .method("pushObject", &LuaManager::pushObject, nullptr)
        .method("getObject", &LuaManager::getObject)
        .method("popObject", &LuaManager::popObject)
        .method("purge", &LuaManager::purge)
        .method("pushInt", &LuaManager::pushInt)
        .method("pushString", &LuaManager::pushString)
        .method("pushDouble", &LuaManager::pushDouble)
        .method("getInt", &LuaManager::getInt, 0)
        .method("getString", &LuaManager::getString, "")
        .method("getDouble", &LuaManager::getDouble, 0);
}

void bindNotifications(Module& qm) {
    using Name = const std::string&;
    qm.add<ObserverManager>("ObserverManager")
        .singleton()
        .function("addObserver", &ObserverManager::addObserver_Lua)
        .function("addObserverString", &ObserverManager::addObserverString_Lua)
        .function("addObserverRef", &ObserverManager::addObserverRef_Lua)
        .function("postMessage", overload<Name>(&ObserverManager::postMessage))
        .function("postMessage", overload<Name, Object*>(&ObserverManager::postMessage), nullptr)
        .function("postMessage", overload<Name, std::string>(&ObserverManager::postMessage))
        .function("removeObserver", overload<Name>(&ObserverManager::removeObserver))
        .function("removeObserver", overload<ObserverListener*>(&ObserverManager::removeObserver))
        .function("removeObserver_Lua", &ObserverManager::removeObserver_Lua);

    qm.add<ObserverListener>("ObserverListener")
        .property("luaNode", &ObserverListener::luaNode, &ObserverListener::set_luaNode);
    qm.add<ObserverListener_Old>("ObserverListener_Old");
}

}  // namespace

void bindScriptBridge(Module& qm) {
    bindLuaManager(qm);
    bindNotifications(qm);
    qm.add<LuaBasicNode, Widget>("LuaBasicNode")
        .creatable()
        .property("luaNode", &LuaBasicNode::luaNode, &LuaBasicNode::set_luaNode);
}

}  // namespace Quillmoor
