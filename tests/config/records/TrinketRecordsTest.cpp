/*
 * Checks trinket and artifact records from two sides: lookups on records filled by hand, and the
 * shipped data after the config service has loaded it. The hand-filled lists pin down the search
 * rule for looks, including values below the first entry and an empty list. The shipped-data test
 * then relies on the same lookups, so a failure there alone points at the data or its loading.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

TEST(TrinketRecords, StarsCountTheStepsWithinATierAndBreakpointsAreTheFourColours) {
    const std::vector<std::pair<TrinketsRarity, int>> stars{
        {TrinketsRarity::None, 0},        {TrinketsRarity::Green, 0},
        {TrinketsRarity::Green_1, 1},     {TrinketsRarity::Blue, 0},
        {TrinketsRarity::Blue_3, 3},      {TrinketsRarity::Purple_T1, 0},
        {TrinketsRarity::Purple_T1_2, 2}, {TrinketsRarity::Gold_T1, 0},
        {TrinketsRarity::Gold_T2_3, 3},
    };
    for (const auto& [rarity, count] : stars) {
        EXPECT_EQ(TrinketsDatabase::GetStarsCount(rarity), count) << static_cast<int>(rarity);
    }
    // Values 0 to 26 run from None to Gold_T2_3, so steps and sub-tiers are checked too: Purple_T1
    // has no stars, yet it is not a breakpoint.
    for (int value = 0; value <= 26; ++value) {
        const auto rarity = static_cast<TrinketsRarity>(value);
        const bool colour = rarity == TrinketsRarity::Green || rarity == TrinketsRarity::Blue ||
                            rarity == TrinketsRarity::Purple || rarity == TrinketsRarity::Gold;
        EXPECT_EQ(TrinketsDatabase::IsRarityBreakpoint(rarity), colour) << value;
    }
}

TEST(TrinketRecords, LooksComeFromTheGreatestEntryNotAboveElseTheFirst) {
    TrinketsDatabase database;
    // One frame per breakpoint, with the numeric rarity in its name, so the checks below can tell
    // which entry was picked.
    for (const TrinketsRarity rarity : TrinketsDatabase::trinketsRarityBreakpoints) {
        database.rarityFrames.push_back(
            {rarity, "frame " + std::to_string(static_cast<int>(rarity)), ""});
    }
    EXPECT_EQ(database.GetRarityFrame(TrinketsRarity::Blue_3)->icon, "frame 3");
    // None lies below Green, the first entry, so the search finds nothing at or below it and falls
    // back to "frame 1".
    EXPECT_EQ(database.GetRarityFrame(TrinketsRarity::None)->icon, "frame 1");
    EXPECT_EQ(database.GetRarityFrame(TrinketsRarity::Gold_T2_3)->icon, "frame 15");
    // With no entries there is no first one to fall back to, hence null.
    EXPECT_EQ(TrinketsDatabase().GetRarityFrame(TrinketsRarity::Blue), nullptr);

    CharmConfig charm;
    // Levels 0, 5 and 10: asking for 7 gives the entry at 5, and 20 gives the last one. A
    // breakpoint needs an exact level, so 6 is none.
    charm.shapes = {{0, "empty", "", "", ""}, {5, "five", "", "", ""}, {10, "ten", "", "", ""}};
    EXPECT_EQ(charm.GetIcon(7)->icon, "five");
    EXPECT_EQ(charm.GetIcon(20)->icon, "ten");
    EXPECT_TRUE(charm.IsShapeBreakpoint(5));
    EXPECT_FALSE(charm.IsShapeBreakpoint(6));
}

TEST(TrinketRecords, TheShippedTrinketsHaveThreeCharmsLooksAndFrames) {
    ServiceRig rig;
    rig.service.Load();
    for (int type = 0; type < 6; ++type) {
        SCOPED_TRACE(type);
        const auto config = rig.service.GetTrinketConfigByType(static_cast<TrinketType>(type));
        // ASSERT leaves the test here, because the lines below dereference the config.
        ASSERT_NE(config, nullptr);
        ASSERT_EQ(config->charms.size(), 3u);
        for (const CharmConfig& charm : config->charms) {
            EXPECT_FALSE(charm.bonuses.empty());
            ASSERT_NE(charm.GetIcon(0), nullptr);
            EXPECT_EQ(charm.GetIcon(0)->level, 0) << "the empty slot's look";
        }
        ASSERT_NE(config->GetIconByRarity(TrinketsRarity::Blue_2), nullptr);
        EXPECT_EQ(config->GetIconByRarity(TrinketsRarity::Blue_2)->rarity, TrinketsRarity::Blue);
        EXPECT_FALSE(config->GetClickSoundByRarity(TrinketsRarity::None)->clickSoundEvent.empty());
    }
    ASSERT_NE(rig.service.TrinketsDatabase(), nullptr);
    EXPECT_EQ(rig.service.TrinketsDatabase()->rarityFrames.size(), 4u);
    for (const auto& artifact : rig.service.GetAllArtifactConfigs()) {
        EXPECT_NE(artifact->SlotTypeId, ArtifactSlotTypeId::Unknown) << artifact->name;
        EXPECT_FALSE(artifact->StatusSetups.empty()) << artifact->name;
        for (const StatusSetup& setup : artifact->StatusSetups) {
            // Artifacts refer to statuses by id; this catches an id that no loaded status config
            // answers to.
            EXPECT_NE(rig.service.GetStatusConfig(setup.TypeId), nullptr) << artifact->name;
        }
    }
}

}  // namespace
}  // namespace config_test
