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

// Plain string bytes are passed in runs: whatever ends a run (the quote, an escape, a
// multi-byte character, a control character, the text's end) is found at every offset in it,
// in values and member names alike.
TEST(JsonParse, StringRunsEndWhereTheirFirstSpecialByteIs) {
    struct Case {
        const char* tail;      // after the plain run, inside the string
        const char* expected;  // the string read, after the run; null: refused
        const char* error;
    };
    const Case cases[] = {
        {"\"", "", nullptr},
        {"\\n-\"", "\n-", nullptr},
        {"\\u00e9\"", "\xC3\xA9", nullptr},
        {"\xC3\xA9-\"", "\xC3\xA9-", nullptr},
        {"\x7F\"", "\x7F", nullptr},
        {"\x1F\"", nullptr, "control character in a string"},
        {"\xFF\"", nullptr, "ill-formed UTF-8 in a string"},
        {"\\q\"", nullptr, "invalid escape in a string"},
        {"", nullptr, "unterminated string"},
    };
    for (std::size_t width = 0; width <= 17; ++width) {
        const std::string run(width, 'a');
        for (const Case& c : cases) {
            for (const bool asKey : {false, true}) {
                const std::string opening = asKey ? "{\"" : "[\"";
                const std::string text = opening + run + c.tail;
                const JsonParseResult parsed = ParseJson(text + (c.expected == nullptr ? ""
                                                                 : asKey               ? ":1}"
                                                                                       : "]"));
                if (c.expected == nullptr) {
                    const std::size_t at = c.tail[0] == '\0' ? text.size() : 2 + width;
                    const std::size_t byte =
                        std::string_view(c.tail).starts_with("\\") ? at + 2 : at;
                    EXPECT_EQ(parsed.error, "malformed JSON: " + std::string(c.error) +
                                                " at byte " + std::to_string(byte))
                        << width << ": " << text;
                    continue;
                }
                ASSERT_TRUE(parsed.Ok()) << width << ": " << text << ": " << parsed.error;
                EXPECT_EQ(
                    asKey ? parsed.value.AsObject()[0].name : parsed.value.AsArray()[0].AsString(),
                    run + c.expected)
                    << width;
            }
        }
    }
}

// A member name waits while its value is read: decoding the value leaves the name as it was.
TEST(JsonParse, DecodedNamesAndValuesKeepTheirOwnCharacters) {
    const JsonParseResult parsed =
        ParseJson(R"({"k\u00e9y": "v\n", "n\t": {"m\"": ["\u00e9", "w\\"]}, "p": "q"})");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const JsonValue::Object& members = parsed.value.AsObject();
    ASSERT_EQ(members.size(), 3U);
    EXPECT_EQ(members[0].name, "k\xC3\xA9y");
    EXPECT_EQ(members[0].value.AsString(), "v\n");
    EXPECT_EQ(members[1].name, "n\t");
    const JsonMember& inner = members[1].value.AsObject().at(0);
    EXPECT_EQ(inner.name, "m\"");
    EXPECT_EQ(inner.value.AsArray().at(0).AsString(), "\xC3\xA9");
    EXPECT_EQ(inner.value.AsArray().at(1).AsString(), "w\\");
    EXPECT_EQ(members[2].name, "p");
    EXPECT_EQ(members[2].value.AsString(), "q");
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
