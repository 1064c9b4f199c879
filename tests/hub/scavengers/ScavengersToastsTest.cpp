/*
 * Tests when the notification service shows a toast for a finished scavenge or a finished upgrade
 * task. The fixture runs the real service over the rig, a fake UI manager and a notice dialog that
 * collects what it receives. Tests set up finished work, trigger the service by a scene change, a
 * state query or a direct check, and then step a frame and count the notices. The count adds up
 * over the whole test and is not reset by a restart of the service.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/scavengers/ScavengersNotificationService.h"
#include "support/WorldFrames.h"
#include "tests/hub/scavengers/ScavengersRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace scavengers_test {
namespace {

class ScavengersToasts : public ::testing::Test {
protected:
    ScavengersToasts() : ui(scene.RootCanvas()) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Notices");
        notices = object->AddComponent<ActionCompletedNotificationDialog>();
        // The dialog has to be registered, and the provider and map type set, before Restart
        // creates the service that works with them.
        ui.Register(*notices);
        provider.UIManager = &ui;
        maps.SetMapType(MapType::CampHub);
        Restart();
    }
    ~ScavengersToasts() override {
        // The service is disposed while the dialog and the world still exist, and the objects are
        // destroyed after it.
        service->Dispose();
        test_support::DestroyAllObjects(scene.GetWorld());
    }
    // A new application run: a fresh service, initialized.
    void Restart() {
        // Null on the first call, from the constructor. Later the old service is disposed before
        // its replacement is made, so two of them never listen to the same rig.
        if (service) {
            service->Dispose();
        }
        service = std::make_unique<ScavengersNotificationService>(rig.facade, rig.clock, provider,
                                                                  rig.unlocks, rig.scenes, maps);
        service->InitializeAsync();
    }
    int Toasts() {
        // Runs a frame first, so a toast that was queued has a chance to arrive before the count
        // is taken.
        test_support::StepWorld(scene.GetWorld(), 1.0F / 60.0F);
        return static_cast<int>(notices->Received().size());
    }
    void Check() { service->RefreshUpgradesNotifications(); }

    ScavengersRig rig;
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui;
    UIManagerProvider provider;
    MapTypeProvider maps;
    ActionCompletedNotificationDialog* notices = nullptr;
    std::unique_ptr<ScavengersNotificationService> service;
};

TEST_F(ScavengersToasts, AReadyRunIsAnnouncedOnTheSceneChangeIntoAHub) {
    rig.loot.StartScavenge("Wood");
    rig.Pass(24000);
    rig.scenes.finished.Raise();
    ASSERT_EQ(Toasts(), 1) << "the nested state change leaves the toast to the outer refresh";
    EXPECT_EQ(notices->Received().front().titleInfo, "SCAVENGERS");
    EXPECT_EQ(notices->Received().front().bodyInfo, "SCAVENGERS_EXPLORATION_COMPLETED");
    EXPECT_EQ(notices->Received().front().spriteInfo, "scavengersNotificationSprite");
    rig.scenes.finished.Raise();
    EXPECT_EQ(Toasts(), 2) << "each visit again";
}

TEST_F(ScavengersToasts, AStateChangeSeenElsewhereQueuesOneToast) {
    rig.loot.StartScavenge("Wood");
    // This query records InProgress as the known state, so the later one finds a real change to
    // ReadyToClaim.
    rig.state.GetScavengeState();
    rig.Pass(24000);
    rig.state.GetScavengeState();  // the bike sequence notices it first
    EXPECT_EQ(Toasts(), 1);
}

TEST_F(ScavengersToasts, NoneOfflineOrOutsideAHub) {
    rig.loot.StartScavenge("Wood");
    rig.Pass(24000);
    // The task started its full 36000 seconds ago, so a finished run and a finished task are both
    // waiting while toasts are blocked.
    rig.StartedAgo(0, 0, 36000);
    rig.clock.hasConnection = false;
    rig.scenes.finished.Raise();
    Check();
    maps.SetMapType(MapType::Expedition);
    rig.clock.hasConnection = true;
    rig.scenes.finished.Raise();
    Check();
    EXPECT_EQ(Toasts(), 0);
    maps.SetMapType(MapType::CampHub);
    // The blocked checks must not have marked the task as announced, or this one would stay
    // silent. No scene change is raised here, so the single toast is the one for the task.
    Check();
    EXPECT_EQ(Toasts(), 1) << "the task finished offline, announced once back";
}

TEST_F(ScavengersToasts, EachFinishedTaskOncePerApplicationRun) {
    rig.StartedAgo(0, 0, 36000);
    rig.StartedAgo(0, 1, 36001);
    // Only 100 seconds in, this task is still running and adds nothing to the count of 2.
    rig.StartedAgo(0, 2, 100);
    Check();
    Check();
    EXPECT_EQ(Toasts(), 2);
    rig.upgrades.FinishUpgrade(0, 0);
    rig.StartedAgo(0, 0, 36000);
    Check();
    EXPECT_EQ(Toasts(), 2) << "the same task again in this run";
    Restart();
    Check();
    // The 2 toasts from before the restart plus one more for each of the two finished tasks.
    EXPECT_EQ(Toasts(), 4) << "after a restart, once more each";
}

}  // namespace
}  // namespace scavengers_test
