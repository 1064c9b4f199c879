/*
 * Checks how FromJson fills an existing record: which member a name selects, what stays when a
 * member is absent, null or bad, and how errors are worded. A strict read is all or nothing, so
 * the tests compare the record before and after a failure. A lenient read instead keeps going,
 * collects each skipped member in result.skipped and logs a warning. The schema tests at the name
 * rules call Schema directly, since duplicates are refused while fields are being declared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TestRecords.h"
#include "engine/core/Log.h"
#include "engine/schema/Record.h"

namespace schema_test {
namespace {

// One text mixes the cases so that each is seen beside members that do get read: I32, BAR and Flag
// match despite their case, extra is passed over with its nested content, and position gets only
// its y.
TEST(RecordRead, MatchesNamesIgnoringCaseAndKeepsDefaultsForAbsentNullAndUnknown) {
    Everything e;
    e.text = "kept";
    const auto result = FromJson(
        R"({"I32":5,"BAR":{"LABEL":"x"},"text":null,"extra":{"deep":[1]},"position":{"Y":2},)"
        R"("Flag":true,"maybe":null,"bars":[{"a":9},{}]})",
        e);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(e.i32, 5);
    EXPECT_EQ(e.bar.a, 3) << "nested record filled in place";
    EXPECT_EQ(e.bar.label, "x");
    EXPECT_EQ(e.text, "kept") << "null keeps the current value";
    EXPECT_FLOAT_EQ(e.position.y, 2.0f);
    EXPECT_TRUE(e.flag);
    EXPECT_FALSE(e.maybe.has_value());
    ASSERT_EQ(e.bars.size(), 2u);
    EXPECT_EQ(e.bars[0].a, 9);
    EXPECT_EQ(e.bars[1].a, 3) << "new list items start from their constructor";
}

// The text puts Value first on purpose. If the first case-insensitive match won, 2 would go to
// value, then 1 would overwrite it, and Value would stay 0.
TEST(RecordRead, ExactNameWinsOverCaseInsensitiveMatch) {
    struct Twin {
        int value = 0;
        int Value = 0;
        static void Describe(Schema<Twin>& s) {
            s.Field("value", &Twin::value);
            s.Field("Value", &Twin::Value);
        }
    } twin;
    ASSERT_TRUE(FromJson(R"({"Value":2,"value":1})", twin));
    EXPECT_EQ(twin.value, 1);
    EXPECT_EQ(twin.Value, 2);
}

// A read takes the field it expects next by name alone, so no name may stand for two members.
TEST(RecordRead, AMemberNameIsDeclaredOnlyOnce) {
    // Gives a member of its own to point at. The schemas below are filled by hand, so the
    // exception comes straight from the call under test.
    struct Redeclared : Settings {
        int other = 0;
    };
    Schema<Redeclared> own;
    own.Field("other", &Redeclared::other);
    EXPECT_THROW(own.Field("other", &Redeclared::other), std::logic_error);

    // The name version comes from SaveBase, two levels up, so the check has to cover names
    // inherited through Settings as well.
    Schema<Redeclared> afterBase;
    afterBase.Base<Settings>();
    EXPECT_THROW(afterBase.Field("version", &Redeclared::other), std::logic_error);

    // The reverse order: the field is there first, so the clash can only be noticed while the
    // base's members are added.
    Schema<Redeclared> beforeBase;
    beforeBase.Field("sound", &Redeclared::other);
    EXPECT_THROW(beforeBase.Base<Settings>(), std::logic_error);
}

// The second text starts with the last declared member, so the expected next field is wrong at
// once and the reader has to search by name.
TEST(RecordRead, MembersOutOfDeclarationOrderReadAsInOrder) {
    Settings inOrder;
    Settings shuffled;
    ASSERT_TRUE(
        FromJson(R"({"version":4,"targetFramerate":30,"sound":false,"names":["a"]})", inOrder));
    ASSERT_TRUE(
        FromJson(R"({"names":["a"],"sound":false,"version":4,"targetFramerate":30})", shuffled));
    for (const Settings* read : {&inOrder, &shuffled}) {
        EXPECT_EQ(read->version, 4);
        EXPECT_EQ(read->targetFramerate, 30);
        EXPECT_FALSE(read->sound);
        EXPECT_EQ(read->names, std::vector<std::string>{"a"});
    }
}

// A list that starts as 1, 2, 3 becomes just 7, with nothing appended or left over. Maps are
// replaced too unless mergeMaps is set; then old stays and new goes from 5 to 2.
TEST(RecordRead, ListsAndMapsFromJsonReplaceTheCurrentOnes) {
    Everything e;
    e.byName = {{"old", 1}};
    ASSERT_TRUE(FromJson(R"({"numbers":[7],"byName":{"new":2}})", e));
    EXPECT_EQ(e.numbers, std::vector<int>{7});
    EXPECT_EQ(e.byName, (std::map<std::string, int>{{"new", 2}}));

    Everything merged;
    merged.byName = {{"old", 1}, {"new", 5}};
    ASSERT_TRUE(FromJson(R"({"byName":{"new":2}})", merged, ReadOptions{.mergeMaps = true}));
    EXPECT_EQ(merged.byName, (std::map<std::string, int>{{"new", 2}, {"old", 1}}));
}

TEST(RecordRead, ErrorsNameTheMemberPathAndLeaveTheRecordUnchanged) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"i32":1,"bars":[{},{},{"a":"x"}]})", "bars[2].a: expected integer, got string"},
        {R"({"i32":1.5})", "i32: expected integer, got 1.5"},
        {R"({"i32":2147483648})", "i32: value 2147483648 out of range for int32"},
        {R"({"u32":-1})", "u32: value -1 out of range for uint32"},
        {R"({"u64":18446744073709551616})",
         "u64: value 18446744073709551616 out of range for uint64"},
        {R"({"f":1e39})", "f: value 1e39 out of range for float"},
        {R"({"flag":1})", "flag: expected boolean, got number"},
        {R"({"text":5})", "text: expected string, got number"},
        {R"({"numbers":{}})", "numbers: expected array, got object"},
        {R"({"byId":{"ten":{}}})", "byId[\"ten\"]: expected integer, got ten"},
        {R"({"bar":[]})", "bar: expected object, got array"},
        {R"({"duration":"25:00:00"})", "duration: expected duration text, got \"25:00:00\""},
        {R"({"id":"nope"})", "id: expected GUID text, got \"nope\""},
        {R"([1])", "expected object, got array"},
        {R"({"i32":1,)", "malformed JSON"},
        {"", "malformed JSON"},
    };
    for (const auto& c : cases) {
        Everything e;
        // Values that differ from the defaults, so that a failed read which reset the record would
        // be noticed as well as one that half filled it.
        e.i32 = 42;
        e.numbers = {4, 5};
        const std::string before = ToJson(e);
        const auto result = FromJson(c.text, e);
        EXPECT_FALSE(result) << c.text;
        // Searches for the expected part instead of comparing the whole, because the malformed
        // JSON messages carry more detail after it.
        EXPECT_NE(result.error.find(c.error), std::string::npos)
            << c.text << " gave: " << result.error;
        EXPECT_EQ(ToJson(e), before) << c.text;
    }
}

TEST(RecordRead, ValueThatCannotBeCopiedIsCheckedBeforeItIsTouched) {
    Pinned pinned;
    // The valid a comes before the bad list item, so a would already be 2 if values were stored
    // before the whole text had been checked.
    const auto result = FromJson(R"({"a":2,"list":[1,"x"]})", pinned);
    EXPECT_EQ(result.error, "list[1]: expected integer, got string");
    EXPECT_EQ(pinned.a, 1);
    ASSERT_TRUE(FromJson(R"({"a":2,"list":[1]})", pinned));
    EXPECT_EQ(pinned.a, 2);
}

// The text itself is well formed and -5 fits the member; only the hook of Settings objects. The
// failure still restores 60, and no count from the base's hook remains.
TEST(RecordRead, AfterReadHookCanFailTheRead) {
    Settings settings;
    const auto result = FromJson(R"({"targetFramerate":-5})", settings);
    EXPECT_EQ(result.error, "targetFramerate must not be negative");
    EXPECT_EQ(settings.targetFramerate, 60);
    EXPECT_EQ(settings.loads, 0);
}

TEST(RecordRead, LenientModeLogsAndSkipsBadMembersAndReadsTheRest) {
    // Set up before the read so that the warnings logged during it are captured.
    LogCapture log;
    Everything e;
    e.numbers = {4, 5};
    // Shows how much a bad value costs: a bad number in a list gives up the whole list, while a
    // bad member of a record in a list gives up that member alone. The skipped entries follow the
    // order of the text.
    const auto result = FromJson(
        R"({"i32":"x","u32":9,"numbers":[1,"two"],"bars":[{"a":1},{"a":"bad","label":"y"}]})", e,
        ReadMode::Lenient);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(e.i32, 0);
    EXPECT_EQ(e.u32, 9u);
    EXPECT_EQ(e.numbers, (std::vector<int>{4, 5})) << "a bad list keeps the whole list";
    ASSERT_EQ(e.bars.size(), 2u);
    EXPECT_EQ(e.bars[1].a, 3) << "the bad member of a record in a list keeps its default";
    EXPECT_EQ(e.bars[1].label, "y");
    EXPECT_EQ(result.skipped,
              (std::vector<std::string>{"i32: expected integer, got string",
                                        "numbers[1]: expected integer, got string",
                                        "bars[1].a: expected integer, got string"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bars[1].a: expected integer"));
}

// A tree deeper than the path a context holds in place: a path past that depth names every
// step, and stepping back out of it leaves the shallower steps as they were.
struct Node {
    int value = 0;
    std::vector<Node> children;
    static void Describe(Schema<Node>& s) {
        s.Field("value", &Node::value);
        s.Field("children", &Node::children);
    }
};

// A bad value twelve levels (two steps each) down the given child at every level, and the
// path that names it.
std::pair<std::string, std::string> DeepBadValue(const std::string& child) {
    // Builds text and path together from the innermost value outward. With child "1", an empty
    // record goes first so that the bad value sits at index 1: one level gives
    // {"children":[{},{"value":"bad"}]} and the path children[1].value.
    std::string text = R"({"value":"bad"})";
    std::string path = "value";
    for (int level = 0; level < 12; ++level) {
        text = R"({"children":[)" + std::string(child == "1" ? "{}," : "") + text + "]}";
        path = "children[" + child + "]." + path;
    }
    return {text, path};
}

TEST(RecordRead, DeepPathsAreNamedWholeAndUnwound) {
    const auto [first, firstPath] = DeepBadValue("0");
    const auto [second, secondPath] = DeepBadValue("1");
    Node node;
    // Lenient mode lets a single read report all three errors. The second deep path follows the
    // unwinding of the first, and the short third one would show any step left over from either.
    const auto result = FromJson(R"({"children":[)" + first + "," + second + R"(,{"value":"x"}]})",
                                 node, ReadMode::Lenient);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.skipped, (std::vector<std::string>{
                                  "children[0]." + firstPath + ": expected integer, got string",
                                  "children[1]." + secondPath + ": expected integer, got string",
                                  "children[2].value: expected integer, got string"}));
}

// The outer array suits a list, but its items are arrays and not integers; the expected message
// shows that the depth limit is what stops the read.
TEST(RecordRead, HostileNestingIsRefusedWithoutCrashing) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::vector<int> numbers;
    const auto result = FromJson(deep, numbers);
    EXPECT_NE(result.error.find("nesting deeper than"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace schema_test
