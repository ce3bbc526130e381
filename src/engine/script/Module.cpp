/*
 * Makes C++ operations callable from Lua and chooses the overload for each call. `Scope::bind`
 * gathers the candidates of a name in one `Binding` and, for the first of them, stores a closure
 * in the table of the class or module. When a script calls it, `dispatch` finds the `Binding`,
 * which tries its candidates in turn. One convention runs through these calls: a result of 0 or
 * more is the number of Lua results, and a negative one is the negated stack position of the
 * argument that did not fit.
 */
#include "engine/script/Module.h"

#include <algorithm>
#include <exception>
#include <lua.hpp>
#include <map>

#include "engine/base/Format.h"
#include "engine/script/Errors.h"
#include "engine/script/Handle.h"
#include "engine/script/Objects.h"

namespace Tavin::Script {
namespace {

/// One overload of a name.
class Candidate {
public:
    // Works out the stack positions once, when the name is bound. A colon call has the object or
    // class in slot 1, so a member function's parameters start at 2. With three parameters and one
    // default, the last position is 4 and the last required one 3; the loop then moves the latter
    // down past parameters that are optional.
    Candidate(const Operation& operation, CallStyle style, std::vector<Value> defaults)
        : operation_(operation),
          style_(style),
          defaults_(std::move(defaults)),
          // A lambda that serves as a method takes its object as a parameter.
          first_(style == CallStyle::Plain || (style == CallStyle::Method && !operation.shape.isMember) ? 1 : 2),
          lastPosition_(first_ + operation.shape.parameterCount - 1),
          lastRequired_(lastPosition_ - static_cast<int>(defaults_.size())) {
        while (lastRequired_ >= first_ && hasBit(operation.shape.optional, lastRequired_)) --lastRequired_;
    }

    bool isMethod() const { return style_ == CallStyle::Method; }
    // Tests the count alone, with the object or class in slot 1 included; types are checked when
    // the operation is invoked.
    bool accepts(int top) const {
        return top >= lastRequired_ && (top <= lastPosition_ || operation_.shape.isVariadic);
    }

    /// How many arguments a script writes between the brackets to fill the stack up to `position`.
    int written(int position) const { return style_ == CallStyle::Plain ? position : position - 1; }

    BoundOverload overload() const {
        return {style_, written(lastRequired_), operation_.shape.isVariadic ? -1 : written(lastPosition_)};
    }

    // Counts as a script author would: for a colon call, positions 3 to 4 read "2 to 3".
    std::string expectedCount() const {
        if (operation_.shape.isVariadic) return formatText("%d or more", written(lastRequired_));
        if (lastRequired_ == lastPosition_) return std::to_string(written(lastPosition_));
        return formatText("%d to %d", written(lastRequired_), written(lastPosition_));
    }

    /// As `Operation::Invoke`.
    [[gnu::always_inline]] int call(Stack stack, void* self) const {
        // Stops at the last required position, since a nil after it is replaced by a default or
        // belongs to an optional parameter. `accepts` must have passed first, so that these
        // positions exist.
        if (operation_.shape.neverNil != 0) {
            for (int position = first_; position <= lastRequired_; ++position) {
                if (hasBit(operation_.shape.neverNil, position) && stack.isNil(position)) return -position;
            }
        }
        if (defaults_.empty()) return operation_.invoke(stack, first_, self);
        return callWithDefaults(stack, self);
    }

private:
    // Bit 0 stands for the first parameter: with `first_` at 2, position 4 tests bit 2.
    bool hasBit(unsigned parameters, int position) const { return (parameters >> (position - first_) & 1U) != 0; }

