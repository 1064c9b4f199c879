#include <gtest/gtest.h>

#include <string>

#include "engine/schema/JsonInterop.h"
#include "engine/schema/JsonLimits.h"
#include "engine/schema/JsonValue.h"
#include "support/FuzzLoop.h"

namespace engine {
namespace {

TEST(JsonParse, ReadsEveryKindAndKeepsNumberTexts) {
    const JsonParseResult parsed = ParseJson(
        " {\"a\" : [1, -0.5e+3, 18446744073709551616, 1e400], \"b\": {\"c\": null},"
        " \"t\": true, \"f\": false, \"s\": \"q\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\","
        " \"e\": [], \"o\": {}} ");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const JsonValue& a = *parsed.value.Find("a");
    EXPECT_EQ(a.AsArray()[1].AsNumberText(), "-0.5e+3");
    EXPECT_EQ(a.AsArray()[2].AsNumberText(), "18446744073709551616");
    EXPECT_EQ(a.AsArray()[3].AsNumberText(), "1e400") << "no double holds it; the text stays";
    EXPECT_TRUE(parsed.value.Find("b")->Find("c")->IsNull());
    EXPECT_EQ(parsed.value.Find("s")->AsString(), "q\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_TRUE(parsed.value.Find("e")->AsArray().empty());
    EXPECT_TRUE(parsed.value.Find("o")->AsObject().empty());
    EXPECT_EQ(WriteJson(ParseJson(WriteJson(parsed.value)).value), WriteJson(parsed.value));
}

// Open containers share the parser's item stacks: each item must land in its own container,
// also after a nested one closes and with siblings at every level.
TEST(JsonParse, ItemsStayInTheirOwnContainerAcrossNesting) {
    for (const char* text :
         {R"([[1,[2,{"k":[3,{}]}],4],{"x":{"y":[]},"z":5},6])",
          R"({"a":{"b":{"c":[1,2]},"d":[[],[3]]},"e":[{"f":1},{"g":[{}]}],"h":7})",
          R"([[[[]]],[],{},[{"a":[]}]])"}) {
        const JsonParseResult parsed = ParseJson(text);
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        EXPECT_EQ(WriteJson(parsed.value), text);
    }
}

// Blanks are passed in runs: every width around every token, up to the text's end, is skipped,
// and blanks inside a string stay in it.
TEST(JsonParse, BlankRunsOfEveryWidthAreSkippedAndKeptInStrings) {
    for (std::size_t width = 0; width <= 17; ++width) {
        const std::string run(width, ' ');
        const std::string mixed = run + "\t" + run + "\r\n" + run;
        const std::string words = "a" + run + "b";
        for (const std::string& blank : {run, mixed}) {
            const std::string text = blank + "{" + blank + "\"" + words + "\"" + blank + ":" +
                                     blank + "[" + blank + "1" + blank + "," + blank + "\"" +
                                     words + "\"" + blank + "]" + blank + "}" + blank;
            const JsonParseResult parsed = ParseJson(text);
            ASSERT_TRUE(parsed.Ok()) << width << ": " << parsed.error;
            EXPECT_EQ(WriteJson(parsed.value), "{\"" + words + "\":[1,\"" + words + "\"]}")
                << width;
        }
    }
}

TEST(JsonParse, RefusesWhatIsNotJson) {
    for (const char* text :
         {"",    " ",   "{",       "[1,]",  "{\"a\"}",  "{\"a\":1,}",  "01",          "1.",
          "-",   "1e",  "\"\\x\"", "\"a",   "\"\x01\"", "\"\\ud800\"", "\"\\udc00\"", "\"\xFF\"",
          "tru", "nul", "[1] 2",   "{1:2}", "\"\\u12\""}) {
        const JsonParseResult parsed = ParseJson(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_EQ(parsed.error.rfind("malformed JSON: ", 0), 0U) << parsed.error;
    }
}

// Hostile nesting and size end in an error, for the record layer and for code that reads
// outside input into nlohmann::json.
TEST(JsonParse, DepthAndSizeAreBounded) {
    const std::string atLimit = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(atLimit).Ok());
    const std::string deep = test_support::DeepNesting(1'000'000);
    EXPECT_NE(ParseJson(deep).error.find("nesting deeper than 256"), std::string::npos);
    EXPECT_NE(ParseJson(test_support::DeepObject(100'000)).error.find("nesting"),
              std::string::npos);
    const std::string huge = "\"" + std::string(kMaxJsonBytes, 'x') + "\"";
    EXPECT_NE(ParseJson(huge).error.find("more than the limit"), std::string::npos);

    std::string error;
    EXPECT_TRUE(ParseBoundedJson(deep, &error).is_discarded());
    EXPECT_NE(error.find("nesting"), std::string::npos);
    EXPECT_THROW(ParseBoundedJsonOrThrow(huge), std::invalid_argument);
    EXPECT_EQ(ParseBoundedJsonOrThrow(R"({"a":[1,"b"]})").dump(), R"({"a":[1,"b"]})");
}

// Any text either parses into a tree that writes back to a text parsing the same, or fails
// with a message.
TEST(JsonParse, Fuzz) {
    test_support::RunFuzzLoop(
        {test_support::DeepNesting(100'000), test_support::DeepObject(10'000),
         R"({"a":[1,2.5e-3,"x\u00e9",{"b":null,"c":true}],"d":1e400})", "[[[[[]]]]]"},
        [](std::string_view text) {
            const JsonParseResult parsed = ParseJson(text);
            if (!parsed.Ok()) {
                EXPECT_FALSE(parsed.error.empty());
                return;
            }
            const std::string written = WriteJson(parsed.value);
            EXPECT_EQ(WriteJson(ParseJson(written).value), written);
        },
        1000);
}

}  // namespace
}  // namespace engine
