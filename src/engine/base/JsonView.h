#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavin {

/// Reads JSON without ever failing; nothing else converts a `Json::Value`.
///
/// A missing member or element answers the fallback. One that is there, null included, is converted: only texts and
/// booleans have a text, only numbers and booleans have a number, and anything else reads as "" or 0.
/// A view does not own its value.
class JsonView {
public:
    /// Walks the elements of an array.
    class Iterator {
    public:
        using value_type = JsonView;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const Json::Value* array, int index) : array_(array), index_(index) {}

        JsonView operator*() const { return JsonView{*array_}[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) { return Iterator{array_, index_++}; }
        bool operator==(const Iterator&) const = default;

    private:
        const Json::Value* array_ = nullptr;
        int index_ = 0;
    };

    /// A missing value.
    JsonView() = default;
    JsonView(const Json::Value& value) : value_(&value) {}

    /// Missing unless this is an object with that member.
    JsonView operator[](std::string_view key) const;
    /// Missing unless this is an array with that element.
    JsonView operator[](int index) const;

    bool exists() const { return value_ != nullptr; }
    bool has(std::string_view key) const { return (*this)[key].exists(); }

    /// Also true when missing.
    bool isNull() const { return json().isNull(); }
    bool isBool() const { return json().isBool(); }
    bool isText() const { return json().isString(); }
    bool isArray() const { return json().isArray(); }
    bool isObject() const { return json().isObject(); }
    /// Written without a fraction or an exponent.
    bool isInteger() const { return json().type() == Json::intValue || json().type() == Json::uintValue; }
    bool isReal() const { return json().type() == Json::realValue; }
    bool isNumber() const { return isInteger() || isReal(); }
    /// A number or a boolean.
    bool isNumeric() const { return isNumber() || isBool(); }

    std::string text(std::string_view fallback = {}) const;
    /// Reals are truncated toward zero; a number out of range gives the nearest limit.
    int integer(int fallback = 0) const;
    std::int64_t integer64(std::int64_t fallback = 0) const;
    double real(double fallback = 0) const;
    /// True for true, a number other than 0, and a text, array or object that is not empty.
    bool boolean(bool fallback = false) const;
    /// The integer in decimal, which is how a number names a record.
    std::string decimal(int fallback = 0) const { return std::to_string(integer(fallback)); }
    /// A numeric value in decimal, any other as its text.
    std::string id() const { return isNumeric() ? std::to_string(integer64()) : text(); }

    /// The elements of an array or the members of an object; otherwise 0.
    int size() const { return static_cast<int>(json().size()); }
    bool empty() const { return size() == 0; }

    /// Anything but an array has no elements.
    Iterator begin() const { return Iterator{value_, 0}; }
    Iterator end() const { return Iterator{value_, isArray() ? size() : 0}; }
    std::vector<int> integers() const;
    std::vector<std::string> texts() const;

    /// An object's members, sorted by name; anything else has none.
    std::vector<std::pair<std::string, JsonView>> members() const;

    /// The value itself; null when missing.
    const Json::Value& json() const { return value_ ? *value_ : Json::Value::nullSingleton(); }
    operator const Json::Value&() const { return json(); }

private:
    const Json::Value* value_ = nullptr;
};

/// Nothing when the text is not JSON. Comments are allowed. Never throws.
std::optional<Json::Value> parseJson(std::string_view text);

/// Indented text that ends with a newline.
std::string styledJson(const Json::Value& value);

/// One line that ends with a newline.
std::string compactJson(const Json::Value& value);

}  // namespace Tavin
