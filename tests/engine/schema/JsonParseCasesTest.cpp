#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/schema/JsonInterop.h"
#include "engine/schema/JsonLimits.h"
#include "engine/schema/JsonValue.h"

namespace engine {
namespace {

// What a parse gives, as one text: the tree written back, which names every kind, member
// order, duplicate and character exactly, or the error.
std::string Outcome(std::string_view text) {
    const JsonParseResult parsed = ParseJson(text);
    return parsed.Ok() ? "tree " + WriteJson(parsed.value) : "error " + parsed.error;
}

struct Case {
    const char* text;
    const char* outcome;
};

// Trees: nesting with siblings at every depth, escapes and raw UTF-8 in names and values,
// strings past the short-string size, numbers at and past every machine limit (kept as text),
// duplicate names (kept, in order) and blanks around every token.
const Case kTrees[] = {
    {R"({"a":{"b":[1,{"c":[[],{}]},2]},"d":[{"e":null},[true,false]]})",
     R"(tree {"a":{"b":[1,{"c":[[],{}]},2]},"d":[{"e":null},[true,false]]})"},
    {R"([[[["deep"]]],{"k":[{"k":[{"k":1}]}]},[]])",
     R"(tree [[[["deep"]]],{"k":[{"k":[{"k":1}]}]},[]])"},
    {R"([{"x":1,"y":2},{"x":3},{},{"x":4,"y":5,"z":6},[],[[]]])",
     R"(tree [{"x":1,"y":2},{"x":3},{},{"x":4,"y":5,"z":6},[],[[]]])"},
    {R"(["\"\\\/\b\f\n\r\t","a\u0041\u00e9\u20AC\ud83d\ude00z"])",
     "tree [\"\\\"\\\\/\\b\\f\\n\\r\\t\",\"aA\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z\"]"},
    {R"({"k\n":1,"\u00e9":{"\"":2},"":""})",
     "tree {\"k\\n\":1,\"\xC3\xA9\":{\"\\\"\":2},\"\":\"\"}"},
    {"[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\",\"\x7F\"]",
     "tree [\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\",\"\x7F\"]"},
    {R"(["0123456789abcdefghij","0123456789\nabcdefghij",{"0123456789abcdefghij":"\u00e9"}])",
     "tree [\"0123456789abcdefghij\",\"0123456789\\nabcdefghij\","
     "{\"0123456789abcdefghij\":\"\xC3\xA9\"}]"},
    {"[0,-0,1.5,-1.25e-7,1E+2,2e-0,9223372036854775807,-9223372036854775808,"
     "18446744073709551616,1e400,-1e-400]",
     "tree [0,-0,1.5,-1.25e-7,1E+2,2e-0,9223372036854775807,-9223372036854775808,"
     "18446744073709551616,1e400,-1e-400]"},
    {R"({"a":1,"a":[2],"b":{"a":3,"a":4}})", R"(tree {"a":1,"a":[2],"b":{"a":3,"a":4}})"},
    {" \t\r\n{ \"a\" : [ 1 , \"b\" ] , \"c\" : { } } \n", R"(tree {"a":[1,"b"],"c":{}})"},
    {R"("root")", R"(tree "root")"},
    {"-12.5e3", "tree -12.5e3"},
    {"true", "tree true"},
    {"null", "tree null"},
};

