/*
 * Gives a camp player a known stock of materials, lets a script spend some of it on upgrades, and
 * then starts the game again to see that the result was kept. The first run's stored inventory is
 * the measure for the second, so both must use the same save folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/HarvestRuns.h"

namespace enhancer_screen_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/Enhancer.input";

// Each of the five materials starts at 200, the figure the test later compares with to see that
// something was spent.
game::InventorySaveData Materials() {
    game::InventorySaveData inventory;
    for (const char* key : {"DogTag", "Ammo", "Battery", "CharmBook", "CharmPowder"}) {
        inventory.collectedResources.emplace_back(key, 200, false);
    }
    return inventory;
}

// From the HUD into the enhancer: the Compass and its first charm are enhanced with the
// player's materials, and a later start reads both upgrades and the spent materials back.
TEST(EnhancerRun, TheHudButtonLeadsToATrinketAndACharmUpgradeThatAreKept) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());
    save.StoreRecord(Materials());

    const RunResult played = RunAshcamp(save, 700, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_THAT(played.fight, Contains("dialog: EnhancerDialog opened")) << played.log;
    EXPECT_EQ(played.taps.size(), 5u) << played.log;
    const auto upgraded = save.StoredRecord<game::InventorySaveData>();
    // The size is asserted, not just expected, because the next lines index into the list and must
    // not run on an empty one.
    ASSERT_EQ(upgraded.trinkets.size(), 6u);
    EXPECT_EQ(upgraded.trinkets[0].rarity, game::TrinketsRarity::Green) << "the Compass";
    EXPECT_EQ(upgraded.trinkets[0].charms[0].level, 1);
    // The amounts left are remembered instead of written as fixed numbers, so the test holds for
    // any cost above zero.
    const int ammo = Held(upgraded, "Ammo");
    const int books = Held(upgraded, "CharmBook");
    EXPECT_LT(ammo, 200);
    EXPECT_LT(books, 200);

    // This start has no script and so taps nothing; a changed rarity, level or amount would come
    // from loading or storing the records.
    const RunResult again = RunAshcamp(save, 200);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(kept.trinkets[0].rarity, game::TrinketsRarity::Green);
    EXPECT_EQ(kept.trinkets[0].charms[0].level, 1);
    EXPECT_EQ(Held(kept, "Ammo"), ammo);
    EXPECT_EQ(Held(kept, "CharmBook"), books);
}

}  // namespace enhancer_screen_run
