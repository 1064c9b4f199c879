/*
 * Checks when a finished garage objective produces a toast, by running the real notification
 * service against a fake scene service, a settable map type and a dialog that records what it
 * receives. Each test puts an objective at a chosen age, calls Check and counts the recorded
 * toasts.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/garage/GarageNotificationService.h"
#include "support/FakeSceneService.h"
#include "support/WorldFrames.h"
#include "tests/hub/garage/GarageFixture.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace garage_test {
namespace {

class GarageToast : public ::testing::Test {
protected:
    GarageToast() : ui(scene.RootCanvas()) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Notices");
        notices = object->AddComponent<ActionCompletedNotificationDialog>();
        ui.Register(*notices);
        provider.UIManager = &ui;
    }
    ~GarageToast() override { test_support::DestroyAllObjects(scene.GetWorld()); }
    int Toasts() const { return static_cast<int>(notices->Received().size()); }
    void Check() {
        service.CheckAvailableNotification();
        test_support::StepWorld(scene.GetWorld(), 1.0F / 60.0F);
    }

    // The service at the end is built from the rig, scenes, provider and maps, so these must be
    // declared before it.
    GarageRig rig;
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui;
    UIManagerProvider provider;
    MapTypeProvider maps;
    test_support::FakeSceneService scenes;
    ActionCompletedNotificationDialog* notices = nullptr;
    GarageNotificationService service{rig.objectives, rig.saves, provider, scenes, maps};
};

TEST_F(GarageToast, AFinishedObjectiveIsAnnouncedOncePerHubVisit) {
    rig.StartedAgo(0, 0, 59);
    Check();
    EXPECT_EQ(Toasts(), 0) << "1 s left";
    rig.Pass(1);
    Check();
    // A repeated check within the same visit must not add a second toast.
    Check();
    ASSERT_EQ(Toasts(), 1);
    EXPECT_EQ(notices->Received().front().titleInfo, "TRUCK_UPGRADE");
    EXPECT_EQ(notices->Received().front().bodyInfo, "COMPLETED");

    // The objective is still unclaimed, so a finished scene change lets it be announced again.
    scenes.finished.Raise();  // the next visit
    Check();
    EXPECT_EQ(Toasts(), 2);
}

TEST_F(GarageToast, NoToastWhileChangingSceneOrOutsideAHub) {
    // 600 s is far past the 60 s duration, so only the scene change or the map can hold the toast
    // back.
    rig.StartedAgo(0, 0, 600);
    scenes.changing = true;
    Check();
    EXPECT_EQ(Toasts(), 0);
    scenes.changing = false;
    maps.SetMapType(MapType::Expedition);
    Check();
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(GarageToast, AClaimBeforeTheCheckShowsNothing) {
    rig.StartedAgo(0, 0, 600);
    ASSERT_TRUE(rig.objectives.TryClaimObjective(0, 0));
    Check();
    EXPECT_EQ(Toasts(), 0);
}

}  // namespace
}  // namespace garage_test
