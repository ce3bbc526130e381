#include "engine/widgets/reader/NodeKeys.h"

#include <charconv>
#include <optional>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/widgets/reader/LayoutFault.h"
#include "engine/widgets/reader/NodeKinds.h"

namespace Tavin {
namespace {

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits{text.substr(1)};
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string keyNamesOf(JsonView node) {
    std::string names;
    for (const auto& [key, value] : node.members()) names += " \"" + key + '"';
    return names;
}

}  // namespace

NodeKeys::NodeKeys(JsonView node, Variables variables, Size parentSize)
    : node_(node), variables_(std::move(variables)), parentSize_(parentSize) {
    for (const auto& [key, value] : node_.members()) {
        if (findNodeKind(key)) kind_ = key;
    }
    if (kind_.empty()) throw LayoutFault{"no kind is among a node's keys:" + keyNamesOf(node_)};
}

void NodeKeys::defineWith() {
    for (const auto& [name, value] : take("with").members()) define(name, substituted(value.id()));
}

JsonView NodeKeys::take(const std::string& key) {
    taken_.insert(key);
    return node_[key];
}

std::string NodeKeys::text(const std::string& key, const std::string& fallback) {
    const JsonView value = take(key);
    if (value.exists() && !value.isText()) refuse(key, "is not a text");
    return substituted(value.text(fallback));
}

bool NodeKeys::flag(const std::string& key, bool fallback) {
    const JsonView value = take(key);
    if (value.exists() && !value.isBool()) refuse(key, "is neither true nor false");
    return value.boolean(fallback);
}

float NodeKeys::number(const std::string& key, float fallback) {
    const JsonView value = take(key);
    if (value.exists() && !value.isNumber()) refuse(key, "is not a number");
    return static_cast<float>(value.real(fallback));
}

int NodeKeys::integer(const std::string& key, int fallback) {
    return truncated(number(key, static_cast<float>(fallback)));
}

Color NodeKeys::color(const std::string& key, Color fallback) {
    if (!has(key)) return fallback;
    const auto color = parseColor(text(key));
    if (!color) refuse(key, "is not a colour");
    return *color;
}

Vec2 NodeKeys::pair(const std::string& key, Vec2 fallback) {
    const JsonView value = take(key);
    if (!value.exists()) return fallback;
    if (value.isArray() && value.size() != 2) refuse(key, "is not a pair");
    return {length(key, value.isArray() ? value[0] : value, parentSize_.width),
            length(key, value.isArray() ? value[1] : value, parentSize_.height)};
}

Size NodeKeys::size(const std::string& key, Size fallback) {
    const Vec2 extent = pair(key, fallback.extent());
    return {extent.x, extent.y};
}

float NodeKeys::length(const std::string& key, JsonView value, float whole) const {
    if (value.isNumber()) return static_cast<float>(value.real());
    const std::string text = value.text();
    char* end = nullptr;
    const float percent = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || std::string_view{end} != "%") refuse(key, "holds neither numbers nor shares");
    return whole * percent / 100;
}

std::string NodeKeys::substituted(std::string text) const {
    for (const auto& [name, value] : variables_) {
        const std::string mark = '{' + name + '}';
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

void NodeKeys::checkAllTaken() const {
    for (const auto& [key, value] : node_.members()) {
        if (!taken_.contains(key)) refuse(key, "is no key of this kind");
    }
}

void NodeKeys::refuse(const std::string& key, const std::string& reason) const {
    throw LayoutFault{formatText(R"(%s "%s": "%s" %s)", kind_, node_[kind_].text(), key, reason)};
}

}  // namespace Tavin