    /// On copies of the arguments, so that the next overload finds them as they were.
    [[gnu::noinline]] int callWithDefaults(Stack stack, void* self) const {
        const int top = stack.top();
        const int firstDefault = lastPosition_ - static_cast<int>(defaults_.size()) + 1;
        // Slot 1 is copied as well, so that the layout stays the same, shifted by `top`. Take a
        // member function with three parameters, the last with a default, called with two
        // arguments: `top` is 3, slots 1 to 3 are copied to 4 to 6, the default lands in 7, and
        // the parameters start at 3 + 2 = 5.
        for (int position = 1; position <= lastPosition_; ++position) {
            if (position <= top && !stack.isNil(position)) {
                lua_pushvalue(stack.state(), position);
            } else {
                // A nil that the script wrote out counts as left out, so it takes the default too.
                position >= firstDefault ? defaults_[position - firstDefault].pushOn(stack) : stack.pushNil();
            }
        }
        const int result = operation_.invoke(stack, top + first_, self);
        if (result >= 0) return result;
        // The position is turned back into one of the original arguments: with `top` at 3, a
        // misfit of -6 in the copies becomes -3. On success the copies may stay, as Lua takes only
        // the topmost results.
        stack.setTop(top);
        return result + top;
    }

    Operation operation_;
    CallStyle style_;
    std::vector<Value> defaults_;
    // Positions on the stack.
    int first_;
    // Members are initialised in the order of their declaration, and these positions build on one
    // another and on `defaults_`, so the order must be kept.
    int lastPosition_;
    int lastRequired_;
};

/// A name that scripts can call.
struct Binding {
    std::string name;
    // Null for a function of a module, for which slot 1 is an ordinary argument.
    const ClassInfo* type = nullptr;
    std::vector<Candidate> candidates;

    [[gnu::always_inline]] int call(Stack stack) const {
        const int top = lua_gettop(stack.state());
        const Handle* handle = type ? Handle::at(stack, 1) : nullptr;
        void* self = handle ? handle->instanceOf(*type) : nullptr;
        int misfit = 0;
        for (const Candidate& candidate : candidates) {
            if (!candidate.accepts(top)) continue;
            // Without a living object of the right class, a method counts as a misfit at position
            // 1 and its arguments are not looked at.
            const int result = candidate.isMethod() && !self ? -1 : candidate.call(stack, self);
            if (result >= 0) return result;
            // The overload that got furthest decides the message: of misfits at 2 and 4, it names
            // 4. The value stays 0 when no overload accepted the count.
            misfit = std::max(misfit, -result);
        }
        refuse(stack, misfit);
        return 0;
    }

    [[gnu::cold]] void refuse(Stack stack, int misfit) const {
        logError(stack, qualifiedName() + complaint(stack, misfit));
    }

    std::string qualifiedName() const { return type && type->name ? type->name + (":" + name) : name; }