// Errors and where they are found: at the top, in arrays, in objects, deep inside, in
// strings and names, in numbers and words.
const Case kErrors[] = {
    {"", "unexpected end of the text at byte 0"},
    {"   ", "unexpected end of the text at byte 3"},
    {"x", "invalid value at byte 0"},
    {"[1] 2", "unexpected text after the value at byte 4"},
    {"{\"a\":1} }", "unexpected text after the value at byte 8"},
    {"[1,]", "invalid value at byte 3"},
    {"[1 2]", "expected ',' or ']' at byte 3"},
    {"[", "unexpected end of the text at byte 1"},
    {"[1", "expected ',' or ']' at byte 2"},
    {"[,1]", "invalid value at byte 1"},
    {"{", "expected a member name at byte 1"},
    {"{1:2}", "expected a member name at byte 1"},
    {R"({"a"})", "expected ':' at byte 4"},
    {R"({"a":})", "invalid value at byte 5"},
    {R"({"a":1,})", "expected a member name at byte 7"},
    {R"({"a":1 "b":2})", "expected ',' or '}' at byte 7"},
    {R"({"a":1)", "expected ',' or '}' at byte 6"},
    {R"({"a":[{"b":tru}]})", "invalid value at byte 11"},
    {"[[[1,]]]", "invalid value at byte 5"},
    {R"("abc)", "unterminated string at byte 4"},
    {R"("a\x")", "invalid escape in a string at byte 4"},
    {R"("\u12")", "incomplete \\u escape at byte 3"},
    {R"("\u12G4")", "invalid \\u escape at byte 6"},
    {R"("\ud800")", "a high surrogate without a low one at byte 7"},
    {R"("\ud800\u0041")", "a high surrogate without a low one at byte 13"},
    {R"("\udc00")", "a low surrogate without a high one at byte 7"},
    {"\"\x01\"", "control character in a string at byte 1"},
    {"\"\xFF\"", "ill-formed UTF-8 in a string at byte 1"},
    {"\"\xC3\"", "ill-formed UTF-8 in a string at byte 1"},
    {"\"\\", "unterminated string at byte 2"},
    {R"({"k\q":1})", "invalid escape in a string at byte 5"},
    {"{\"k\x01\":1}", "control character in a string at byte 3"},
    {"01", "unexpected text after the value at byte 1"},
    {"-", "invalid number at byte 1"},
    {"1.", "invalid number: no digit after '.' at byte 2"},
    {"1e", "invalid number: no digit in the exponent at byte 2"},
    {"1e+", "invalid number: no digit in the exponent at byte 3"},
    {"-a", "invalid number at byte 1"},
    {".5", "invalid value at byte 0"},
    {"+1", "invalid value at byte 0"},
    {"tru", "invalid value at byte 0"},
    {"falsey", "unexpected text after the value at byte 5"},
    {"nul", "invalid value at byte 0"},
};

TEST(JsonParseCases, TreesAreReadExactly) {
    for (const Case& c : kTrees) {
        EXPECT_EQ(Outcome(c.text), c.outcome) << c.text;
    }
}

TEST(JsonParseCases, ErrorsNameTheirProblemAndByte) {
    for (const Case& c : kErrors) {
        EXPECT_EQ(Outcome(c.text), "error malformed JSON: " + std::string(c.outcome)) << c.text;
    }
}

// The limits hold exactly: the deepest nesting and the longest text allowed read, one more
// of either is refused, for arrays and objects alike.
TEST(JsonParseCases, LimitsHoldAtTheirEdge) {
    for (const std::string open : {"[", "{\"k\":"}) {
        std::string atLimit;
        for (int depth = 0; depth < kMaxJsonDepth; ++depth) {
            atLimit += open;
        }
        const std::string close(kMaxJsonDepth, open == "[" ? ']' : '}');
        EXPECT_TRUE(ParseJson(atLimit + "1" + close).Ok()) << open;
        const std::string deeper = atLimit + open + "1" + close + (open == "[" ? "]" : "}");
        EXPECT_EQ(Outcome(deeper), "error malformed JSON: nesting deeper than 256 at byte " +
                                       std::to_string(atLimit.size()))
            << open;
    }
    const std::string longest = "\"" + std::string(kMaxJsonBytes - 2, 'x') + "\"";
    const JsonParseResult parsed = ParseJson(longest);
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.value.AsString().size(), kMaxJsonBytes - 2);
    EXPECT_EQ(Outcome(longest + " "),
              "error malformed JSON: the text has " + std::to_string(kMaxJsonBytes + 1) +
                  " bytes, more than the limit of " + std::to_string(kMaxJsonBytes));
}

// Every shipped data file reads as a second, independent parser reads it (which keeps the
// last of duplicate names and compares numbers by value).
TEST(JsonParseCases, ShippedDataReadsAsAnotherParserReadsIt) {
    const std::filesystem::path data = std::filesystem::path(ASHCAMP_SOURCE_DIR) / "data";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
        const JsonParseResult parsed = ParseJson(text);
        ASSERT_TRUE(parsed.Ok()) << entry.path() << ": " << parsed.error;
        EXPECT_EQ(ToNlohmann(parsed.value), nlohmann::json::parse(text)) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace engine
