#pragma once

#include <initializer_list>
#include <typeinfo>

#include "engine/script/Operation.h"

namespace Tavin::Script {

/// How scripts write a call.
enum class CallStyle {
    Method,  ///< `object:name()`
    Static,  ///< `tv.Class:name()`
    Plain,   ///< `tv.name()`
};

/// The table of a class or a module, while it is being filled.
class Scope {
public:
    Scope(Value table, std::string name, const ClassInfo* type);

    /// A name that is bound again gains an overload. `defaults` stand in for the last parameters.
    void bind(const char* name, CallStyle style, const Operation& operation,
              std::initializer_list<Value> defaults = {}) const;
    /// Binds `name` and "set_" + `name`; the setter of an object takes nil too.
    void bindAccessors(const char* name, const Operation& getter, const Operation& setter) const;

    const Value& table() const { return table_; }
    const std::string& name() const { return name_; }

private:
    Value table_;
    std::string name_;
    const ClassInfo* type_;
};

/// Declares what scripts see of the class `T`.
///
/// A call that does not fit (the count or a type is wrong, an object is dead) logs a line and does nothing. Overloads
/// are tried in the order in which they were bound. A pointer or a callback refuses nil unless it has a default or is a
/// `std::optional`; trailing optionals may be left out.
template <class T>
class Class {
public:
    explicit Class(Scope scope) : scope_(std::move(scope)) {}

    /// A member function, or a lambda without captures that takes a `T&` first.
    template <class Function, class... Defaults>
    Class& method(const char* name, Function function, const Defaults&... defaults) {
        scope_.bind(name, CallStyle::Method, Detail::operationOf<T>(function), {Value(defaults)...});
        return *this;
    }

    /// A static function or a lambda without captures, which scripts call with a colon on the class.
    template <class Function, class... Defaults>
    Class& function(const char* name, Function function, const Defaults&... defaults) {
        scope_.bind(name, CallStyle::Static, Detail::operationOf<void>(function), {Value(defaults)...});
        return *this;
    }

    /// The accessor pair `name` and "set_" + `name`.
    template <class Getter, class Setter>
    Class& property(const char* name, Getter getter, Setter setter) {
        scope_.bindAccessors(name, Detail::operationOf<T>(getter), Detail::operationOf<T>(setter));
        return *this;
    }

    Class& constant(const char* name, const Value& value) {
        scope_.table().set(name, value);
        return *this;
    }

    /// `create` with these parameters.
    template <class... Parameters, class... Defaults>
    Class& creatable(const Defaults&... defaults) {
        return function("create", &create<Parameters...>, defaults...);
    }

    /// `create`, `createWithJson` and `createWithString`.
    Class& record() {
        return creatable().function("createWithJson", &createWithJson).function("createWithString", &createWithString);
    }

    /// `getInstance`.
    Class& singleton() { return function("getInstance", &T::getInstance); }

private:
    // Each answers an `Object*`, so that all classes share one signature.
    template <class... Parameters>
    static Object* create(Parameters... arguments) {
        return T::create(std::forward<Parameters>(arguments)...);
    }
    static Object* createWithJson(const Json::Value& value) { return T::createWithJson(value); }
    static Object* createWithString(const std::string& text) { return T::createWithString(text); }

    Scope scope_;
};

/// A global table of classes, functions and constants. Classes may be added in any order.
///
///     module.add<Badge, Node>("Badge")
///         .creatable<int>()
///         .property("count", &Badge::count, &Badge::set_count)
///         .method("blink", &Badge::blink, 1.0);
class Module {
public:
    /// Opens the module of that name, or makes it.
    explicit Module(const char* name);

    /// `Base` is the nearest base class that scripts see. Without one, an `Object` derives from `tv.Object`.
    template <class T, class Base = void>
    Class<T> add(const char* name) {
        ClassInfo& type = classInfo<T>;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            static_assert(std::is_base_of_v<Object, T> == std::is_base_of_v<Object, Base>,
                          "The base of an Object is an Object; bind a mixin's members on the class itself.");
            type.base = &classInfo<Base>;
            if constexpr (!std::is_base_of_v<Object, T>) {
                type.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
            }
        }
        return Class<T>{addClass(type, typeid(T), name)};
    }

    /// Goes on with a class that another file adds.
    template <class T>
    Class<T> extend() {
        return Class<T>{scopeOf(classInfo<T>)};
    }

    /// A function that scripts call with a dot on the module.
    template <class Function, class... Defaults>
    Module& function(const char* name, Function function, const Defaults&... defaults) {
        scope_.bind(name, CallStyle::Plain, Detail::operationOf<void>(function), {Value(defaults)...});
        return *this;
    }

    Module& constant(const char* name, const Value& value);

    /// A table of named values: `enumeration("Align", {{"Left", Align::Left}, {"Right", Align::Right}})`.
    Module& enumeration(const char* name, std::initializer_list<std::pair<const char*, Value>> values);

private:
    Scope addClass(ClassInfo& type, const std::type_info& identity, const char* name);
    static Scope scopeOf(const ClassInfo& type);

    Scope scope_;
};

/// Picks one of several functions of a name by its parameters: `overload<float, float>(&Node::setScale)`.
template <class... Parameters>
struct Overload {
    template <class Result>
    constexpr auto operator()(Result (*function)(Parameters...)) const {
        return function;
    }
    template <class Result, class T>
    constexpr auto operator()(Result (T::*member)(Parameters...)) const {
        return member;
    }
    template <class Result, class T>
    constexpr auto operator()(Result (T::*member)(Parameters...) const) const {
        return member;
    }
};

template <class... Parameters>
inline constexpr Overload<Parameters...> overload{};

/// One overload of a bound name, for tools that go over everything that scripts can call.
struct BoundOverload {
    CallStyle style;
    /// As a script writes them between the brackets; `mostArguments` is -1 when there is no limit.
    int fewestArguments;
    int mostArguments;
};

struct BoundName {
    /// As in "tv.Node"; null for a function of a module.
    const char* className;
    /// For a function of a module, with the module's name in front: "tv.log".
    std::string name;
    std::vector<BoundOverload> overloads;
};

/// Every name bound so far, in an order that does not change from run to run.
std::vector<BoundName> boundNames();

}  // namespace Tavin::Script
