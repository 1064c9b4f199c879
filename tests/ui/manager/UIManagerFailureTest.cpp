#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Cancellation.h"
#include "tests/ui/manager/UIManagerFixture.h"

namespace game::testing {
namespace {

class UIManagerFailureTest : public UIManagerFixture {};

TEST_F(UIManagerFailureTest, ATypeWithoutATableRowFailsWithTheTablesError) {
    engine::Task<Kind<7>*> task = manager->GetDialogAsync<Kind<7>>();
    Settle(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(FailureOf(task),
              "Window address for " + engine::TypeName<Kind<7>>() + " is not defined");
    EXPECT_TRUE(factory.calls.empty());

    // Nothing stays pending: the next request fails the same way instead of waiting.
    engine::Task<Kind<7>*> again = manager->GetDialogAsync<Kind<7>>();
    Settle(again);
    EXPECT_TRUE(again.IsFaulted());
    EXPECT_NE(FailureOf(again), "");
}

// A row without a template is a dialog the scene must place: the failure says so, by name,
// and no load of an empty address is tried.
TEST_F(UIManagerFailureTest, AnUnplacedDialogWithoutATemplateFailsNamingItsType) {
    engine::Task<Kind<5>*> task = manager->GetDialogAsync<Kind<5>>();
    Settle(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(FailureOf(task),
              "[UIManager] " + engine::TypeName<Kind<5>>() + " is not placed in scene " +
                  manager->gameObject()->GetScene()->Name() + " and has no template address");
    EXPECT_TRUE(factory.calls.empty());
    EXPECT_FALSE(manager->HasDialog<Kind<5>>());

    // Nothing stays pending: a later request fails the same way.
    engine::Task<Kind<5>*> again = manager->GetDialogAsync<Kind<5>>();
    Settle(again);
    EXPECT_EQ(FailureOf(again), FailureOf(task));
}

TEST_F(UIManagerFailureTest, AFailedCreationIsNotRegisteredAndTheWaitingRequestRetries) {
    factory.failures = 1;
    engine::Task<Kind<2>*> failing = manager->GetDialogAsync<Kind<2>>();
    engine::Task<Kind<2>*> waiting = manager->GetDialogAsync<Kind<2>>();
    Settle(failing);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(FailureOf(failing), "No template at \"" + Kind2Address + "\"");
    EXPECT_FALSE(manager->HasDialog<Kind<2>>());

    // The request that waited for the failed creation makes its own.
    Kind<2>* dialog = Finish(waiting);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(factory.calls.size(), 2u);
    EXPECT_EQ(manager->GetDialog<Kind<2>>(), dialog);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(UIManagerFailureTest, ACancelledCreationEndsCancelledAndALaterRequestRetries) {
    engine::CancellationTokenSource source;
    engine::Task<Kind<4>*> cancelled = manager->OpenDialogAsync<Kind<4>>(source.Token());
    source.Cancel();
    Settle(cancelled);
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_FALSE(manager->HasDialog<Kind<4>>());

    Kind<4>* dialog = Finish(manager->OpenDialogAsync<Kind<4>>());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(factory.calls.size(), 2u);
}

TEST_F(UIManagerFailureTest, ADestroyedManagerLeavesTheProviderAndEndsItsRequests) {
    int destructed = 0;
    kind3->OnDestructed.Subscribe([&] { ++destructed; });
    loose->OnDestructed.Subscribe([&] { ++destructed; });
    engine::Task<Kind<2>*> pending = manager->GetDialogAsync<Kind<2>>();
    ASSERT_EQ(provider.UIManager, manager);

    root->Destroy();
    EXPECT_EQ(destructed, 2);
    EXPECT_EQ(provider.UIManager, nullptr);
    Settle(pending);
    EXPECT_TRUE(pending.IsCancelled());
}

}  // namespace
}  // namespace game::testing
