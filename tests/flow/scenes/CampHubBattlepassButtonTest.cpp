#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/ui/BattlepassButtons.h"
#include "persistence/dialogs/NoConnectionDialog.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/controls/ProgressBar.h"

namespace game {
namespace {

constexpr const char* kPassDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

using CampHubBattlepassButton = session_test::HubStage;

// The session's server-time endpoint is closed. Offline the camp's pass button stays in the
// panel without its bar or dot although a first level is ready to claim, and a tap opens the
// no-connection dialog, not the pass.
TEST_F(CampHubBattlepassButton, OfflineItHidesItsBarAndDotAndOpensTheNoConnectionDialog) {
    ASSERT_NO_FATAL_FAILURE(Boot({kPassDoorObjective}));
    ASSERT_FALSE(Project<ITimeService>().HasConnection());
    IBattlepassService& pass = Project<IBattlepassService>();
    pass.AddExperience(50);
    ASSERT_TRUE(pass.CheckRewardAvailability());
    const auto buttons = session->World().FindObjectsOfType<BattlepassButton>(true);
    ASSERT_EQ(buttons.size(), 1U);
    BattlepassButton& button = *buttons.front();
    button.UpdateView();
    EXPECT_TRUE(button.IsActive()) << "the pass and the challenges are on in the camp";
    ASSERT_NE(button.notificationObject.Get(), nullptr);
    EXPECT_FALSE(button.notificationObject->ActiveSelf());
    ASSERT_NE(button.progress.Get(), nullptr);
    EXPECT_FALSE(button.progress->gameObject()->ActiveSelf());

    button.ForceClick();
    Frames(10);
    IUIManager& ui = *Project<UIManagerProvider>().UIManager;
    ASSERT_NE(ui.GetDialog<NoConnectionDialog>(), nullptr);
    EXPECT_TRUE(ui.GetDialog<NoConnectionDialog>()->IsActive());
    const auto* screen = ui.GetDialog<BattlepassDialog>();
    EXPECT_TRUE(screen == nullptr || !screen->IsActive());
}

}  // namespace
}  // namespace game
