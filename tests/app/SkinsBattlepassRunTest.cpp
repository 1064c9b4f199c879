/*
 * Prepares a saved player, plays a scripted visit to the skins pass and checks what the run left
 * in the save folder: the pass's claims, the inventory and the events the backend received. A
 * second run without a script then loads the same folder, and its records must still hold the
 * claims, coins and skin. The helpers set up resource amounts and build matchers for claimed
 * rewards, which both halves of the test use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/BattlepassData.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace skins_battlepass_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/SkinsBattlepass.input";

// Sets the amount rather than adding to it, so the test knows the total whatever the loaded save
// held. An existing entry is changed in place, which avoids a second entry under the same key. The
// change stays in memory until the inventory is stored again.
void Hold(game::InventorySaveData& inventory, const std::string& key, int amount) {
    auto& resources = inventory.collectedResources;
    const auto held = std::find_if(resources.begin(), resources.end(),
                                   [&key](const auto& info) { return info.Key == key; });
    if (held != resources.end()) {
        held->Amount = amount;
    } else {
        resources.emplace_back(key, amount, false);
    }
}

// Matches a claim by its index and reward type and ignores its other fields. Indexes start at
// zero, so the pass's level 1 is FreeLevel(0).
testing::Matcher<const game::SkinsBattlepassClaimedLevelReward&> FreeLevel(int level) {
    return testing::AllOf(Field(&game::SkinsBattlepassClaimedLevelReward::levelIndex, level),
                          Field(&game::SkinsBattlepassClaimedLevelReward::rewardTypeId,
                                game::SkinsBattlepassRewardTypeId::Free));
}

// The same kind of match for a page's skin, with the first page as index 0.
testing::Matcher<const game::SkinsBattlepassClaimedPageReward&> FreeSkinOf(int page) {
    return testing::AllOf(Field(&game::SkinsBattlepassClaimedPageReward::pageIndex, page),
                          Field(&game::SkinsBattlepassClaimedPageReward::rewardTypeId,
                                game::SkinsBattlepassRewardTypeId::Free));
}

// A camp player holding 110 mutagen and the Cowboy's ten pieces opens the skins pass from the
// nests map: level 1's free coins are claimed, then the Cowboy skin, worn from the claim panel;
// the premium skin opens the pass's offer, closed again; the backend hears of the skin; a reboot
// keeps the claims, the coins and the worn skin.
TEST(SkinsBattlepassRun, FromTheNestsMapAFreeLevelAndTheCowboySkinAreClaimedAndKept) {
    SaveFolder save;
    save.StoreSave("CampBeforeFirstNest");
    // The inventory is read back from the prepared save and then changed, so the rest of that
    // player's belongings stay as they were.
    game::InventorySaveData inventory = save.StoredRecord<game::InventorySaveData>();
    Hold(inventory, "Mutagen", 110);
    Hold(inventory, "SkinPuzzlePieceCowboy", 10);
    save.StoreRecord(inventory);
    // Taken before the run because the save brings its own coins. The later checks compare with
    // this amount plus 200.
    const int coins = Held(inventory, "currency_coins");

    const RunResult played = RunAshcamp(save, 700, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_THAT(played.fight, Contains("dialog: SkinsBattlepassDialog opened")) << played.log;
    EXPECT_THAT(played.fight, Contains("dialog: SkinsBattlepassOfferDialog opened")) << played.log;
    const auto pass = save.StoredRecord<game::BattlepassData>().skinsBattlepass;
    // ElementsAre wants exactly one entry, so this also proves that no other level was claimed.
    EXPECT_THAT(pass.claimedLevelRewards, ElementsAre(FreeLevel(0))) << played.log;
    // Opening the premium skin's offer must leave no claim behind: a premium entry beside the free
    // one would fail here.
    EXPECT_THAT(pass.claimedPageRewards, ElementsAre(FreeSkinOf(0))) << played.log;
    const auto after = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(after, "currency_coins"), coins + 200);
    EXPECT_EQ(Held(after, "Mutagen"), 110) << "the pass spends no mutagen";
    EXPECT_EQ(Held(after, "SkinPuzzlePieceCowboy"), 10) << "a skin claim spends no pieces";
    EXPECT_EQ(after.equippedSkinId, game::SkinTypeId::Cowboy);
    const auto events = app_test::ReceivedEvents(save);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& event) {
        return event.name == "skin_unlocked";
    })) << played.log;

    const RunResult again = RunAshcamp(save, 200);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::BattlepassData>().skinsBattlepass;
    EXPECT_THAT(kept.claimedLevelRewards, ElementsAre(FreeLevel(0)));
    EXPECT_THAT(kept.claimedPageRewards, ElementsAre(FreeSkinOf(0)));
    const auto keptInventory = save.StoredRecord<game::InventorySaveData>();
    // The same total as after the first run, so the restart did not pay the level's coins again.
    EXPECT_EQ(Held(keptInventory, "currency_coins"), coins + 200);
    EXPECT_EQ(keptInventory.equippedSkinId, game::SkinTypeId::Cowboy);
}

}  // namespace skins_battlepass_run
