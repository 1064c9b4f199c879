/*
 * Opens the booster screen from the HUD button in the hub, buys the first minor perk and scrolls
 * the ladder through its recycled rows. The fixture starts the hub, fixes the coin balance and
 * finds the button, the dialog and its tooltip afresh at each call, so the helpers also work on a
 * newly booted session. Purchases are checked in the perk service, the inventory, the save record
 * and again after a reboot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/BonusUpgradeDialog.h"
#include "liveops/boosters/BoosterButton.h"
#include "liveops/boosters/BoosterWidget.h"
#include "liveops/boosters/PerkButton.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/core/Button.h"

namespace game::booster_screen_test {

// The booster screen of the real camp, opened from the HUD's feature panel.
class BoosterScreenInGame : public session_test::ServerBackedSession {
protected:
    BoosterScreenInGame() : ServerBackedSession("booster-screen") {}

    void StartInTheHub() {
        Boot();
        StoreHubPlayer();
        RunToHub();
    }
    void Frames(int count) {
        // The condition is never true, so RunUntil goes through the whole count of frames and its
        // result carries no meaning here.
        session->RunUntil([] { return false; }, count, 1.0F / 60.0F);
    }
    Resource& Coins() { return *Project<IInventory>().GetResource("currency_coins"); }
    void HoldCoins(int amount) {
        // Spending the whole balance first makes the final amount exact, whatever the player
        // started with.
        Coins().TrySpend(Coins().Amount(), "test");
        Coins().Add(amount, "test");
    }
    PerkButton& HudButton() {
        const auto buttons = session->World().FindObjectsOfType<PerkButton>(true);
        EXPECT_EQ(buttons.size(), 1U);
        return *buttons.front();
    }
    BonusUpgradeDialog& Dialog() {
        auto* dialog = Project<UIManagerProvider>().UIManager->GetDialog<BonusUpgradeDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    BoosterTooltip& Tooltip() { return *Dialog().boosterTooltip; }
};

TEST_F(BoosterScreenInGame, TheHudButtonOpensTheLadderWhoseFirstMinorPerkIsBoughtForAHundredCoins) {
    StartInTheHub();
    HoldCoins(1000);
    PerkButton& button = HudButton();
    // The coins have just changed, so the button is refreshed by hand before its order is read.
    button.UpdateView();
    EXPECT_TRUE(button.IsActive()) << "expeditions are unlocked in the camp";
    EXPECT_EQ(button.Order(), PerkButton::kAvailableOrder) << "a perk can be bought";

    button.ForceClick();
    Frames(10);
    ASSERT_TRUE(Dialog().IsActive());
    // Text for the failure message: a row at index 3 without data and at y -40 prints as "3?@-40".
    std::string rows;
    for (const BoosterWidget* row : Dialog().Rows()) {
        rows += std::to_string(row->CurrentIndex()) + (row->HasData() ? "" : "?") + "@" +
                std::to_string(static_cast<int>(
                    dynamic_cast<engine::RectTransform*>(row->transform())->AnchoredPosition().y)) +
                " ";
    }
    ASSERT_NE(Dialog().RowShowing(0), nullptr)
        << "a fresh player's ladder opens at level 0: " << rows;
    Frames(20);
    ASSERT_NE(Tooltip().CameFrom(), nullptr) << "the first tooltip opens by itself";
    EXPECT_EQ(Tooltip().CameFrom()->Index(), 0);
    EXPECT_TRUE(Tooltip().PurchaseShown());
    EXPECT_EQ(Tooltip().GetCost(), 100);

    Tooltip().PurchaseButton()->ForceClick();
    EXPECT_EQ(Project<IPerkService>().GetPurchasedMinorPerk(), 1);
    // The perk costs 100 of the 1000 coins held, so 900 remain.
    EXPECT_EQ(Coins().Amount(), 900);
    EXPECT_EQ(Project<ISaveDataService>().LoadData<GameSaveDataV2>()->purchasedMinorBoosts, 1);

    Dialog().RowShowing(0)->ForceDisplayMinor();
    EXPECT_FALSE(Tooltip().PurchaseShown()) << "an owned perk shows no purchase button";
    Dialog().RowShowing(1)->ForceDisplayMinor();
    EXPECT_TRUE(Tooltip().PurchaseShown());
    EXPECT_EQ(Tooltip().GetCost(), 200);

    Dialog().Close();
    Frames(30);
    Stop();
    // StoreHubPlayer is not called again, so the second run starts from what the first one left
    // and the perk count has to come from there.
    Boot();
    RunToHub();
    EXPECT_EQ(Project<IPerkService>().GetPurchasedMinorPerk(), 1) << "kept after a reboot";
}

// Twelve levels in ten rows: scrolling to the top brings levels 10 and 11, never past them.
TEST_F(BoosterScreenInGame, ScrollingRecyclesTheRowsWithinTheLadder) {
    StartInTheHub();
    HudButton().ForceClick();
    Frames(10);
    BonusUpgradeDialog& dialog = Dialog();
    ASSERT_EQ(dialog.Rows().size(), 10U);
    std::set<int> seen;
    // Forty steps of half a row move the content by twenty rows, more than the twelve levels, so
    // the last steps push against the end of the ladder. The index limits are checked after every
    // step, not just at the end.
    for (int step = 0; step < 40; ++step) {
        engine::RectTransform& content = *dialog.scrollableDummy;
        content.SetAnchoredPosition(
            {content.AnchoredPosition().x, content.AnchoredPosition().y - dialog.rowHeight * 0.5F});
        Frames(1);
        for (const BoosterWidget* row : dialog.Rows()) {
            ASSERT_GE(row->CurrentIndex(), 0);
            ASSERT_LE(row->CurrentIndex(), 11);
            seen.insert(row->CurrentIndex());
        }
    }
    // Ten rows cannot show twelve levels at once, so meeting indexes 10 and 11 proves that rows
    // were reused for new levels.
    EXPECT_TRUE(seen.contains(10));
    EXPECT_TRUE(seen.contains(11));
}

}  // namespace game::booster_screen_test
