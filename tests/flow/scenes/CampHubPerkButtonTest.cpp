#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/BonusUpgradeDialog.h"
#include "liveops/boosters/PerkButton.h"
#include "persistence/dialogs/NoConnectionDialog.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"

namespace game {
namespace {

constexpr const char* kPerkDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

using CampHubPerkButton = session_test::HubStage;

// The session's server-time endpoint is closed. Offline the camp's perk button shows no dot and
// takes its idle place in the panel although a perk could be bought, and a tap opens the
// no-connection dialog, not the booster screen.
TEST_F(CampHubPerkButton, OfflineItShowsNoDotAndOpensTheNoConnectionDialog) {
    ASSERT_NO_FATAL_FAILURE(Boot({kPerkDoorObjective}));
    ASSERT_FALSE(Project<ITimeService>().HasConnection());
    Project<IInventory>().GetResource("currency_coins")->Add(1000, "test");
    ASSERT_TRUE(Project<IPerkService>().NextMinorUpgradeAvailable().available);
    const auto buttons = session->World().FindObjectsOfType<PerkButton>(true);
    ASSERT_EQ(buttons.size(), 1U);
    PerkButton& button = *buttons.front();
    button.UpdateView();
    EXPECT_TRUE(button.IsActive()) << "expeditions are open";
    ASSERT_NE(button.notificationObject.Get(), nullptr);
    EXPECT_FALSE(button.notificationObject->ActiveSelf());
    EXPECT_EQ(button.Order(), PerkButton::kIdleOrder);

    button.ForceClick();
    Frames(10);
    IUIManager& ui = *Project<UIManagerProvider>().UIManager;
    ASSERT_NE(ui.GetDialog<NoConnectionDialog>(), nullptr);
    EXPECT_TRUE(ui.GetDialog<NoConnectionDialog>()->IsActive());
    const auto* booster = ui.GetDialog<BonusUpgradeDialog>();
    EXPECT_TRUE(booster == nullptr || !booster->IsActive());
}

}  // namespace
}  // namespace game