    // Goes from the most telling cause to the least: the wrong object, an argument that does not
    // fit, a missing colon, and last the count.
    std::string complaint(Stack stack, int misfit) const {
        const Candidate& first = candidates.front();
        if (first.isMethod() && !stack.instanceAt(1, *type)) return " was called on " + stack.describe(1);
        if (misfit > 0)
            return formatText(" cannot take %s as argument %d", stack.describe(misfit), first.written(misfit));
        // Reached by a static function that is called as `tv.Class.name()`: the stack is empty, so
        // `written(0)` gives -1. A method called that way is already caught by the first test.
        if (first.written(stack.top()) < 0) return " must be called with a colon";

        std::string expected;
        for (const Candidate& candidate : candidates) {
            expected += (expected.empty() ? "" : " or ") + candidate.expectedCount();
        }
        return formatText(" was given %d arguments and expects %s", first.written(stack.top()), expected);
    }
};

// A `std::map` leaves its elements in place when others are added, and the closures depend on
// that, because they hold the address of their `Binding`.
struct Bindings : Singleton<Bindings> {
    std::map<std::pair<const ClassInfo*, std::string>, Binding> byName;
};

// The C function behind all the closures, which finds its `Binding` through the first upvalue.
// Standard exceptions end here instead of passing through Lua's frames; the script gets no results
// and goes on.
int dispatch(lua_State* state) {
    const Binding* binding = *static_cast<const Binding**>(lua_touserdata(state, lua_upvalueindex(1)));
    try {
        return binding->call(Stack{state});
    } catch (const std::exception& error) {
        logError(Stack{state}, formatText("%s failed: %s", binding->qualifiedName(), error.what()));
        return 0;
    }
}

Value newTable() {
    const Stack stack = mainStack();
    const StackGuard guard{stack};
    return Value::at(stack, stack.pushTable());
}

Value globalTable(const char* name) {
    const Value globals = Value::at(mainStack(), LUA_GLOBALSINDEX);
    if (globals[name].isNil()) globals.set(name, newTable());
    return globals[name];
}

}  // namespace

// Copies raw bytes, so what `pointer` leads to must be trivially copyable and fit into `bytes`.
Operation::Operation(const Shape& shape, const void* pointer, std::size_t size) : shape(shape) {
    std::memcpy(bytes.data(), pointer, size);
}

Scope::Scope(Value table, std::string name, const ClassInfo* type)
    : table_(std::move(table)), name_(std::move(name)), type_(type) {}

void Scope::bind(const char* name, CallStyle style, const Operation& operation,
                 std::initializer_list<Value> defaults) const {
    // Functions of modules share the null type, so the module's name keeps their keys apart, as in
    // "tv.log"; a class is already told apart by `type_`.
    const std::string fullName = type_ ? name : name_ + "." + name;
    Binding& binding = Bindings::getInstance()->byName[{type_, fullName}];
    binding.candidates.emplace_back(operation, style, defaults);
    // A further overload needs no closure of its own, since the one in the table reaches it
    // through the same `Binding`.
    if (binding.candidates.size() > 1) return;

    binding.name = fullName;
    binding.type = type_;
    const Stack stack = mainStack();
    const StackGuard guard{stack};
    table_.pushOn(stack);
    const int table = stack.top();
    // Quicker to read back than a light userdata, whose address LuaJIT has to unpack.
    *static_cast<const Binding**>(lua_newuserdata(stack.state(), sizeof(const Binding*))) = &binding;
    lua_pushcclosure(stack.state(), dispatch, 1);
    stack.storeField(table, name);
}

void Scope::bindAccessors(const char* name, const Operation& getter, const Operation& setter) const {
    // Works on a copy, in which nil is let through to the setter itself.
    Operation takingNil = setter;
    takingNil.shape.neverNil = 0;
    bind(name, CallStyle::Method, getter);
    bind((std::string{"set_"} + name).c_str(), CallStyle::Method, takingNil);
}

Module::Module(const char* name) : scope_(globalTable(name), name, nullptr) {}

Module& Module::constant(const char* name, const Value& value) {
    scope_.table().set(name, value);
    return *this;
}

Module& Module::enumeration(const char* name, std::initializer_list<std::pair<const char*, Value>> values) {
    const Value table = newTable();
    for (const auto& [key, value] : values) table.set(key, value);
    return constant(name, table);
}

Scope Module::addClass(ClassInfo& type, const std::type_info& identity, const char* name) {
    // Comes first because it gives the type its full name, such as "tv.Node", and ties its table
    // to the base's. The module's table then gets the class under the short name, "Node".
    Objects::getInstance()->addClass(type, identity, scope_.name() + "." + name);
    Scope scope = scopeOf(type);
    constant(name, scope.table());
    return scope;
}

std::vector<BoundName> boundNames() {
    std::vector<BoundName> names;
    for (const auto& [_, binding] : Bindings::getInstance()->byName) {
        BoundName& bound = names.emplace_back(binding.type ? binding.type->name : nullptr, binding.name);
        for (const Candidate& candidate : binding.candidates) bound.overloads.push_back(candidate.overload());
    }
    // The map is ordered by the addresses of the `ClassInfo` objects, which can differ between
    // runs, so the names are sorted by text. Functions of modules have an empty class name here
    // and come first.
    const auto key = [](const BoundName& bound) {
        return std::pair<std::string_view, std::string_view>{bound.className ? bound.className : "", bound.name};
    };
    std::ranges::sort(names, {}, key);
    return names;
}

Scope Module::scopeOf(const ClassInfo& type) {
    // The name may stay empty, because `bind` uses it only for a scope without a type.
    return {Objects::getInstance()->classTable(type), {}, &type};
}

}  // namespace Tavin::Script
