#include "engine/base/JsonView.h"

#include <json/reader.h>
#include <json/writer.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The writer's significant digits. Every number that reads back at 16 keeps the text that files and peers already have;
// the rest need 17, which give back any double.
constexpr int kDigits = 16;
constexpr int kAllDigits = 17;

/// A finite double as "%.*g" writes it in the C locale, which is how the writer writes it too.
std::string decimal(double real, int digits) {
    // Longer than any double's text at 17 digits, "-1.7976931348623157e+308" among them.
    std::array<char, 32> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), real, std::chars_format::general, digits).ptr;
    return std::string{text.data(), end};
}

/// Whether the reader gives back exactly this double from the text that the writer makes of it. The reader takes a
/// number as the standard streams do, which agree with `from_chars` to the bit, and refuses one that overflows. NaN
/// is written as null, as it should be; an infinity is not.
bool readsBack(double real) {
    if (std::isnan(real)) return true;
    if (std::isinf(real)) return false;
    const std::string text = decimal(real, kDigits);
    double back = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    return error == std::errc{} && std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(real);
}

/// Whether the value holds what the writer would not give as it is: a text or a member's name with bytes that are no
/// UTF-8, or a number whose text would not read back as that number.
bool needsMending(const Json::Value& value) {
    if (value.isString()) return !isWellFormed(textOf(value));
    if (value.type() == Json::realValue) return !readsBack(value.asDouble());
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (!isWellFormed(nameOf(member)) || needsMending(*member)) return true;
    }
    return false;
}

// The writer cannot be told the digits of one number, so a number that needs 17 goes in as a text: this byte, then
// the number's text. The byte is no UTF-8, so no mended text holds it, and the writer passes it on raw; once the
// document is written, each such text becomes its number.
constexpr char kNumberMark = '\xFF';

/// The double's text at 17 digits behind the mark, with ".0" when it has no point or exponent, as the writer adds to
/// keep it a real.
std::string markedNumber(double real) {
    std::string marked = kNumberMark + decimal(real, kAllDigits);
    if (marked.find_first_of(".e") == std::string::npos) marked += ".0";
    return marked;
}

/// A copy that the writer can write: texts and names well-formed, an infinity null, as NaN already is, and a number
/// that 16 digits would not give back marked, for `withMarkedNumbers`.
Json::Value mended(const Json::Value& value) {
    if (value.isString()) return wellFormed(textOf(value));
    if (value.type() == Json::realValue) {
        const double real = value.asDouble();
        if (std::isinf(real)) return Json::Value{};
        return readsBack(real) ? value : Json::Value{markedNumber(real)};
    }
    if (!value.isArray() && !value.isObject()) return value;
    Json::Value copy{value.type()};
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (value.isArray()) {
            copy.append(mended(*member));
        } else {
            copy[wellFormed(nameOf(member))] = mended(*member);
        }
    }
    return copy;
}

/// Puts each marked number in the place of the text that holds it. The search goes by the mark, not by the order of
/// the members, since a mended name may sort elsewhere than the name it replaces.
std::string withMarkedNumbers(const std::string& written) {
    std::string text;
    text.reserve(written.size());
    std::size_t copied = 0;
    for (std::size_t mark = written.find(kNumberMark); mark != std::string::npos;
         mark = written.find(kNumberMark, copied)) {
        const std::size_t quote = written.find('"', mark);
        text.append(written, copied, mark - 1 - copied).append(written, mark + 1, quote - mark - 1);
        copied = quote + 1;
    }
    return text.append(written, copied);
}

std::string writeJson(const Json::Value& value, const char* indentation) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["commentStyle"] = "None";
    // Texts go out as their bytes, so a stray byte handed to a setter, or the lone surrogate that the reader makes of
    // "\uDFAA", would reach the file as it is, and a strict reader refuses the whole file for it.
    builder["emitUTF8"] = true;
    builder["precision"] = kDigits;
    if (needsMending(value)) return withMarkedNumbers(Json::writeString(builder, mended(value))) + '\n';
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
