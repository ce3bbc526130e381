#pragma once

#include "core/Engine.h"
#include "engine/script/Interpreter.h"

namespace Quillmoor {

/// Owns a script function by its id, and gives it back to the interpreter when done.
class LuaHandler {
public:
    using FunctionId = Script::Interpreter::FunctionId;

    LuaHandler() = default;
    LuaHandler(const LuaHandler&) = delete;
    LuaHandler& operator=(const LuaHandler&) = delete;
    ~LuaHandler() { unregisterHandler(); }

    /// 0 when there is none.
    FunctionId handler() const { return handler_; }

    void registerHandler(FunctionId id) {
        if (id != handler_) unregisterHandler();
        handler_ = id;
    }

    void unregisterHandler() {
        if (handler_ != 0) Script::Interpreter::getInstance()->releaseFunction(std::exchange(handler_, 0));
    }

    static Script::Stack getLuaStack() { return Script::mainStack(); }

private:
    FunctionId handler_ = 0;
};

}  // namespace Quillmoor
