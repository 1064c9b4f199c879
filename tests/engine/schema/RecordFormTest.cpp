/*
 * Pins the exact JSON text that records and bare floats are written as, and checks what that text
 * reads back to. Populated() supplies a record full of edge values, and the tests adjust their own
 * copies before calling ToJson. The golden table fixes the text in both write modes, the round
 * trip sends text through FromJson, and the tree tests compare ToJson with
 * WriteJson(ToJsonValue(...)). Persistence mode leaves out plain numeric zeros, so a zero in a
 * member whose constructor value is not zero does not survive a round trip, and several values
 * here are chosen around that.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "TestRecords.h"
#include "engine/schema/Record.h"

namespace schema_test {
namespace {

Everything Populated() {
    Everything e;
    e.flag = true;
    e.on = false;
    e.i32 = -7;
    e.i64 = std::numeric_limits<std::int64_t>::min();
    e.u32 = std::numeric_limits<std::uint32_t>::max();
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.f = 0.1f;
    e.d = 0.1 + 0.2;
    e.text = "a\"b\n\xC3\xA9";
    e.weapon = Weapon::Bow;
    // Bar's constructor sets a to 3, so this zero differs from the default and is still left out
    // in Persistence mode: the text is {"label":"x"}.
    e.bar = {0, "x"};
    e.cell = {0, 5};
    e.bars = {{1, ""}, {}};
    // Clears the constructor's 1, 2, 3; an empty list is still written, as [], so a read does not
    // bring those three back.
    e.numbers = {};
    // Given out of order on purpose: std::map sorts its keys, so the text has a before b.
    e.byName = {{"b", 2}, {"a", 1}};
    e.byId = {{10, {4, ""}}};
    // An optional that holds zero is written as 0, unlike a plain zero member; only an empty one
    // counts as null.
    e.maybe = 0;
    e.position = {1.5f, 0.0f, -2.0f};
    // All four parts are zero, so Persistence mode drops the whole member, while a default
    // rotation is written as {"w":1}.
    e.rotation = {0.0f, 0.0f, 0.0f, 0.0f};
    e.color = {1.0f, 0.5f, 0.0f, 1.0f};
    e.tile = {0, -1};
    e.duration = -TimeSpan(1, 2, 3, 4, 500);
    e.id = *Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    e.SetLevel(7);
    return e;
}

TEST(RecordForm, GoldenTexts) {
    Everything populated = Populated();
    // The member behind "doubled" is private and has no public setter, so a read sets it; members
    // absent from this text keep what Populated() gave them.
    FromJson(R"({"doubled":14})", populated);
    const struct {
        const char* name;
        Everything record;
        WriteMode mode;
        const char* expected;
    } cases[] = {
        {"defaults leave out zeros and nulls but keep booleans, texts, lists, maps", Everything{},
         WriteMode::Persistence,
         R"({"flag":false,"on":true,"text":"","bar":{"a":3,"label":""},"bars":[],)"
         R"("numbers":[1,2,3],"byName":{},"byId":{},"rotation":{"w":1}})"},
        {"every kind populated", populated, WriteMode::Persistence,
         R"({"flag":true,"on":false,"i32":-7,"i64":-9223372036854775808,"u32":4294967295,)"
         R"("u64":18446744073709551615,"f":0.1,"d":0.30000000000000004,"text":"a\"b\n)"
         "\xC3\xA9"
         R"(","weapon":2,"bar":{"label":"x"},"cell":{"y":5},"bars":[{"a":1,"label":""},)"
         R"({"a":3,"label":""}],"numbers":[],"byName":{"a":1,"b":2},)"
         R"("byId":{"10":{"a":4,"label":""}},"maybe":0,"position":{"x":1.5,"z":-2},)"
         R"("color":{"r":1,"g":0.5,"a":1},"tile":{"y":-1},"duration":"-1.02:03:04.5000000",)"
         R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e","level":7,"doubled":14})"},
        {"full mode writes defaults and nulls", Everything{}, WriteMode::Full,
         R"({"flag":false,"on":true,"i32":0,"i64":0,"u32":0,"u64":0,"f":0,"d":0,"text":"",)"
         R"("weapon":0,"bar":{"a":3,"label":""},"cell":{"x":0,"y":0},"bars":[],)"
         R"("numbers":[1,2,3],"byName":{},"byId":{},"maybe":null,"position":{"x":0,"y":0,)"
         R"("z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},"color":{"r":0,"g":0,"b":0,"a":0},)"
         R"("tile":{"x":0,"y":0},"duration":"00:00:00",)"
         R"("id":"00000000-0000-0000-0000-000000000000","level":0,"doubled":0})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToJson(c.record, c.mode), c.expected) << c.name;
    }
}

TEST(RecordForm, RoundTripKeepsEveryValueExactly) {
    Everything original = Populated();
    // These changes replace values that Persistence mode would drop: the all-zero rotation would
    // read back with w = 1, and bar.a = 0 would read back as 3.
    original.rotation = {0.0f, 0.70710677f, 0.0f, 0.70710677f};
    // The next float above 1 differs from it in the last bit alone, so a text with one digit too
    // few would read back as another value.
    original.f = std::nextafter(1.0f, 2.0f);
    original.d = -0.0;
    original.maybe.reset();
    original.bar.a = 8;
    const std::string text = ToJson(original);

    Everything read;
    ASSERT_TRUE(FromJson(text, read)) << text;
    // Comparing texts covers the members that were written; the checks below look at the values
    // themselves, where a loss shared by both writes would show.
    EXPECT_EQ(ToJson(read), text);
    EXPECT_EQ(read.u64, original.u64);
    EXPECT_EQ(read.i64, original.i64);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.f), std::bit_cast<std::uint32_t>(original.f));
    EXPECT_EQ(read.text, original.text);
    EXPECT_EQ(read.duration, original.duration);
    EXPECT_EQ(read.id, original.id);
    EXPECT_EQ(read.Level(), 7);
    EXPECT_FALSE(read.maybe.has_value());
    ASSERT_EQ(read.byId.count(10), 1u);
    EXPECT_EQ(read.byId.at(10).a, 4);
}

// Each value must give the shortest text that reads back to the same bits. For example, 1.4e-45f
// is the smallest positive float and needs just one digit, 1e-45. Infinities become quoted strings
// because JSON numbers cannot express them.
TEST(RecordForm, FloatsKeepShortestTextAndNonFiniteValues) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1e20f, "1e+20"},
        {-0.0f, "-0.0"},
        {1.4e-45f, "1e-45"},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToJson(c.value, WriteMode::Full), c.text);
        // Starts at a value found nowhere in the table, so a read that reports success without
        // storing anything fails the comparison below.
        float read = 7.0f;
        ASSERT_TRUE(FromJson(c.text, read)) << c.text;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(c.value))
            << c.text;
    }
    // Kept out of the table because that compares bits, and NaN has many bit patterns; here it
    // only has to read back as some NaN.
    float nan = 0.0f;
    ASSERT_TRUE(FromJson(ToJson(std::numeric_limits<float>::quiet_NaN()), nan));
    EXPECT_TRUE(std::isnan(nan));
}

// A targetFramerate of 0 is left out of the text, so the reader keeps the constructor's 60. A
// false boolean is written, so sound stays false.
TEST(RecordForm, BaseMembersComeFirstAndZeroReadsBackAsConstructorValue) {
    Settings settings;
    settings.targetFramerate = 0;
    settings.sound = false;
    const std::string text = ToJson(settings);
    EXPECT_EQ(text, R"({"version":1,"sound":false,"names":[]})");
    EXPECT_EQ(settings.writes, 1) << "the before-write hook ran";

    Settings read;
    ASSERT_TRUE(FromJson(text, read));
    EXPECT_EQ(read.targetFramerate, 60);
    EXPECT_FALSE(read.sound);
    EXPECT_EQ(read.loads, 1) << "the base's after-read hook ran";
}

// The text written straight from the record and the text of its tree are the same bytes.
TEST(RecordForm, TheDirectTextIsTheTextOfTheTree) {
    Everything populated = Populated();
    // The explicit length covers the eight control, escape and plain bytes. After them come a
    // three-byte and a four-byte character, then two ill-formed sequences, an encoded surrogate
    // and an overlong slash, so both writers must also agree on replacements.
    populated.text =
        std::string("\x01\t\r\b\f\\/\x7F", 8) + "\xE2\x82\xAC\xF0\x9F\x98\x80\xED\xA0\x80\xC0\xAF";
    populated.f = -0.0f;
    populated.d = std::numeric_limits<double>::quiet_NaN();
    populated.bars = {{-1, "\"quoted\""}, {2, std::string(300, 'x')}};
    for (const WriteMode mode : {WriteMode::Persistence, WriteMode::Full}) {
        for (const Everything& record : {Everything{}, populated}) {
            EXPECT_EQ(ToJson(record, mode), WriteJson(ToJsonValue(record, mode)));
        }
    }
    // Adds base members and a before-write hook to the comparison. The hook runs on writing and
    // changes only a counter that is not a declared field, so the text is unaffected.
    Settings settings;
    EXPECT_EQ(ToJson(settings), WriteJson(ToJsonValue(settings)));
}

// Field names that need escaping or are not ASCII, beside a plain one.
struct OddlyNamed {
    int plain = 1;
    int quoted = 2;
    int accented = 3;
    static void Describe(Schema<OddlyNamed>& s) {
        s.Field("plain", &OddlyNamed::plain);
        s.Field("say \"hi\"\\\n", &OddlyNamed::quoted);
        s.Field("caf\xC3\xA9", &OddlyNamed::accented);
    }
};

TEST(RecordForm, FieldNamesAreWrittenEscapedAsTheTreeWritesThem) {
    const OddlyNamed record;
    // The raw literal is interrupted for the accented letter because raw strings do not process \x
    // escapes; inside the raw parts, \n is a backslash and an n, as JSON escapes a line break.
    EXPECT_EQ(ToJson(record), R"({"plain":1,"say \"hi\"\\\n":2,"caf)"
                              "\xC3\xA9"
                              R"(":3})");
    EXPECT_EQ(ToJson(record), WriteJson(ToJsonValue(record)));
}

// The parser refuses ill-formed UTF-8 inside a string, so writing such bytes unchanged would give
// a text that cannot be loaded. Here 0xFF and the lone lead byte 0xC3 each become one U+FFFD, the
// bytes EF BF BD.
TEST(RecordForm, InvalidUtf8IsReplacedSoTheTextReadsBack) {
    Bar bar{1, "ok\xFF\xC3"};
    const std::string text = ToJson(bar);
    EXPECT_EQ(text, "{\"a\":1,\"label\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"}");
    Bar read;
    EXPECT_TRUE(FromJson(text, read));
}

}  // namespace
}  // namespace schema_test
