/*
 * Opens the nest result through three stages of one scene: no UI manager, a manager without the
 * dialog, and a manager with it registered. The first two must each log their own error, and the
 * last must activate the dialog.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "flow/composition/RunReviveDialogs.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "tests/support/WorldFrames.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

// Declining the revive in a nest shows the scene's nest result; a scene without one says so.
TEST(RunReviveDialogs, ADeclinedNestReviveShowsTheScenesNestResultOrSaysItHasNone) {
    engine::UiTestScene scene;
    testing::FakeUiManager ui(scene.RootCanvas());
    UIManagerProvider provider;
    RunReviveDialogs dialogs(provider);
    engine::LogCapture log;

    dialogs.OpenZombieNestsResult();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ZombieNestsResultDialog cannot open: no scene UI"));

    // Set after the dialogs object was built from the provider, so the manager has to be looked up
    // at opening time.
    provider.UIManager = &ui;
    dialogs.OpenZombieNestsResult();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "ZombieNestsResultDialog cannot open: the scene has none"));

    ZombieNestsResultDialog* result = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("ZombieNestsResultDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        result = rect.gameObject()->AddComponent<ZombieNestsResultDialog>();
        ui.Register(*result);
        // Left inactive, so the active state checked below can only come from the opening.
        rect.gameObject()->SetActive(false);
    }
    dialogs.OpenZombieNestsResult();
    test_support::RunWorldFrames(scene.GetWorld(), 2, 1.0F / 60.0F);
    EXPECT_TRUE(result->IsActive());
    test_support::DestroyAllObjects(scene.GetWorld());
}

}  // namespace
}  // namespace game
