/*
 * Selects at compile time how a C++ type crosses a script's stack. The free functions push and
 * read find the Convert specialisation for a type, and containers, holders and structs call them
 * again for their parts, so nested types are built up from simple ones. Each push leaves one value
 * on the stack, which the storing calls of the containers rely on. A read answers false on a
 * mismatch, and may have filled part of its target by then.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/JsonView.h"
#include "engine/base/Numbers.h"
#include "engine/base/Retained.h"
#include "engine/script/Stack.h"

namespace Tavin::Script {

/// How a `T` crosses to and from scripts. A specialisation has either or both of
///
///     static void push(Stack stack, const T& value);
///     static bool read(Stack stack, int position, T& value);  // false when something else stands there
///
/// A plain struct derives its specialisation from `AsTable`.
template <class T>
struct Convert;

// The decay turns a string literal, an array of characters, into const char*. The const matters:
// without it the array would decay to char*, which has no specialisation.
template <class T>
void push(Stack stack, const T& value) {
    Convert<std::decay_t<const T>>::push(stack, value);
}

template <class T>
bool read(Stack stack, int position, T& value) {
    return Convert<T>::read(stack, position, value);
}

// Numbers and texts

template <>
struct Convert<std::nullptr_t> {
    static void push(Stack stack, std::nullptr_t) { stack.pushNil(); }
};

// bool is arithmetic too, but a full specialisation goes before the constrained one below, so true
// crosses as a boolean and not as 1.
template <>
struct Convert<bool> {
    static void push(Stack stack, bool value) { stack.pushBoolean(value); }
    static bool read(Stack stack, int position, bool& value) { return stack.readBoolean(position, value); }
};

template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Convert<T> {
    static void push(Stack stack, T value) { stack.pushNumber(static_cast<double>(value)); }

    static bool read(Stack stack, int position, T& value) {
        double number = 0;
        if (!stack.readNumber(position, number)) return false;
        if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            // Drops the fraction, so 2.7 reads as 2. For an enum, the number isn't checked against
            // the enumerators.
            value = static_cast<T>(truncated(number));
        } else {
            // Goes through 64 bits, since an unsigned value such as 3000000000 does not fit in an
            // int.
            value = static_cast<T>(truncated<std::int64_t>(number));
        }
        return true;
    }
};

template <>
struct Convert<std::string> {
    static void push(Stack stack, std::string_view value) { stack.pushText(value); }
    static bool read(Stack stack, int position, std::string& value) { return stack.readText(position, value); }
};

// Good for pushing only: the inherited read fills a std::string and does not accept a view.
template <>
struct Convert<std::string_view> : Convert<std::string> {};

template <>
struct Convert<const char*> {
    // Null has to be caught here, because no text can be made from a null pointer.
    static void push(Stack stack, const char* value) { value ? stack.pushText(value) : stack.pushNil(); }
};

// Objects

/// Null is nil. A class that is no `Object` may be handed out only if it lives as long as the process.
template <class T>
    requires std::is_class_v<T>
struct Convert<T*> {
    using Class = std::remove_const_t<T>;

    static void push(Stack stack, const T* value) {
        if constexpr (std::is_base_of_v<Object, T>) {
            stack.pushObject(value);
        } else {
            stack.pushPermanent(const_cast<Class*>(value), classInfo<Class>);
        }
    }

    static bool read(Stack stack, int position, T*& value) {
        void* instance = stack.instanceAt(position, classInfo<Class>);
        // For an Object, the untyped pointer is taken as one to its Object base and only then cast
        // down to T. A direct cast from void* would miss any offset between the two.
        value = static_cast<T*>(static_cast<std::conditional_t<std::is_base_of_v<Object, T>, Object, T>*>(instance));
        // Null has two meanings here: from nil it is a valid null pointer, from anything else it
        // is a mismatch.
        return instance != nullptr || stack.isNil(position);
    }
};

// Shared by the holders of objects. Reading goes through a plain pointer, so the holder changes
// only once the read has succeeded, and nil empties it.
template <class T, class Holder>
struct AsPointer {
    static void push(Stack stack, const Holder& value) { stack.pushObject(value.get()); }

    static bool read(Stack stack, int position, Holder& value) {
        T* object = nullptr;
        // The qualified name is needed, as a plain read would find this struct's own member and
        // not the free function.
        if (!Script::read(stack, position, object)) return false;
        value = object;
        return true;
    }
};

template <class T>
struct Convert<Retained<T>> : AsPointer<T, Retained<T>> {};

template <class T>
struct Convert<Weak<T>> : AsPointer<T, Weak<T>> {};

// Containers

template <class T>
struct Convert<std::optional<T>> {
    static void push(Stack stack, const std::optional<T>& value) {
        value ? Script::push(stack, *value) : stack.pushNil();
    }

    static bool read(Stack stack, int position, std::optional<T>& value) {
        // Nil leaves the optional as it came, so pass in an empty one. Otherwise emplace makes a
        // default T to read into, which means that the optional holds a value even after a failed
        // read.
        return stack.isNil(position) || Script::read(stack, position, value.emplace());
    }
};

template <class T>
concept MapLike = requires { typename T::mapped_type; };

// Maps are shut out because they have a value_type and begin as well, and would match both
// container specialisations. Strings match this concept too, but their full specialisations go
// first.
template <class T>
concept ListLike = !MapLike<T> && requires(const T& list) {
    typename T::value_type;
    list.begin();
};

/// A list that counts from 1. Only a growing list, such as a vector, can be read.
template <ListLike List>
struct Convert<List> {
    using Element = typename List::value_type;

    static void push(Stack stack, const List& list) {
        const int table = stack.pushTable();
        int index = 0;
        for (const Element& element : list) {
            Script::push(stack, element);
            stack.storeElement(table, ++index);
        }
    }

    static bool read(Stack stack, int position, List& list) {
        if (!stack.isTable(position)) return false;
        for (int index = 1, count = stack.length(position); index <= count; ++index) {
            // Clears the element away at the end of each round, also when the read returns early.
            const StackGuard guard{stack};
            const int place = stack.pushElement(position, index);
            // A lone pointer takes nil as null, but a list of objects does not: a gap in it fails
            // the whole read.
            if (std::is_convertible_v<Element, const Object*> && stack.isNil(place)) return false;
            Element element{};
            if (!Script::read(stack, place, element)) return false;
            // Elements are added after those already in the list, and the ones read before a
            // failure stay.
            list.push_back(std::move(element));
        }
        return true;
    }
};

template <MapLike Map>
struct Convert<Map> {
    static void push(Stack stack, const Map& map) {
        const int table = stack.pushTable();
        for (const auto& [key, value] : map) {
            Script::push(stack, key);
            Script::push(stack, value);
            stack.storePair(table);
        }
    }

    static bool read(Stack stack, int position, Map& map) {
        if (!stack.isTable(position)) return false;
        const StackGuard guard{stack};
        stack.pushNil();
        // The key at keyPlace leads to the next pair, so each round removes the value above it and
        // leaves the key.
        for (const int keyPlace = stack.top(); stack.pushNextPair(position); stack.setTop(keyPlace)) {
            typename Map::key_type key{};
            // The key is read first, and only then does map[key] make the entry that the value is
            // read into. Keys that become equal share one entry: 1.2 and 1.7 both read as the int
            // 1.
            if (!Script::read(stack, keyPlace, key) || !Script::read(stack, keyPlace + 1, map[key])) return false;
        }
        return true;
    }
};

/// A table with elements is an array, any other an object; nil is null.
template <>
struct Convert<Json::Value> {
    static void push(Stack stack, JsonView value);
    static bool read(Stack stack, int position, Json::Value& value);
};

// push already takes a view, so both types share it. read needs a Json::Value to fill, so a view
// can be pushed but not read.
template <>
struct Convert<JsonView> : Convert<Json::Value> {};

// Plain structs

/// Makes a struct cross as a table of the fields that its `Convert` lists. A field left out keeps its default.
///
///     template <>
///     struct Tavin::Script::Convert<Place> : AsTable<Place> {
///         static void fields(auto& place, auto field) {
///             field("latitude", place.latitude);
///             field("longitude", place.longitude);
///         }
///     };
template <class T>
struct AsTable {
    static void push(Stack stack, const T& value) {
        const int table = stack.pushTable();
        // The same fields function serves both directions; the callback decides whether a field is
        // stored or read. Here the value is const, so the fields arrive as const too.
        Convert<T>::fields(value, [&](const char* name, const auto& field) {
            Script::push(stack, field);
            stack.storeField(table, name);
        });
    }

    static bool read(Stack stack, int position, T& value) {
        if (!stack.isTable(position)) return false;
        bool fits = true;
        Convert<T>::fields(value, [&](const char* name, auto& field) {
            const StackGuard guard{stack};
            const int place = stack.pushField(position, name);
            // fields calls back for every field and cannot be stopped, so after a mismatch the
            // remaining ones are looked up but no longer read. Fields read before it keep their
            // new values.
            fits = fits && (stack.isNil(place) || Script::read(stack, place, field));
        });
        return fits;
    }
};

template <>
struct Convert<Vec2> : AsTable<Vec2> {
    static void fields(auto& point, auto field) {
        field("x", point.x);
        field("y", point.y);
    }
};

template <>
struct Convert<Size> : AsTable<Size> {
    static void fields(auto& size, auto field) {
        field("width", size.width);
        field("height", size.height);
    }
};

template <>
struct Convert<Rect> : AsTable<Rect> {
    // Passes the same callback on to both parts, so a rectangle is one flat table: origin 1, 2 and
    // size 3, 4 cross as x = 1, y = 2, width = 3, height = 4.
    static void fields(auto& rect, auto field) {
        Convert<Vec2>::fields(rect.origin, field);
        Convert<Size>::fields(rect.size, field);
    }
};

// A table with just r, g and b is enough for a read; a then stays as it was in the target.
template <>
struct Convert<Color> : AsTable<Color> {
    static void fields(auto& color, auto field) {
        field("r", color.r);
        field("g", color.g);
        field("b", color.b);
        field("a", color.a);
    }
};

}  // namespace Tavin::Script
