#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ZombieNestsData.h"
#include "tests/app/AshcampRun.h"

namespace zombie_nest_level_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kFrames = 400;

// A camp player (level 3 done) who quit during the first nest level, built from `seed`.
void StoreUnfinishedNest(const SaveFolder& save, std::uint32_t seed) {
    save.StoreRecord(app_test::HubPlayer());
    game::ExpeditionsSaveData expeditions;
    game::UnfinishedNestData nest;
    nest.level = 1;
    nest.seed = seed;
    expeditions.zombieNests.UnfinishedNest = nest;
    save.StoreRecord(expeditions);
}

RunResult RunNest(const SaveFolder& save) {
    return RunAshcamp(save, kFrames);
}

// The saved nest boots straight into its scene and builds its level from the saved seed, each
// chunk's entry on the previous exit; the player enters on the start chunk's spawn point.
TEST(ZombieNestLevelRun, ASavedNestBootsIntoTheLevelOfItsSeedAndAgainAlikeAnotherSeedAnother) {
    SaveFolder save;
    StoreUnfinishedNest(save, 50);

    const RunResult first = RunNest(save);

    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_THAT(first.states, ::testing::Contains("ZombieNestState"));
    EXPECT_THAT(first.log, HasSubstr("Level building finished. Seed: 50, "));
    EXPECT_THAT(first.nest, ElementsAreArray<std::string>(
                                {"NestChunk_Start at 0.0 0.0", "NestChunk_DefendArea at 0.0 20.0",
                                 "NestChunk_Middle3 at 0.0 40.0", "NestChunk_End at 0.0 60.0",
                                 "player entered at 0.0 -6.0"}))
        << first.log;

    const RunResult again = RunNest(save);
    EXPECT_THAT(again.log, HasSubstr("Level building finished. Seed: 50, "));
    EXPECT_EQ(again.nest, first.nest);

    SaveFolder other;
    StoreUnfinishedNest(other, 2);
    const RunResult seedTwo = RunNest(other);
    EXPECT_THAT(seedTwo.log, HasSubstr("Level building finished. Seed: 2, "));
    EXPECT_THAT(seedTwo.nest, ElementsAreArray<std::string>(
                                  {"NestChunk_Start at 0.0 0.0", "NestChunk_DefendArea at 0.0 20.0",
                                   "NestChunk_Middle1 at 0.0 40.0", "NestChunk_End at 0.0 60.0",
                                   "player entered at 0.0 -6.0"}));
}

// A level whose start chunk does not load is dropped with its level and seed named, and the
// camp comes back; the next boot starts in the camp, with no nest to retry.
TEST(ZombieNestLevelRun, ANestWhoseLevelCannotBeBuiltIsDroppedForTheCamp) {
    SaveFolder save;
    StoreUnfinishedNest(save, 50);
    const std::filesystem::path data = save.CopyOfData();
    std::ofstream(data / "configs" / "ZombieNests_VisualsConfig.json")
        << R"({"startChunks": ["NestChunk_Gone"], "middleChunks": ["NestChunk_Middle1"],)"
        << R"( "endChunks": ["NestChunk_End"], "defendAreaChunks": ["NestChunk_DefendArea"]})";

    const RunResult failed = RunAshcamp(
        save, kFrames, data, {},
        {{"NestChunk_Gone", "the damaged list names a start chunk the catalog does not hold"},
         {"The build of nest level 1 seed 50 failed", "the level cannot be built"}});

    ASSERT_EQ(failed.exitCode, 0) << failed.log;
    EXPECT_THAT(failed.states, ::testing::Contains("HarvestingState"));
    EXPECT_THAT(failed.states, Not(::testing::Contains("ZombieNestState")));
    EXPECT_THAT(failed.log, Not(HasSubstr("Level building finished")));
    EXPECT_FALSE(save.StoredRecord<game::ExpeditionsSaveData>().zombieNests.UnfinishedNest);

    const RunResult next = RunAshcamp(save, kFrames, data);
    EXPECT_THAT(next.states, ::testing::Contains("HarvestingState"));
    EXPECT_THAT(next.states, Not(::testing::Contains("LoadZombieNestState")));
}

}  // namespace zombie_nest_level_run
