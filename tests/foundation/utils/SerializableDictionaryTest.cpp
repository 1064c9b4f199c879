/*
 * Checks a dictionary that is saved as two parallel lists, keys and values. One hook fills the
 * lists from the entries before a write, and another rebuilds the entries from the lists after a
 * read and returns how that went. The tests go through the JSON layer, then the hooks alone, then
 * a subclass that adds steps of its own. The last test covers a small array and a dropdown type.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/schema/Record.h"
#include "foundation/contracts/world/MapType.h"
#include "foundation/utils/SerializableDictionary.h"
#include "foundation/utils/SmallContainers.h"

namespace game {
namespace {

using Names = SerializableDictionary<int, std::string>;

std::vector<std::pair<int, std::string>> Entries(const Names& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

TEST(SerializableDictionary, WritesParallelListsInEnumerationOrderAndReadsThemBack) {
    Names written;
    written.Add(2, "A");
    written.Add(0, "B");
    EXPECT_EQ(engine::ToJson(written), R"({"keys":[2,0],"values":["A","B"]})");

    // Changed after the last write: the hook refills the lists from the current entries.
    written[5] = "C";
    written.Remove(2);
    const std::string text = engine::ToJson(written);
    EXPECT_EQ(text, R"({"keys":[0,5],"values":["B","C"]})");

    Names read;
    ASSERT_TRUE(engine::FromJson(text, read).Ok());
    EXPECT_EQ(Entries(read), Entries(written));
    EXPECT_EQ(read.keys, (std::vector<int>{0, 5}));
}

TEST(SerializableDictionary, BadListsAreReported) {
    struct Case {
        const char* json;
        const char* error;  // empty: the read succeeds
        const char* logged;
        std::vector<std::pair<int, std::string>> entries;
    };
    // Lists of unequal length fail the read, and a missing list counts as empty, hence 0 keys
    // against 1 value. A repeated key does not fail it: keys 1, 1, 2 keep the first pair for 1,
    // log the second and go on to 2.
    const Case cases[] = {
        {R"({"keys":[1,2],"values":["A"]})",
         "there are 2 keys and 1 values after deserialization. Make sure that both key and value "
         "types are serializable.",
         "",
         {}},
        {R"({"keys":[1,1,2],"values":["A","B","C"]})",
         "",
         "An item with the same key has already been added. Key: 1",
         {{1, "A"}, {2, "C"}}},
        {R"({"keys":[],"values":[]})", "", "", {}},
        {R"({"values":["A"]})", "there are 0 keys and 1 values", "", {}},
        {R"([1,2])", "expected object", "", {}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        Names dictionary;
        const engine::ReadResult result = engine::FromJson(c.json, dictionary);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(result.Ok()) << c.json << ": " << result.error;
            EXPECT_EQ(Entries(dictionary), c.entries) << c.json;
        } else {
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        }
        if (std::string(c.logged).empty()) {
            EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << c.json;
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.json;
        }
    }
}

TEST(SerializableDictionary, HooksRebuildWithoutTheJsonLayer) {
    Names dictionary;
    dictionary.keys = {3, 4, 3, 5};
    dictionary.values = {"a", "b", "c", "d"};
    // The third pair repeats key 3 and is dropped, but the rebuild goes on to key 5, so a
    // DuplicateKey result still comes with usable entries.
    const DictionaryRebuild duplicate = dictionary.OnAfterDeserialize();
    EXPECT_EQ(duplicate.problem, DictionaryRebuild::Problem::DuplicateKey);
    EXPECT_EQ(Entries(dictionary),
              (std::vector<std::pair<int, std::string>>{{3, "a"}, {4, "b"}, {5, "d"}}));

    // The rebuild left both lists as they were, so taking one value away gives 4 keys against 3
    // values. This time the entries of the earlier rebuild are dropped as well.
    dictionary.values.pop_back();
    const DictionaryRebuild mismatch = dictionary.OnAfterDeserialize();
    EXPECT_EQ(mismatch.problem, DictionaryRebuild::Problem::LengthMismatch);
    EXPECT_EQ(mismatch.message,
              "there are 4 keys and 3 values after deserialization. Make sure that both key and "
              "value types are serializable.");
    EXPECT_EQ(dictionary.Count(), 0);
}

TEST(SerializableDictionary, BehavesAsADictionary) {
    Names dictionary;
    dictionary.Add(1, "one");
    EXPECT_FALSE(dictionary.TryAdd(1, "uno"));
    EXPECT_THROW(dictionary.Add(1, "uno"), std::invalid_argument);
    EXPECT_THROW(dictionary.At(9), std::out_of_range);
    std::string value = "x";
    EXPECT_FALSE(dictionary.TryGetValue(9, value));
    // A failed lookup overwrites the output with a default value, so the earlier "x" is lost.
    EXPECT_EQ(value, "");
    EXPECT_TRUE(dictionary.TryGetValue(1, value));
    EXPECT_EQ(value, "one");

    Names copy = dictionary;
    copy.At(1) = "changed";
    EXPECT_EQ(dictionary.At(1), "one");
    Names moved = std::move(copy);
    EXPECT_EQ(moved.At(1), "changed");
    EXPECT_TRUE(moved.Remove(1));
    EXPECT_FALSE(moved.ContainsKey(1));
}

// Subclasses complete their entries in the hooks, as the per-map records do.
class AllMaps final : public SerializableDictionary<MapType, int> {
protected:
    // TryAdd keeps a value that was read for this key, where Add would throw; the second read in
    // the test below has key 0 in its lists.
    void OnSerializationComplete() override { TryAdd(MapType::CampHub, 0); }
    void OnSerializationPrepare() override { ++prepared; }

public:
    int prepared = 0;
};

TEST(SerializableDictionary, SubclassesKeepTheFormAndTheirHooks) {
    AllMaps maps;
    ASSERT_TRUE(engine::FromJson(R"({"keys":[8],"values":[3]})", maps).Ok());
    EXPECT_EQ(maps.At(MapType::ZombieNest), 3);
    EXPECT_EQ(maps.At(MapType::CampHub), 0);
    // The entry added by the hook stands last because it came after those that were read. The
    // prepare hook runs for the write and not for the read, so the counter is 1.
    EXPECT_EQ(engine::ToJson(maps), R"({"keys":[8,0],"values":[3,0]})");
    EXPECT_EQ(maps.prepared, 1);

    engine::LogCapture log;
    ASSERT_TRUE(engine::FromJson(R"({"keys":[0,0],"values":[1,2]})", maps).Ok());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Key: CampHub"));
}

TEST(SmallContainers, SmartArrayAndDropdown) {
    SmartArray<int> empty;
    EXPECT_EQ(empty.Length(), 0);
    // The predicate accepts anything, but there is nothing to test, so the default value comes
    // back, as it does when no element matches.
    EXPECT_EQ(empty.Find([](int) { return true; }), 0);
    SmartArray<std::string> names{{"a", "bb"}};
    EXPECT_EQ(names.Find([](const std::string& s) { return s.size() == 2; }), "bb");
    EXPECT_EQ(names.Find([](const std::string& s) { return s.empty(); }), "");
    EXPECT_THROW(names[2], std::out_of_range);

    Dropdown<int> choice{"FIRST_BOSS_OPEN", "FIRST_BOSS_OPEN"};
    EXPECT_EQ(choice.Value(), "FIRST_BOSS_OPEN");
}

}  // namespace
}  // namespace game
