#include "engine/base/JsonView.h"

#include <climits>

#include "engine/base/Format.h"
#include "support/EngineTest.h"

namespace Testing {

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
        EXPECT_EQ(view["missing"][3].text("fallback"), "fallback");
        EXPECT_EQ(view[-1]["missing"].integer(99), 99);
    }
}

TEST(JsonView, ParsesCommentsAndRefusesDamageAndDeepNesting) {
    EXPECT_EQ(compactJson(json("// note\n{\"b\": [0.1, \"靈\"], \"a\": 1}")), "{\"a\":1,\"b\":[0.1,\"靈\"]}\n");
    for (const std::string& text : {std::string{}, std::string{"{\"a\":"}, std::string(100'000, '[')}) {
        EXPECT_FALSE(parseJson(text));
    }
}

TEST(JsonView, WritesUtf8WithOneReplacementForEachIllFormedSequence) {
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
        value[text].append(text);
        EXPECT_EQ(compactJson(value), formatText("{\"%s\":[\"%s\"]}\n", written, written));
    }
}

}  // namespace Testing
