/*
 * Plays one whole expedition from the camp and back in a single scripted start, then compares the
 * run's log, taps and states with the records it stored. The expeditions record gives the level's
 * tally and the run's own wood, and the inventory record has to agree with that wood.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kGoldBracelet = "2a070104-97a2-5cca-9578-44db89defcd6";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/data/input/FirstExpedition.input";

// Returns the first entry with the key, or 0 when there is none, so a missing resource fails the
// greater-than-zero checks below.
int Amount(const std::vector<game::ResourceInfo>& resources, const std::string& key) {
    for (const game::ResourceInfo& entry : resources) {
        if (entry.Key == key) {
            return entry.Amount;
        }
    }
    return 0;
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A camp player with the Pistol (legendary, upgraded) taps through the map into level 0 of the
// first zone; the script breaks a wood pile, walks over the gold bracelet and lets the gun kill
// the six of the first wave. The run completes once, the result's leave goes home, and the
// saves hold the completed level and the tally.
TEST(FirstExpeditionRun, FromTheCampThroughLevelZeroAndHome) {
    SaveFolder save;
    save.StoreSave("CampWithPistol");

    const RunResult run = RunAshcamp(save, 4800, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    // The count and the check below belong together: four taps were made and none was aimed at an
    // element that was not active.
    EXPECT_EQ(run.taps.size(), 4U) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_THAT(run.log, HasSubstr("Generated expedition with seed 0"));
    EXPECT_THAT(run.log, HasSubstr("Expedition VacationDistrict Level 0"));
    // Counted, because a substring check would also pass if the run completed twice.
    EXPECT_EQ(Count(run.log, "Expedition Completed"), 1U) << run.log;
    EXPECT_THAT(run.harvested, ElementsAre("WoodPile 0 (health 45)"));
    // The camp's own state is HarvestingState as well, so the search for it starts at the first
    // ExpeditionState; over the whole list it could match the time before the run.
    const auto inRun = std::ranges::find(run.states, "ExpeditionState");
    ASSERT_NE(inRun, run.states.end()) << run.log;
    EXPECT_THAT(std::vector<std::string>(inRun, run.states.end()), Contains("HarvestingState"))
        << "home after the run";
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));

    const auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    EXPECT_FALSE(expeditions.currentlyInExpedition);
    EXPECT_EQ(expeditions.completedExpeditionsAmount, 1);
    const auto* level = expeditions.expeditionsData.Find(
        game::ExpeditionsDictionary::Key(game::ExpeditionZoneName::VacationDistrict, 0));
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isCompleted) << "the next level opens";
    EXPECT_EQ(level->timesExpeditionCompletedAmount, 1);
    EXPECT_EQ(level->attemptsCount, 1);
    // The run used seed 0; the stored 1 is for the next attempt.
    EXPECT_EQ(level->seed, 1U);

    const auto inventory = save.StoredRecord<game::InventorySaveData>();
    // The run's data is still stored after going home, and its wood is the reference for the
    // inventory. If the run gathered 6, adding it twice would leave 12 there and fail the
    // equality.
    ASSERT_TRUE(expeditions.unfinishedExpeditionData.has_value());
    const int wood = Amount(expeditions.unfinishedExpeditionData->collectedResources, "Wood");
    EXPECT_GT(wood, 0);
    EXPECT_EQ(Amount(inventory.collectedResources, "Wood"), wood) << "the run's wood, once";
    EXPECT_GT(Amount(inventory.collectedResources, "currency_coins"), 0) << "the kills' loot";
    EXPECT_EQ(Amount(inventory.collectedResources, "Gas"), 5) << "the card's price";
    EXPECT_THAT(inventory.collectedUniqueItemsIds, Contains(kGoldBracelet));
}

}  // namespace
