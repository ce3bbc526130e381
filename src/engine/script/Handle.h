#pragma once

#include <cstdint>
#include <lua.hpp>

#include "engine/script/Stack.h"

namespace Tavin::Script {

/// What a script holds in place of a native object. It does not keep the object alive.
/// Inline, because every bound call comes through here.
struct Handle {
    static constexpr std::uint64_t kMark = 0x7476'4861'6e64'6c65;

    /// Null for any other script value.
    static Handle* at(Stack stack, int position) {
        auto* handle = static_cast<Handle*>(lua_touserdata(stack.state(), position));
        const bool fits = handle && lua_objlen(stack.state(), position) == sizeof(Handle);
        return fits && handle->mark == kMark ? handle : nullptr;
    }

    /// Null when the object is dead or of another class.
    void* instanceOf(const ClassInfo& wanted) const {
        if (!*alive) return nullptr;
        void* converted = instance;
        for (const ClassInfo* step = type; step; step = step->base) {
            if (step == &wanted) return converted;
            if (step->toBase) converted = step->toBase(converted);
        }
        // A mixin, or a class that scripts do not see.
        return type->isObject ? wanted.fromObject(static_cast<Object*>(instance)) : nullptr;
    }

    std::uint64_t mark = kMark;
    const ClassInfo* type = nullptr;
    void* instance = nullptr;
    const bool* alive = nullptr;
    /// The references that scripts took by `retain`, which are the only ones that they can give back.
    int scriptReferences = 0;
};

}  // namespace Tavin::Script
