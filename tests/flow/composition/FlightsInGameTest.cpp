/*
 * Boots the whole game into the hub with 100 coins stored, plays one currency flight into the HUD
 * and checks that credits, callbacks and pooled objects agree when it ends. The fixture writes the
 * save before the session starts, so the coins come in through normal loading. The test then
 * counts arrivals in one callback and freezes that count in the other.
 */
#include <gtest/gtest.h>

#include "audiofx/vfx/CurrencyFlight.h"
#include "audiofx/vfx/FlightPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game {
namespace {

// Rewards flying into the hub's HUD through the whole composition.
class FlightsInGame : public session_test::Session {
protected:
    // Void because ASSERT_* can only return from a void function; the test wraps the call in
    // ASSERT_NO_FATAL_FAILURE so that a failure in here ends the test as well.
    void EnterHubWithCoins() {
        InventorySaveData inventory;
        inventory.collectedResources.emplace_back("currency_coins", 100, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState")) << session->CannotStartReason();
        // Half a second of play (30 frames at 1/60 s) before the test touches the HUD.
        session->Loop().RunFrames(30, 1.0F / 60.0F);
    }
    // The scene's service instance: the one currency flight in no pool.
    ICurrencyFlight& SceneCurrencyFlight() {
        for (CurrencyFlight* flight : session->World().FindObjectsOfType<CurrencyFlight>(true)) {
            if (flight->GetComponentInParent<FlightPool>(true) == nullptr) {
                return *flight;
            }
        }
        throw std::logic_error("the scene binds no currency flight");
    }
};

TEST_F(FlightsInGame, ATenthOfACoinRewardFliesTwentyFiveIconsIntoTheHudWithACreditEach) {
    ASSERT_NO_FATAL_FAILURE(EnterHubWithCoins());
    ASSERT_NE(FlightPool::Current(), nullptr) << "the HUD carries the flight pool";
    auto* hud = SceneUi().GetDialog<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    Resource* coins = Project<IInventory>().GetResource("currency_coins");
    ASSERT_NE(coins, nullptr);

    int impacts = 0;
    bool ended = false;
    // Starts at -1 so that an end callback that never ran can't be mistaken for one that ran
    // before the first arrival.
    int impactsAtEnd = -1;
    SceneCurrencyFlight().Show(
        hud->transform()->Position(), CurrencyType::SoftCurrency, 0.1F,
        [&] {
            ++impacts;
            // Each arrival credits one coin, so the final balance counts the arrivals a second
            // time: 100 + 25 = 125.
            coins->Add(1, "reward");
        },
        [&] {
            ended = true;
            impactsAtEnd = impacts;
        },
        "", "");
    EXPECT_TRUE(session->RunUntil([&] { return ended; }, 600, 1.0F / 60.0F)) << impacts;

    EXPECT_EQ(impacts, 25);
    EXPECT_EQ(impactsAtEnd, 25) << "the end comes after the last arrival";
    EXPECT_EQ(coins->Amount(), 125);
    for (CurrencyFlight* flight : session->World().FindObjectsOfType<CurrencyFlight>(true)) {
        if (flight->GetComponentInParent<FlightPool>(true) != nullptr) {
            EXPECT_FALSE(flight->gameObject()->ActiveSelf()) << "a finished flight is free again";
        }
    }
}

}  // namespace
}  // namespace game
