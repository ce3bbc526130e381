/*
 * Checks reading JSON through a tolerant view and writing it so that it can be read again. The
 * view turns any kind of value into text, a number or an id without failing. The writers, compact
 * and styled, must mend ill-formed UTF-8 and give a double enough digits to come back bit for bit,
 * with null for what JSON cannot express. The last test mixes both kinds of mending in one
 * document, where a replacement put in the wrong place would show.
 */
#include "engine/base/JsonView.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Format.h"
#include "support/EngineTest.h"

namespace Testing {

// The fallback is for missing values only: a number read as text gives an empty text, not
// "fallback". Integers are cut towards zero, -7.9 to -7, and held within int, so 5e9 gives INT_MAX
// while its id keeps all the digits.
TEST(JsonView, ConvertsEveryKindOfValueWithoutFailing) {
    const struct {
        const char* value;
        const char* text;
        int integer;
        const char* id;
    } cases[] = {
        {R"("12")", "12", 0, "12"},         {"12", "", 12, "12"}, {"-7.9", "", -7, "-7"},
        {"true", "true", 1, "1"},           {"null", "", 0, ""},  {"[1]", "", 0, ""},
        {"5e9", "", INT_MAX, "5000000000"}, {"{}", "", 0, ""},
    };
    for (const auto& [source, text, integer, id] : cases) {
        SCOPED_TRACE(source);
        const Json::Value value = json(source);
        const JsonView view{value};
        EXPECT_EQ(view.text("fallback"), text);
        EXPECT_EQ(view.integer(99), integer);
        EXPECT_EQ(view.id(), id);
        // A step to a missing member or index gives a view that can be stepped into again, so a
        // whole path needs just one fallback at its end.
        EXPECT_EQ(view["missing"][3].text("fallback"), "fallback");
        EXPECT_EQ(view[-1]["missing"].integer(99), 99);
    }
}

TEST(JsonView, ParsesCommentsAndRefusesDamageAndDeepNesting) {
    // Members come out sorted by name, a before b, and the text ends with a line break.
    EXPECT_EQ(compactJson(json("// note\n{\"b\": [0.1, \"靈\"], \"a\": 1}")), "{\"a\":1,\"b\":[0.1,\"靈\"]}\n");
    // A parser that recurses without a limit could exhaust the stack on 100,000 open brackets;
    // this one has to refuse them.
    for (const std::string& text : {std::string{}, std::string{"{\"a\":"}, std::string(100'000, '[')}) {
        EXPECT_FALSE(parseJson(text));
    }
}

TEST(JsonView, WritesUtf8WithOneReplacementForEachIllFormedSequence) {
    // The UTF-8 form of U+FFFD, the replacement character.
    constexpr const char* kMended = "\xEF\xBF\xBD";
    const struct {
        const char* story;
        std::string text;
        std::string written;
    } cases[] = {
        {"well-formed, a replacement too", "靈🐉 \xEF\xBF\xBD", "靈🐉 \xEF\xBF\xBD"},
        {"bytes that begin nothing",
         "a\xFF"
         "b\x80"
         "c",
         formatText("a%sb%sc", kMended, kMended)},
        {"overlong forms",
         "\xC0\xAF"
         "\xE0\x80\xAF",
         formatText("%s%s", kMended, kMended)},
        {"what the reader makes of a lone surrogate", "\xED\xBE\xAA", kMended},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", kMended},
        {"cut short, inside and at the end",
         "\xE9\x9D"
         "x\xF0\x9F\x98",
         formatText("%sx%s", kMended, kMended)},
    };
    for (const auto& [story, text, written] : cases) {
        SCOPED_TRACE(story);
        Json::Value value;
        // The same bytes serve as member name and as value, since both must be mended.
        value[text].append(text);
        EXPECT_EQ(compactJson(value), formatText("{\"%s\":[\"%s\"]}\n", written, written));
    }
}

namespace {

using Limits = std::numeric_limits<double>;

/// Equal as doubles go, so that 0 is not -0 and NaN is NaN.
bool isSameDouble(double one, double other) {
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
}

}  // namespace

// Sixteen digits turn 0.1 + 0.2 into 0.3, a different double, so such numbers need 17. Those that
// do read back keep the shorter text: 0.1 stays 0.1 instead of 0.10000000000000001.
TEST(JsonView, WritesEveryNumberSoThatItReadsBackAndKeepsTheTextOfThoseThatDid) {
    const struct {
        const char* story;
        double number;
        const char* written;
        bool isNumber;
    } cases[] = {
        {"the largest double, which 16 digits round up past it", Limits::max(), "1.7976931348623157e+308", true},
        {"the lowest", Limits::lowest(), "-1.7976931348623157e+308", true},
        {"the smallest normal, which 16 digits take down", Limits::min(), "2.2250738585072014e-308", true},
        {"the largest subnormal, which has those 16 digits", 2.2250738585072009e-308, "2.225073858507201e-308", true},
        {"the smallest subnormal", Limits::denorm_min(), "4.940656458412465e-324", true},
        {"an integer above 2^53", 12345678901234568.0, "12345678901234568.0", true},
        {"a sum that 16 digits round", 0.1 + 0.2, "0.30000000000000004", true},
        {"a tenth", 0.1, "0.1", true},
        {"a large round number", 1e300, "1e+300", true},
        {"a whole number", 100, "100.0", true},
        {"negative zero", -0.0, "-0.0", true},
        {"infinity", Limits::infinity(), "null", false},
        {"negative infinity", -Limits::infinity(), "null", false},
        {"not a number", Limits::quiet_NaN(), "null", false},
    };
    for (const auto& [story, number, written, isNumber] : cases) {
        SCOPED_TRACE(story);
        Json::Value value;
        value["n"] = number;
        EXPECT_EQ(compactJson(value), formatText("{\"n\":%s}\n", written));
        const std::string styled = styledJson(value);
        EXPECT_EQ(styled, formatText("{\n   \"n\" : %s\n}\n", written));
        const Json::Value back = parseJson(styled).value_or("unreadable");
        const JsonView read{back};
        // Infinities and NaN come back as null. Whole doubles are written with ".0", as in 100.0,
        // and so are still real after reading.
        EXPECT_EQ(read["n"].isReal(), isNumber);
        if (isNumber) {
            EXPECT_TRUE(isSameDouble(read["n"].real(), number)) << read["n"].real();
        }
    }
}

TEST(JsonView, MendsOnlyTheNumbersThatWouldNotReadBackInADocumentOfBothKinds) {
    Json::Value value;
    value["kept"] = 0.1;
    value["largest"] = Limits::max();
    value["list"].append(1e300);
    value["list"].append(Limits::min());
    value["list"].append(Limits::infinity());
    value["list"].append(-0.0);
    // An integer among the doubles: it has to stay 7, without ".0".
    value["list"].append(7);
    // Mended, this name sorts before "🐉", which it follows: the numbers are not written in the order they are met.
    value["\xFF"]["text"] = "a\xFF";
    value["\xFF"]["sum"] = 0.1 + 0.2;
    // This name begins with byte 0xF0 and sorts before the raw 0xFF, but after 0xEF, with which
    // the mended name begins.
    value["🐉"] = 12345678901234568.0;

    EXPECT_EQ(
        compactJson(value),
        "{\"kept\":0.1,\"largest\":1.7976931348623157e+308,\"list\":[1e+300,2.2250738585072014e-308,null,-0.0,7],"
        "\"\xEF\xBF\xBD\":{\"sum\":0.30000000000000004,\"text\":\"a\xEF\xBF\xBD\"},\"🐉\":12345678901234568.0}\n");
    // The space after the colon that precedes the nested object is part of the expected text, so
    // trimming line ends in this literal breaks the test.
    EXPECT_EQ(styledJson(value), R"({
   "kept" : 0.1,
   "largest" : 1.7976931348623157e+308,
   "list" : [ 1e+300, 2.2250738585072014e-308, null, -0.0, 7 ],
   "�" : 
   {
      "sum" : 0.30000000000000004,
      "text" : "a�"
   },
   "🐉" : 12345678901234568.0
}
)");
}

}  // namespace Testing
