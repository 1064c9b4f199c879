/*
 * Checks that a task type's schema is built when it is first read, not when the type is registered
 * or found, and that conflicting registrations are refused. The registry is local to the test, and
 * Describe counts its own calls to show when the building happens.
 */
#include <gtest/gtest.h>

#include "engine/behaviour/BehaviourTypes.h"
#include "engine/behaviour/Wait.h"
#include "engine/core/Log.h"

namespace behaviour_test {
namespace {

using namespace engine;
using namespace engine::behaviour;

// An action that counts how often its schema is described.
struct CountedAction : Action {
    float speed = 1.0f;
    // Static, so it counts across all registries; the test expects it to start at 0.
    static inline int described = 0;
    static void Describe(Schema<CountedAction>& s) {
        ++described;
        s.Base<Action>();
        s.Field("speed", &CountedAction::speed);
    }
};

TEST(TaskTypes, BuildATaskSchemaOnFirstReadAndRefuseConflictsAtRegistration) {
    BehaviourTypes types;
    ASSERT_TRUE(types.RegisterTask<CountedAction>("CountedAction"));
    {
        LogCapture log;
        // The first call gives a known type a second name, the second gives a taken name to
        // another type. Each logs one conflict, hence 2.
        EXPECT_FALSE(types.RegisterTask<CountedAction>("Counter"));
        EXPECT_FALSE(types.RegisterTask<engine::behaviour::Wait>("CountedAction"));
        EXPECT_EQ(log.Count("conflicts with the registered"), 2);
    }
    EXPECT_EQ(types.FindTask("Counter"), nullptr);
    const TaskType* type = types.FindTask("CountedAction");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type, types.FindTask(typeid(CountedAction)));
    EXPECT_EQ(CountedAction::described, 0) << "registering and finding build no schema";

    const RecordSchema& schema = type->schema();
    EXPECT_EQ(CountedAction::described, 1);
    EXPECT_NE(schema.FindField("speed"), nullptr);
    EXPECT_EQ(&type->schema(), &schema);
    EXPECT_EQ(CountedAction::described, 1) << "a schema is built once";
}

}  // namespace
}  // namespace behaviour_test
