#pragma once

#include <array>
#include <cstring>
#include <utility>

#include "engine/script/Value.h"

namespace Tavin::Script {

/// As a last parameter, takes all the remaining arguments.
template <class T>
struct Variadic : std::vector<T> {};

/// A native function in the form in which scripts call it. All functions of one signature share one `invoke`, which
/// is what keeps thousands of bindings quick to compile.
struct Operation {
    /// Answers the number of results, or minus the position of the argument that did not convert.
    using Invoke = int (*)(Stack stack, int firstArgument, void* self, const Operation& operation);

    /// What a signature accepts.
    struct Shape {
        Invoke invoke = nullptr;
        int parameterCount = 0;
        /// A bit a parameter: those that may be left out, and those that must not be nil.
        unsigned optional = 0;
        unsigned neverNil = 0;
        bool isVariadic = false;
        bool isMember = false;
    };

    Operation(const Shape& shape, const void* pointer, std::size_t size);

    int invoke(Stack stack, int firstArgument, void* self) const {
        return shape.invoke(stack, firstArgument, self, *this);
    }

    template <class Pointer>
    Pointer target() const {
        Pointer pointer;
        std::memcpy(static_cast<void*>(&pointer), bytes.data(), sizeof pointer);
        return pointer;
    }

    Shape shape;
    /// A pointer to a function or to a member function.
    std::array<std::byte, sizeof(void (Object::*)())> bytes{};
};

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept Convertible = requires { sizeof(Convert<T>); };

/// Holds one argument between the stack and the call.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
struct Argument {
    static constexpr bool kOptional = kIsA<Plain, std::optional> || kIsA<Plain, Variadic>;
    static constexpr bool kNeverNil = std::is_pointer_v<Plain> || kIsA<Plain, Retained> || kIsA<Plain, std::function>;

    bool read(Stack stack, int position) {
        if constexpr (kIsA<Plain, Variadic>) {
            for (; position <= stack.top(); ++position) {
                if (!stack.isNil(position) && !Script::read(stack, position, value.emplace_back())) return false;
            }
            return true;
        } else {
            return Script::read(stack, position, value);
        }
    }
    Parameter pass() { return static_cast<Parameter&&>(value); }

    // A view needs something to look at.
    using Held = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string,
                                    std::conditional_t<std::is_same_v<Plain, JsonView>, Json::Value, Plain>>;
    Held value{};
};

/// A reference to an instance of a bound class.
template <class Parameter, class Plain>
    requires(!Convertible<Plain> && std::is_reference_v<Parameter>)
struct Argument<Parameter, Plain> {
    static constexpr bool kOptional = false;
    static constexpr bool kNeverNil = true;

    bool read(Stack stack, int position) { return Script::read(stack, position, value) && value; }
    Parameter pass() { return *value; }

    Plain* value = nullptr;
};

template <std::size_t Index, class Parameter>
struct Slot : Argument<Parameter> {};

template <class Result, class Indices, class... Parameters>
struct Call;

template <class Result, std::size_t... Index, class... Parameters>
struct Call<Result, std::index_sequence<Index...>, Parameters...> : Slot<Index, Parameters>... {
    /// `Owner` is void for a plain function. The sanitizer would look for an `Owner` at the address that the member
    /// pointer has already adjusted, which is wrong for a class with several bases.
    template <class Pointer, class Owner>
    [[gnu::no_sanitize("vptr")]] static int invoke(Stack stack, int first, [[maybe_unused]] void* self,
                                                   const Operation& operation) {
        [[maybe_unused]] Call call;
        int position = first - 1;
        if (!(call.Slot<Index, Parameters>::read(stack, ++position) && ...)) return -position;

        const auto target = operation.target<Pointer>();
        if constexpr (std::is_void_v<Owner> && std::is_void_v<Result>) {
            target(call.Slot<Index, Parameters>::pass()...);
        } else if constexpr (std::is_void_v<Owner>) {
            Script::push(stack, target(call.Slot<Index, Parameters>::pass()...));
        } else if constexpr (std::is_void_v<Result>) {
            (static_cast<Owner*>(self)->*target)(call.Slot<Index, Parameters>::pass()...);
        } else {
            Script::push(stack, (static_cast<Owner*>(self)->*target)(call.Slot<Index, Parameters>::pass()...));
        }
        return std::is_void_v<Result> ? 0 : 1;
    }

    template <class Pointer, class Owner>
    static constexpr Operation::Shape kShape{
        .invoke = &invoke<Pointer, Owner>,
        .parameterCount = sizeof...(Parameters),
        .optional = (0U | ... | (unsigned{Argument<Parameters>::kOptional} << Index)),
        .neverNil = (0U | ... | (unsigned{Argument<Parameters>::kNeverNil} << Index)),
        .isVariadic = (kIsA<std::remove_cvref_t<Parameters>, Variadic> || ...),
        .isMember = !std::is_void_v<Owner>,
    };
};

template <class Result, class... Parameters>
using CallOf = Call<Result, std::index_sequence_for<Parameters...>, Parameters...>;

/// Members of every `Object` class are kept as members of `Object`, so that the classes share their signatures.
/// That is sound because `self` is checked to be a `T` before each call.
template <class T>
using OwnerOf = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;

template <class T, class Result, class... Parameters>
Operation operationOf(Result (*function)(Parameters...)) {
    return {CallOf<Result, Parameters...>::template kShape<decltype(function), void>,
            static_cast<const void*>(&function), sizeof function};
}

template <class T, class Declarer, class Result, class... Parameters>
Operation operationOf(Result (Declarer::*member)(Parameters...)) {
    using Pointer = Result (OwnerOf<T>::*)(Parameters...);
    const auto pointer = static_cast<Pointer>(static_cast<Result (T::*)(Parameters...)>(member));
    return {CallOf<Result, Parameters...>::template kShape<Pointer, OwnerOf<T>>, &pointer, sizeof pointer};
}

template <class T, class Declarer, class Result, class... Parameters>
Operation operationOf(Result (Declarer::*member)(Parameters...) const) {
    using Pointer = Result (OwnerOf<T>::*)(Parameters...) const;
    const auto pointer = static_cast<Pointer>(static_cast<Result (T::*)(Parameters...) const>(member));
    return {CallOf<Result, Parameters...>::template kShape<Pointer, OwnerOf<T>>, &pointer, sizeof pointer};
}

template <class T, class Lambda>
    requires std::is_class_v<Lambda>
Operation operationOf(Lambda withoutCaptures) {
    return operationOf<void>(+withoutCaptures);
}

}  // namespace Detail

}  // namespace Tavin::Script
