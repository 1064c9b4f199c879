#include <gtest/gtest.h>

#include "engine/behaviour/BehaviourTypes.h"
#include "engine/schema/TypeRegistry.h"
#include "flow/composition/GameSession.h"

// Registration builds no schema, so a fault in how a type describes itself (a member declared
// twice, a range on a text) would surface only when a run first reads that type: every type
// and task the game registers builds its schema here.
namespace game {
namespace {

TEST(RegisteredSchemas, EveryTypeAndTaskTheGameRegistersDescribesItself) {
    GameSession::RegisterTypes();
    const auto& types = engine::TypeRegistry::Global().Entries();
    const auto& tasks = engine::behaviour::BehaviourTypes::Global().Tasks();
    EXPECT_GT(types.size(), 1000u);
    EXPECT_GT(tasks.size(), 50u);
    for (const auto& type : types) {
        EXPECT_NO_THROW(type->schema()) << type->name;
    }
    for (const auto& task : tasks) {
        EXPECT_NO_THROW(task->schema()) << task->name;
    }
}

}  // namespace
}  // namespace game
