#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/schema/TypeRegistry.h"

namespace schema_test {
namespace {

using namespace engine;

// A record that counts how often its schema is described; one tag per case, since a type's
// schema is built once per process.
template <int Tag>
struct Counted {
    int value = 0;
    static inline int described = 0;
    static void Describe(Schema<Counted>& s) {
        ++described;
        s.Field("value", &Counted::value);
    }
};

// Another type, to take a registered name.
template <int Tag>
struct Rival {
    static void Describe(Schema<Rival>&) {}
};

// Registers Counted<Tag> as `name`, then a rival for its name and a second name for its type.
template <int Tag>
void ExpectSchemaBuiltOnFirstReadAndConflictsRefused(TypeRegistry& registry,
                                                     const std::string& name) {
    ASSERT_TRUE(registry.Register<Counted<Tag>>(name));
    EXPECT_TRUE(registry.Register<Counted<Tag>>(name)) << "registering again is a no-op";
    {
        LogCapture log;
        EXPECT_FALSE(registry.Register<Rival<Tag>>(name));
        EXPECT_FALSE(registry.Register<Counted<Tag>>(name + "Alias"));
        EXPECT_EQ(log.Count("conflicts with the registered type"), 2);
    }
    EXPECT_EQ(registry.Find<Rival<Tag>>(), nullptr) << "a refused type is not found";
    EXPECT_EQ(registry.Find(name + "Alias"), nullptr) << "a refused name is not found";
    const TypeEntry* entry = registry.Find(name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, registry.Find<Counted<Tag>>());
    EXPECT_EQ(Counted<Tag>::described, 0) << "registering and finding build no schema";

    const RecordSchema& schema = entry->schema();
    EXPECT_EQ(Counted<Tag>::described, 1);
    EXPECT_EQ(&schema, &SchemaOf<Counted<Tag>>());
    ASSERT_EQ(schema.Fields().size(), 1u);
    EXPECT_EQ(schema.Fields()[0].name, "value");
    EXPECT_EQ(&entry->schema(), &schema);
    EXPECT_EQ(Counted<Tag>::described, 1) << "a schema is built once";
}

// The process-wide registry keeps its types hashed, a registry of its own scans them: both
// check at registration and build on first read.
TEST(TypeRegistry, BuildsASchemaOnFirstReadAndRefusesConflictsAtRegistration) {
    {
        SCOPED_TRACE("a registry of its own");
        TypeRegistry registry;
        ExpectSchemaBuiltOnFirstReadAndConflictsRefused<0>(registry, "LazyCounted");
    }
    {
        SCOPED_TRACE("the process-wide registry");
        ExpectSchemaBuiltOnFirstReadAndConflictsRefused<1>(TypeRegistry::Global(),
                                                           "TypeRegistryTest.LazyCounted");
    }
}

}  // namespace
}  // namespace schema_test
