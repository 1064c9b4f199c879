#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"

namespace increased_loot_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::HasSubstr;

const std::filesystem::path kScripts = ASHCAMP_SOURCE_DIR "/tests/app/scripts";
const std::string kHudEntry = "UI/Dialogs/GameplayDialog/OfferPanel/Content/IncreaseLootOfferEntry";

int Opened(const RunResult& run, const std::string& dialog) {
    return static_cast<int>(
        std::count(run.fight.begin(), run.fight.end(), "dialog: " + dialog + " opened"));
}

bool Bought(const game::ShopSaveData& shop) {
    return std::any_of(
        shop.purchases.begin(), shop.purchases.end(), [](const game::ShopPurchaseInfo& entry) {
            return entry.guid == "com.dunmarrow.game.increased_loot" && entry.purchaseCount == 1;
        });
}

// The result's "+15%" button opens the increased-loot offer; buying it (the receipt checked by
// the server) sets the flag and the result reopens with the bonus; at home the HUD's
// increased-loot entry is gone, and after a restart the flag holds and the entry stays away.
TEST(IncreasedLootRun, BoughtFromTheResultItHoldsAcrossARestart) {
    SaveFolder save;
    save.StoreSave("UnfinishedLevelZero");
    auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    expeditions.unfinishedExpeditionData->isDead = true;  // the restart opens the result
    game::ResourceInfo wood;  // the loot panel offers the bonus only with something gathered
    wood.Key = "Wood";
    wood.Amount = 40;
    expeditions.unfinishedExpeditionData->collectedResources.push_back(wood);
    save.StoreRecord(expeditions);
    const app_test::ExpectedErrors hiddenEntry = {
        {"no active UI element at \"" + kHudEntry + "\"",
         "the bought offer's HUD entry is hidden; the script taps it to show that"}};

    const RunResult run = RunAshcamp(save, 1100, {}, kScripts / "IncreasedLoot.input", hiddenEntry);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(Opened(run, "IncreasedLootOfferDialog"), 1) << run.log;
    EXPECT_EQ(Opened(run, "ExpeditionResultDialog"), 2) << "reopened with the bonus\n" << run.log;
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub")) << run.log;
    EXPECT_THAT(run.log, HasSubstr("no active UI element at \"" + kHudEntry + "\""));
    const auto shop = save.StoredRecord<game::ShopSaveData>();
    EXPECT_TRUE(shop.increasedLootPurchased);
    EXPECT_TRUE(Bought(shop));

    const RunResult again =
        RunAshcamp(save, 350, {}, kScripts / "IncreasedLootCamp.input", hiddenEntry);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.log, HasSubstr("no active UI element at \"" + kHudEntry + "\""));
    EXPECT_TRUE(save.StoredRecord<game::ShopSaveData>().increasedLootPurchased);
}

}  // namespace increased_loot_run
