/*
 * Tests the scavengers dialog as a player meets it: its tabs, the pause, the gas display, the
 * boost offer and the upgrade level bar. The fixture supplies the dialog with its widgets and
 * fakes that count sounds, offers and flights, while the rig holds the state behind them. Tests
 * prepare the rig, open the dialog, click, and read back texts and active flags. Animated changes
 * need Tweens and Frames before their result can be checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "hub/scavengers/ui/ScavengersItemFindWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeClaimWidget.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/hub/scavengers/ScavengersScreenFixture.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace scavengers_test {
namespace {

class ScavengersDialogs : public ScavengersScreen {
protected:
    // Reads the tab's own active flag, which does not depend on whether the dialog around it is
    // open.
    bool LootShown() const { return loot->gameObject()->ActiveSelf(); }
    bool UpgradesShown() const { return upgrades->gameObject()->ActiveSelf(); }
    // Claims every task of level 0 but the last, which is ready to claim.
    void LastTaskOfLevelReady() {
        // All three tasks were started 40000 seconds ago, long enough to be claimed. The third is
        // left for the test, since claiming it completes the level.
        for (int task = 0; task < 3; ++task) {
            rig.StartedAgo(0, task, 40000);
        }
        rig.upgrades.FinishUpgrade(0, 0);
        rig.upgrades.FinishUpgrade(0, 1);
    }
};

TEST_F(ScavengersDialogs, FirstOpeningShowsLootLaterOnesKeepTheLastTab) {
    Open();
    EXPECT_TRUE(LootShown());
    EXPECT_FALSE(UpgradesShown());
    EXPECT_EQ(sounds.Plays("tabSwitch"), 1);

    Click(dialog->upgradeTabButton);
    Close();
    Open();
    EXPECT_TRUE(UpgradesShown());
    EXPECT_FALSE(LootShown());
    // One switch from the first opening and one from the click: reopening on the remembered tab
    // plays no sound.
    EXPECT_EQ(sounds.Plays("tabSwitch"), 2);
}

TEST_F(ScavengersDialogs, TheStartObjectiveOpensTheSceneDialogAndWithoutOneLogs) {
    rig.facade.OpenScavengersDialog();
    EXPECT_TRUE(rig.log.Contains("this scene has no scavengers dialog"));
    EXPECT_FALSE(dialog->IsActive());

    // The facade finds the dialog through this manager; before it is set there is nothing to open,
    // and the call ends with the log entry.
    rig.uiManagers.UIManager = &ui;
    rig.facade.OpenScavengersDialog();
    EXPECT_TRUE(dialog->IsActive());
}

TEST_F(ScavengersDialogs, GameTimeStandsStillWhileOpen) {
    Open();
    EXPECT_EQ(pausingClock.pauses, 1);
    EXPECT_EQ(pausingClock.resumes, 0);
    Close();
    EXPECT_EQ(pausingClock.resumes, 1);
}

TEST_F(ScavengersDialogs, GasIsAbbreviatedFromTenThousand) {
    struct Case {
        int gas;
        std::string prefix;
        bool full;
    };
    for (const Case& c : {Case{9999, "9999", true}, Case{12345, "12.3", false}}) {
        // Changed while the dialog is closed, so each case reads the text written by a fresh
        // opening.
        rig.stock.Hold("Gas", c.gas);
        Open();
        const std::string shown = Text(dialog->currentGasValueText);
        // Searching from the back with position 0 can match only at the very start, so this tests
        // for a prefix and leaves the ending after 12.3 open.
        EXPECT_EQ(shown.rfind(c.prefix, 0), 0U) << shown;
        EXPECT_EQ(shown == std::to_string(c.gas), c.full) << shown;
        Close();
    }
}

TEST_F(ScavengersDialogs, BoostButtonFollowsTheShopRecordAndOnlyTheBoostPurchase) {
    Open();
    EXPECT_TRUE(dialog->scavengersBoostOfferButton->gameObject()->ActiveSelf());
    Click(dialog->scavengersBoostOfferButton);
    ASSERT_EQ(offers.shown.size(), 1U);
    EXPECT_EQ(static_cast<int>(offers.shown[0]), 6);

    rig.saves.LoadData<ShopSaveData>()->scavengerBoostPurchased = true;
    // The record already says the boost is owned, but the button stays until the event names the
    // boost itself.
    store.purchased.Raise(StoreProductTypeId::TripleDamage);
    EXPECT_TRUE(dialog->scavengersBoostOfferButton->gameObject()->ActiveSelf());
    store.purchased.Raise(StoreProductTypeId::ScavengersBoost);
    EXPECT_FALSE(dialog->scavengersBoostOfferButton->gameObject()->ActiveSelf());
}

TEST_F(ScavengersDialogs, LastClaimOfALevelFillsTheBarGreenFliesTheItemFindThenShowsTheNext) {
    LastTaskOfLevelReady();
    const auto database = rig.configs.service.Database();
    ASSERT_NE(database, nullptr);
    const DecorationConfig* decoration = database->decorationConfig.Get();
    ASSERT_NE(decoration, nullptr);
    bool filledGreen = false;
    // The bar is full only for a moment and is back at 0 when the test checks it, so the colour
    // has to be caught in the event, at the instant the value reaches 1.
    level->levelProgressBar->OnProgressChange.Subscribe([&](float value, bool) {
        if (value >= 1.0F) {
            filledGreen = level->progressBarFillImage->GetColor() ==
                          static_cast<engine::Color>(decoration->green);
        }
    });
    Open();
    Click(dialog->upgradeTabButton);
    // Two of the level's three tasks are claimed already, so a single row is left.
    ASSERT_EQ(Rows().size(), 1U);
    EXPECT_TRUE(upgrades->upgradeNotification->ActiveSelf());
    const std::string before = Text(level->levelText);

    Click(Rows()[0]->scavengersUpgradeClaimWidget->claimButton);
    // Lets the fill, the flight and the change to the next level play out; the checks below
    // describe the state after all of them.
    Tweens(2.0F);
    Frames(2);

    EXPECT_TRUE(filledGreen);
    ASSERT_EQ(flights.shown.size(), 1U);
    EXPECT_EQ(flights.shown[0].solidAmount, 20);
    EXPECT_EQ(Text(level->scavengersItemFindWidget->countText), "+10");
    EXPECT_EQ(rig.upgrades.GetCurrentLevelIndex(), 1);
    // The index counts from 0 and the label from 1, so index 1 reads as level 2.
    EXPECT_EQ(Text(level->levelText), "LEVEL 2");
    EXPECT_NE(before, Text(level->levelText));
    EXPECT_FLOAT_EQ(level->levelProgressBar->Value(), 0.0F);
    EXPECT_EQ(Text(level->levelProgressBarText), "0/60");
    // The next level's rows replace the claimed one.
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_FALSE(upgrades->upgradeNotification->ActiveSelf());
}

TEST_F(ScavengersDialogs, PastTheLastLevelTheBarShowsThePlaceholderAndNoItemFind) {
    // Levels are completed in order, three tasks each. After both, the index is 2, one past the
    // last configured level.
    for (int levelIndex = 0; levelIndex < 2; ++levelIndex) {
        for (int task = 0; task < 3; ++task) {
            rig.StartedAgo(levelIndex, task, 40000);
            rig.upgrades.FinishUpgrade(levelIndex, task);
        }
    }
    ASSERT_EQ(rig.upgrades.GetCurrentLevelIndex(), 2);
    Open();
    Click(dialog->upgradeTabButton);
    EXPECT_EQ(Text(level->levelProgressBarText), "0/1000");
    EXPECT_FALSE(level->nextLevelItemFindRewardText->gameObject()->ActiveSelf());
    EXPECT_FALSE(level->nextItemFindIcon->gameObject()->ActiveSelf());
    EXPECT_TRUE(upgrades->noAvailableUpgrades->ActiveSelf());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ScavengersDialogs, ALevelUpWhileHiddenRefreshesAtOnceWithoutTheFlight) {
    LastTaskOfLevelReady();
    // Claimed directly on the upgrades while the dialog was never opened. No tween or frame runs
    // before the checks, so the label must change within this call.
    rig.upgrades.FinishUpgrade(0, 2);
    EXPECT_EQ(Text(level->levelText), "LEVEL 2");
    EXPECT_FALSE(level->scavengersItemFindWidget->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace scavengers_test
