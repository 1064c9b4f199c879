#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ZombieNestsData.h"
#include "tests/app/AshcampRun.h"

namespace nest_play_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/NestBarrel.input";
constexpr int kFrames = 1500;
// Seed 50 puts the defend area first; its barrel at local (-4, -6) has the lowest z.
constexpr const char* kFirstBarrel = "d42701f5-27e0-540f-a54a-d10658480606";

game::UnfinishedNestData StoredNest(const SaveFolder& save) {
    const auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    EXPECT_TRUE(expeditions.zombieNests.UnfinishedNest.has_value());
    return expeditions.zombieNests.UnfinishedNest.value_or(game::UnfinishedNestData{});
}

std::vector<std::string> BarrelGuids(const game::UnfinishedNestData& nest) {
    std::vector<std::string> guids;
    for (const game::BarrelLootDropData& barrel : nest.barrelsLootDrops) {
        guids.push_back(barrel.guid.value_or(""));
    }
    std::sort(guids.begin(), guids.end());
    return guids;
}

int SavedAmount(const game::UnfinishedNestData& nest, const std::string& guid) {
    for (const game::BarrelLootDropData& barrel : nest.barrelsLootDrops) {
        if (barrel.guid == guid) {
            return barrel.amount;
        }
    }
    return -1;
}

// A camp player who quit in the first nest level: the marker leads to the lowest barrel, the
// tool's 15 breaks its 135 in 9 hits, each unit of its 8 mutagen is credited after its flight,
// and walking on lets the next chunk's spawn point release a zombie. The next start builds the
// same level without that barrel, keeping what was collected and what each barrel holds.
TEST(NestPlayRun, TheMarkedBarrelBreaksIntoCreditedMutagenAndStaysBrokenInTheRebuiltLevel) {
    SaveFolder save;
    save.StoreSave("UnfinishedNestLevelOne");

    const RunResult played = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_THAT(played.log, HasSubstr("Level building finished. Seed: 50, Mutagen on level: 200"));
    ASSERT_FALSE(played.harvested.empty()) << played.log;
    EXPECT_EQ(played.harvested.front(), "NestBarrel 0 (health 135)");
    std::vector<std::string> credits;
    for (const std::string& line : played.nest) {
        if (line.rfind("mutagen ", 0) == 0) {
            credits.push_back(line.substr(0, line.find(" at ")));
        }
    }
    EXPECT_THAT(credits, ElementsAre("mutagen 1 collected (1)", "mutagen 1 collected (2)",
                                     "mutagen 1 collected (3)", "mutagen 1 collected (4)",
                                     "mutagen 1 collected (5)", "mutagen 1 collected (6)",
                                     "mutagen 1 collected (7)", "mutagen 1 collected (8)"));
    EXPECT_THAT(played.fight, Contains(StartsWith("enemy: Enemy_Walker spawned at -7.0 40.0")));
    const game::UnfinishedNestData first = StoredNest(save);
    EXPECT_EQ(first.collectedMutagen, 8);
    EXPECT_THAT(first.destroyedObjects, Contains(kFirstBarrel));
    EXPECT_EQ(SavedAmount(first, kFirstBarrel), 0);
    EXPECT_EQ(first.barrelsLootDrops.size(), 15U + 2U) << "the regular ones kept and the finals";

    const RunResult again = RunAshcamp(save, 600);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    // 14 regular barrels of 8 and the finals' 80: with the 8 collected, nothing is missing.
    EXPECT_THAT(again.log, HasSubstr("Level building finished. Seed: 50, Mutagen on level: 192"));
    EXPECT_THAT(again.log, Not(HasSubstr("Added missing mutagen")));
    const game::UnfinishedNestData second = StoredNest(save);
    EXPECT_EQ(second.collectedMutagen, 8);
    EXPECT_EQ(BarrelGuids(second), BarrelGuids(first)) << "the same barrels were kept";
    for (const game::BarrelLootDropData& barrel : first.barrelsLootDrops) {
        const std::string guid = barrel.guid.value_or("");
        EXPECT_EQ(SavedAmount(second, guid), barrel.amount) << guid;
    }
}

}  // namespace nest_play_run
