#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/script/Convert.h"

namespace Tavin::Script {

/// The stack on which native code calls into scripts. Main thread only.
Stack mainStack();

/// Any script value, kept from being collected. Nothing done with one fails loudly: a script error is logged with
/// its traceback and gives nil.
class Value {
public:
    /// Nil.
    Value() = default;

    template <class T>
        requires(!std::is_base_of_v<Value, T>)
    Value(const T& native) {
        const Stack stack = mainStack();
        const StackGuard guard{stack};
        Script::push(stack, native);
        *this = at(stack, stack.top());
    }

    static Value at(Stack stack, int position);
    void pushOn(Stack stack) const;

    bool isNil() const { return reference_ == nullptr; }

    /// The fallback when the value is no `T`.
    template <class T>
    T to(T fallback = {}) const {
        const Stack stack = mainStack();
        const StackGuard guard{stack};
        pushOn(stack);
        T native{};
        return Script::read(stack, stack.top(), native) ? native : fallback;
    }

    /// A field of a table, or a field or method of an object; nil for anything else.
    Value operator[](std::string_view name) const;
    void set(std::string_view name, const Value& value) const;

    /// Calls the value and answers its first result.
    template <class... Args>
    Value call(const Args&... arguments) const {
        const Stack stack = mainStack();
        const StackGuard guard{stack};
        pushOn(stack);
        (Script::push(stack, arguments), ...);
        return callPushed(stack, sizeof...(Args));
    }

    Value callWith(const std::vector<Value>& arguments) const;

    /// As `value:name(arguments...)` in a script.
    template <class... Args>
    Value callMethod(std::string_view name, const Args&... arguments) const {
        return function(name).call(*this, arguments...);
    }

    /// The field of that name, to be called. When it is missing the call logs the name.
    Value function(std::string_view name) const;

private:
    static Value callPushed(Stack stack, int argumentCount);

    std::shared_ptr<const int> reference_;
};

/// What a script function is called with: `{3, "text", true, nullptr, pet, std::vector{1, 2}}`.
using Arguments = std::vector<Value>;

template <>
struct Convert<Value> {
    static void push(Stack stack, const Value& value) { value.pushOn(stack); }

    static bool read(Stack stack, int position, Value& value) {
        value = Value::at(stack, position);
        return true;
    }
};

/// A native call that takes its arguments from the stack and answers how many results it pushed.
using NativeCall = std::function<int(Stack)>;

/// Pushes a script function that runs the call; the script's garbage collector frees it.
void pushNativeCall(Stack stack, NativeCall call);

/// A script function as a native callback; nil is the empty one. One that fails answers `Result{}`. A native callback
/// crosses the other way as a script function; an argument of the wrong kind reaches it as its type's empty value.
template <class Result, class... Args>
struct Convert<std::function<Result(Args...)>> {
    static void push(Stack stack, const std::function<Result(Args...)>& callback) {
        if (!callback) return stack.pushNil();
        pushNativeCall(stack,
                       [callback](Stack called) { return call(called, callback, std::index_sequence_for<Args...>{}); });
    }

    static bool read(Stack stack, int position, std::function<Result(Args...)>& callback) {
        if (!stack.isFunction(position)) return stack.isNil(position);
        callback = [function = Value::at(stack, position)](Args... arguments) {
            // The script may replace this very callback, so nothing of it is used once the call has begun.
            [[maybe_unused]] const Value result = function.call(arguments...);
            if constexpr (!std::is_void_v<Result>) return result.to<Result>();
        };
        return true;
    }

private:
    template <std::size_t... Index>
    static int call(Stack stack, const std::function<Result(Args...)>& callback, std::index_sequence<Index...>) {
        std::tuple<std::decay_t<Args>...> arguments;
        (Script::read(stack, static_cast<int>(Index) + 1, std::get<Index>(arguments)), ...);
        if constexpr (std::is_void_v<Result>) {
            std::apply(callback, arguments);
            return 0;
        } else {
            Script::push(stack, std::apply(callback, arguments));
            return 1;
        }
    }
};

}  // namespace Tavin::Script
