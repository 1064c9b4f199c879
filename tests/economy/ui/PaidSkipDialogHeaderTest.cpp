/*
 * Drives a dialog header's ticket count against an inventory over fake saves. The text has to
 * follow the stock while the header is active, stand still while it is inactive, and catch up on
 * the next activation.
 */
#include <gtest/gtest.h>

#include "economy/ui/PaidSkipDialogHeader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "persistence/records/Resource.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/EconomyTestDoubles.h"

namespace game {
namespace {

TEST(PaidSkipDialogHeaderTest, TheTicketsShownFollowTheStockWhileTheHeaderShows) {
    config_test::ServiceRig configs;
    configs.service.Load();
    test_support::FakeSaveDataService saves;
    economy_test::QuietCurrencyEvents currencyEvents;
    economy_test::FirstTool tool;
    test_support::QuietAnalytics analytics;
    test_support::QuietItemsFactory uniqueItems;
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
    inventory.InitializeAsync().Forget();
    Resource& tickets = *inventory.GetResource("SpeedupTicket");
    tickets.Add(9'999, "test");

    engine::World world;
    engine::GameObject& object = *world.CreateGameObject("Header");
    // Kept inactive until the text is assigned and the inventory is handed over, so activation
    // finds both in place.
    object.SetActive(false);
    auto* header = object.AddComponent<PaidSkipDialogHeader>();
    header->speedUpTicketsAmountText =
        world.CreateGameObject("Tickets")->AddComponent<engine::Text>();
    header->Construct(inventory);

    object.SetActive(true);
    EXPECT_EQ(header->speedUpTicketsAmountText->GetText(), "9999");
    // 9999 + 2001 = 12000, which moves the text from the plain form to the short one.
    tickets.Add(2'001, "test");
    EXPECT_EQ(header->speedUpTicketsAmountText->GetText(), "12.0K");
    object.SetActive(false);
    // Spends the whole stock while the header is hidden. The text must stay at 12.0K, and the 0
    // left appears when the header shows again.
    tickets.TrySpend(12'000, "test");
    EXPECT_EQ(header->speedUpTicketsAmountText->GetText(), "12.0K");
    object.SetActive(true);
    EXPECT_EQ(header->speedUpTicketsAmountText->GetText(), "0");
    test_support::DestroyAllObjects(world);
}

}  // namespace
}  // namespace game
