#include "engine/base/JsonView.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

#include "engine/base/Numbers.h"
#include "engine/base/Unicode.h"

namespace Tavin {
namespace {

// Far deeper than any real document, and far shallower than a phone's stack.
constexpr int kDeepestNesting = 200;

template <class T, class Convert>
std::vector<T> convertElements(JsonView array, Convert convert) {
    std::vector<T> elements;
    for (const JsonView element : array) elements.push_back(convert(element));
    return elements;
}

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["stackLimit"] = kDeepestNesting;
    return std::unique_ptr<Json::CharReader>{builder.newCharReader()};
}

std::string_view textOf(const Json::Value& text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    return text.getString(&begin, &end) ? std::string_view{begin, end} : std::string_view{};
}

std::string_view nameOf(const Json::Value::const_iterator& member) {
    const char* end = nullptr;
    const char* begin = member.memberName(&end);
    return begin ? std::string_view{begin, end} : std::string_view{};
}

/// Whether a text or a member's name somewhere in the value holds bytes that are no UTF-8.
bool holdsIllFormedText(const Json::Value& value) {
    if (value.isString()) return !isWellFormed(textOf(value));
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (!isWellFormed(nameOf(member)) || holdsIllFormedText(*member)) return true;
    }
    return false;
}

Json::Value withWellFormedTexts(const Json::Value& value) {
    if (value.isString()) return wellFormed(textOf(value));
    if (!value.isArray() && !value.isObject()) return value;
    Json::Value mended{value.type()};
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (value.isArray()) {
            mended.append(withWellFormedTexts(*member));
        } else {
            mended[wellFormed(nameOf(member))] = withWellFormedTexts(*member);
        }
    }
    return mended;
}

std::string writeJson(const Json::Value& value, const char* indentation) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["commentStyle"] = "None";
    // Texts go out as their bytes, so a stray byte handed to a setter, or the lone surrogate that the reader makes of
    // "\uDFAA", would reach the file as it is, and a strict reader refuses the whole file for it.
    builder["emitUTF8"] = true;
    builder["precision"] = 16;
    if (holdsIllFormedText(value)) return Json::writeString(builder, withWellFormedTexts(value)) + '\n';
    return Json::writeString(builder, value) + '\n';
}

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    const Json::Value* member = isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr;
    return member ? JsonView{*member} : JsonView{};
}

JsonView JsonView::operator[](int index) const {
    return isArray() && index >= 0 && index < size() ? JsonView{(*value_)[index]} : JsonView{};
}

std::string JsonView::text(std::string_view fallback) const {
    if (!value_) return std::string{fallback};
    return isText() || isBool() ? value_->asString() : std::string{};
}

int JsonView::integer(int fallback) const {
    return saturated(integer64(fallback));
}

std::int64_t JsonView::integer64(std::int64_t fallback) const {
    if (!value_) return fallback;
    return value_->type() == Json::intValue ? value_->asInt64() : truncated<std::int64_t>(real());
}

double JsonView::real(double fallback) const {
    if (!value_) return fallback;
    return isNumeric() ? value_->asDouble() : 0;
}

bool JsonView::boolean(bool fallback) const {
    if (!value_) return fallback;
    if (isText()) return !text().empty();
    return isNumeric() ? real() != 0 : !empty();
}

std::vector<int> JsonView::integers() const {
    return convertElements<int>(*this, [](JsonView element) { return element.integer(); });
}

std::vector<std::string> JsonView::texts() const {
    return convertElements<std::string>(*this, [](JsonView element) { return element.text(); });
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    std::vector<std::pair<std::string, JsonView>> members;
    if (!isObject()) return members;
    for (auto member = value_->begin(); member != value_->end(); ++member) members.emplace_back(member.name(), *member);
    return members;
}

std::optional<Json::Value> parseJson(std::string_view text) {
    thread_local const std::unique_ptr<Json::CharReader> reader = makeReader();
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
        return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

std::string styledJson(const Json::Value& value) {
    return writeJson(value, "   ");
}

std::string compactJson(const Json::Value& value) {
    return writeJson(value, "");
}

}  // namespace Tavin
