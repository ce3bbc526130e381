/*
 * Reads, compares and changes JSON values leniently, and moves them between text, files and
 * memory. Numbers are read through real and clamped for int by nearestInteger, while searches
 * compare through text, so 7 and "7" are equal. find, contains and erase share one test for a
 * match. parse reports bad text with an empty optional, and readJsonFile turns that into an
 * exception.
 */
#include "server/Data.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace Sandbox {

namespace {

// Clamps first, because casting a double outside the range of int is undefined: 3e9 gives
// 2147483647. The cast then cuts off the fraction, so 2.9 gives 2.
int nearestInteger(double number) {
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

bool matches(const Json::Value& element, const Json::Value& value, const std::string& key) {
    // The list may hold records or bare values. A record without the key reads as null, whose text
    // is empty.
    return text(element.isObject() ? element[key] : element) == text(value);
}

// One body for both find overloads: Value is deduced as const or not, and the pointer follows it.
template <class Value>
Value* findIn(Value& list, const Json::Value& value, const std::string& key) {
    for (Value& element : list) {
        if (matches(element, value, key)) return &element;
    }
    return nullptr;
}

}  // namespace

double real(const Json::Value& value, double fallback) {
    if (value.isNumeric() || value.isBool()) return value.asDouble();
    const std::string digits = text(value);
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Text such as "inf" or "nan" parses without an error but is not finite, so it gives the
    // fallback.
    return error == std::errc{} && std::isfinite(number) ? number : fallback;
}

int integer(const Json::Value& value, int fallback) {
    return nearestInteger(real(value, fallback));
}

std::string text(const Json::Value& value) {
    // asString throws for arrays and objects, so they are sorted out first.
    return value.isArray() || value.isObject() ? std::string{} : value.asString();
}

Json::Value object(std::initializer_list<std::pair<std::string, Json::Value>> members) {
    Json::Value result{Json::objectValue};
    for (const auto& [name, value] : members) result[name] = value;
    return result;
}

Json::Value array(std::initializer_list<Json::Value> elements) {
    Json::Value result{Json::arrayValue};
    for (const Json::Value& element : elements) result.append(element);
    return result;
}

int add(Json::Value& number, int amount) {
    // Summed as double, so passing the limit of int stops there instead of overflowing. Text turns
    // into a number: "5" plus 2 is stored as 7.
    const int sum = nearestInteger(real(number) + amount);
    number = sum;
    return sum;
}

bool contains(const Json::Value& list, const Json::Value& element) {
    return find(list, element) != nullptr;
}

Json::Value* find(Json::Value& list, const Json::Value& value, const std::string& key) {
    return findIn(list, value, key);
}

const Json::Value* find(const Json::Value& list, const Json::Value& value, const std::string& key) {
    return findIn(list, value, key);
}

bool erase(Json::Value& list, const Json::Value& value, const std::string& key) {
    // Keeps what does not match, so all matches go, not just the first: erasing 1 from [1, 2, 1]
    // leaves [2].
    Json::Value rest = array();
    for (const Json::Value& element : list) {
        if (!matches(element, value, key)) rest.append(element);
    }
    if (rest.size() == list.size()) return false;
    list = std::move(rest);
    return true;
}

void merge(Json::Value& target, const Json::Value& changes) {
    if (!target.isObject() || !changes.isObject()) {
        target = changes;
        return;
    }
    // Merging {"a": {"y": 3}} into {"a": {"x": 1, "y": 2}} keeps x and sets y to 3. A new member
    // starts as null and is replaced whole, as arrays are; a null in the changes overwrites and
    // does not remove.
    for (const std::string& name : changes.getMemberNames()) merge(target[name], changes[name]);
}

std::optional<Json::Value> parse(std::string_view json) {
    const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder{}.newCharReader()};
    try {
        Json::Value value;
        if (reader->parse(json.data(), json.data() + json.size(), &value, nullptr)) return value;
        // Bad syntax makes the reader answer false, while nesting that is too deep makes it throw;
        // callers see the same result for both.
        return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

std::string written(const Json::Value& value) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    style["commentStyle"] = "None";
    style["emitUTF8"] = true;
    return Json::writeString(style, value);
}

Json::Value readJsonFile(const std::filesystem::path& file) {
    const std::ifstream stream{file, std::ios::binary};
    if (!stream) return {};
    std::ostringstream content;
    content << stream.rdbuf();
    auto value = parse(content.str());
    if (!value) throw std::runtime_error{file.string() + " is not JSON"};
    return std::move(*value);
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    // The draft lies beside the target, so the rename stays on one file system and a reader meets
    // the old content or the new, never half of it.
    const std::filesystem::path draft = file.string() + ".draft";
    std::ofstream stream{draft, std::ios::binary};
    stream << content;
    // Closed before the check, so that a failure to flush the last bytes is noticed too.
    stream.close();
    if (!stream) throw std::runtime_error{"cannot write " + draft.string()};
    std::filesystem::rename(draft, file);
}

}  // namespace Sandbox
