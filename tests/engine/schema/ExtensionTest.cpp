/*
 * Checks the points where the schema system is extended: a custom JSON converter, the type
 * registry with its base and interface casts, and the bridge to nlohmann::json. The converter
 * stores a map as two parallel lists and hands their elements back to the general read and write
 * functions, so nested records and error paths work inside it. The registry test then makes,
 * fills, casts and writes an object through its entry alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TestRecords.h"
#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "engine/schema/Record.h"
#include "engine/schema/TypeRegistry.h"

namespace schema_test {

// A map stored as parallel lists, written through its own converter.
template <typename K, typename V>
struct ParallelMap {
    std::map<K, V> entries;
};

}  // namespace schema_test

// A specialization has to be in the converter's own namespace and be seen before its first use, so
// it stands between the two schema_test blocks and above Maps.
template <typename K, typename V>
struct engine::JsonConverter<schema_test::ParallelMap<K, V>> {
    using Map = schema_test::ParallelMap<K, V>;
    static void Write(const Map& value, JsonValue& out, WriteContext& context) {
        std::vector<K> keys;
        std::vector<V> values;
        // One pass fills both lists, so equal indexes belong together. The map is sorted, so the
        // keys come out ascending whatever the insertion order.
        for (const auto& [key, item] : value.entries) {
            keys.push_back(key);
            values.push_back(item);
        }
        JsonValue keysJson, valuesJson;
        WriteValue(keys, keysJson, context);
        WriteValue(values, valuesJson, context);
        out = JsonValue::MakeObject({{"keys", keysJson}, {"values", valuesJson}});
    }
    static bool Read(const JsonValue& in, Map& value, ReadContext& context) {
        // Reading goes into local lists, and the map is touched only after every check has passed,
        // so a failed read leaves its old entries.
        std::vector<K> keys;
        std::vector<V> values;
        if (!in.IsObject()) {
            return context.TypeMismatch("object", in);
        }
        // A missing list counts as empty. With both missing the map ends up empty; with one
        // missing, the size check below fails unless the other is empty too.
        if (const JsonValue* json = in.Find("keys");
            json && !ReadMember(*json, "keys", keys, context)) {
            return false;
        }
        if (const JsonValue* json = in.Find("values");
            json && !ReadMember(*json, "values", values, context)) {
            return false;
        }
        if (keys.size() != values.size()) {
            return context.Fail("there are " + std::to_string(keys.size()) + " keys and " +
                                std::to_string(values.size()) + " values after deserialization");
        }
        value.entries.clear();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A repeated key keeps its last value: keys [1,1] give one entry.
            value.entries[keys[i]] = values[i];
        }
        return true;
    }
    // No map is reported as its type's default, so an empty one is not omitted on that ground.
    static bool IsTypeDefault(const Map&) { return false; }

private:
    template <typename L>
    static bool ReadMember(const JsonValue& json, std::string_view name, L& list,
                           ReadContext& context) {
        // Adds the list's name to the error path while the guard lives, so it must outlast the
        // read. A bad member then reports as "levels.values[0].a".
        PathGuard guard(context, name);
        return ReadValue(json, list, context);
    }
};

namespace schema_test {
namespace {

struct Maps {
    ParallelMap<int, Bar> levels;
    static void Describe(Schema<Maps>& s) { s.Field("levels", &Maps::levels); }
};

TEST(SchemaExtension, CustomConverterTakesPartInPathsAndOmission) {
    Maps maps;
    // Inserted as 2, then 0, but written as keys [0,2] with the values in the matching order.
    maps.levels.entries = {{2, {1, "A"}}, {0, {3, "B"}}};
    const std::string text = ToJson(maps);
    EXPECT_EQ(text,
              R"({"levels":{"keys":[0,2],"values":[{"a":3,"label":"B"},{"a":1,"label":"A"}]}})");
    Maps read;
    ASSERT_TRUE(FromJson(text, read));
    EXPECT_EQ(read.levels.entries.at(2).label, "A");

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {R"({"levels":{"keys":[1,2],"values":[{}]}})",
         "levels: there are 2 keys and 1 values after deserialization"},
        {R"({"levels":{"keys":[1],"values":[{"a":true}]}})",
         "levels.values[0].a: expected integer, got boolean"},
    };
    for (const auto& c : bad) {
        EXPECT_EQ(FromJson(c.text, read).error, c.error);
        // The same record is used for both bad texts and must still hold what the good read gave
        // it.
        EXPECT_EQ(ToJson(read), text);
    }
}

struct Animal {
    virtual ~Animal() = default;
    int legs = 4;
    static void Describe(Schema<Animal>& s) { s.Field("legs", &Animal::legs); }
};
struct IPet {
    virtual ~IPet() = default;
};
struct Dog : Animal, IPet {
    std::string name;
    static void Describe(Schema<Dog>& s) {
        // Comes before the own field, so the inherited legs is Fields()[0] and name follows it.
        s.Base<Animal>();
        s.Field("name", &Dog::name);
        s.Implements<IPet>();
    }
};

TEST(SchemaExtension, RegistryFindsTypesByNameAndTypeAndKnowsWhatTheyAre) {
    TypeRegistry registry;
    EXPECT_TRUE(registry.Register<Dog>("Dog"));
    EXPECT_TRUE(registry.Register<Dog>("Dog")) << "registering again is a no-op";
    {
        LogCapture log;
        // The first call reuses a taken name for another type, the second gives a known type
        // another name. Each is refused and logs one conflict, hence the count of 2.
        EXPECT_FALSE(registry.Register<Animal>("Dog"));
        EXPECT_FALSE(registry.Register<Dog>("Hound"));
        EXPECT_EQ(log.Count("conflicts with the registered type"), 2);
    }
    const TypeEntry* entry = registry.Find("Dog");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, registry.Find<Dog>());
    EXPECT_EQ(registry.Find("Cat"), nullptr);

    const RecordSchema& schema = entry->schema();
    EXPECT_TRUE(schema.IsA(typeid(Animal)));
    EXPECT_TRUE(schema.IsA(typeid(IPet)));
    EXPECT_FALSE(schema.IsA(typeid(Bar)));
    ASSERT_EQ(schema.Fields().size(), 2u);
    EXPECT_EQ(schema.Fields()[0].name, "legs");

    std::shared_ptr<void> made = entry->create();
    // create() returns an untyped pointer. The cast is valid because this entry was registered for
    // Dog, and made must stay alive as long as dog is used.
    Dog& dog = *static_cast<Dog*>(made.get());
    ASSERT_TRUE(FromJson(R"({"legs":3,"name":"Rex"})", dog));
    // IPet is Dog's second base and does not share its address, so CastTo has to adjust the
    // pointer and not just pass it through.
    EXPECT_EQ(schema.CastTo(&dog, typeid(IPet)), static_cast<IPet*>(&dog));
    EXPECT_EQ(schema.CastTo(&dog, typeid(Animal)), static_cast<Animal*>(&dog));
    JsonValue json;
    WriteContext context;
    schema.WriteObject(&dog, json, context);
    EXPECT_EQ(WriteJson(json), R"({"legs":3,"name":"Rex"})");
}

TEST(SchemaExtension, NlohmannBridgeKeepsSixtyFourBitIntegersExact) {
    Everything e;
    // A double would round this to 18446744073709551616, and the smallest signed value below has
    // no unsigned form, so the bridge must keep both integer kinds apart.
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.i64 = std::numeric_limits<std::int64_t>::min();
    e.f = 0.1f;
    const nlohmann::json bridged = ToNlohmannJson(e);
    EXPECT_EQ(bridged["u64"].get<std::uint64_t>(), e.u64);
    EXPECT_EQ(bridged["i64"].get<std::int64_t>(), e.i64);
    Everything read;
    ASSERT_TRUE(FromNlohmannJson(bridged, read));
    // Comparing the texts covers the other written fields as well, among them the float 0.1f.
    EXPECT_EQ(ToJson(read), ToJson(e));
}

}  // namespace
}  // namespace schema_test
