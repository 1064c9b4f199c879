#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/AshcampRun.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::HasSubstr;

// Level 0 of the first zone resumed with seed 35: its layout holds the pier, with the window a
// walker leaps in through, and the parking, with the railing a walker drops from.
constexpr const char* kRunAtSeed35 = "UnfinishedLevelZeroSeed35";
const std::filesystem::path kEncountersScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/VacationDistrictEncounters.input";

// The railing's walker waits on the edge from the start; the window's is spawned out of sight.
constexpr const char* kRailingWalkerSpawned = "enemy: Enemy_Walker spawned at 10.0 -52.0";
constexpr const char* kWindowWalkerSpawned = "enemy: Enemy_Walker spawned at 0.0 500.0";

struct GroundPoint {
    float x = 0.0F;
    float z = 0.0F;
};
// Where the two walkers land, in the world: the railing's ground and the window's inside.
constexpr GroundPoint kRailingGround{10.0F, -47.5F};
constexpr GroundPoint kWindowInside{3.0F, -29.0F};

float GroundDistance(GroundPoint a, GroundPoint b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Where the first walker to die after the spawn line died; none when no walker died after it.
std::optional<GroundPoint> WalkerDeathAfter(const std::vector<std::string>& fight,
                                            const std::string& spawned) {
    auto line = std::ranges::find(fight, spawned);
    for (; line != fight.end(); ++line) {
        GroundPoint at;
        if (std::sscanf(line->c_str(), "enemy: Enemy_Walker died at %f %f", &at.x, &at.z) == 2) {
            return at;
        }
    }
    return std::nullopt;
}

std::size_t OnceInLog(const std::string& log, const std::string& line) {
    const std::size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << "no \"" << line << "\" in the log";
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "\"" << line << "\" twice";
    return at;
}

// The script walks the player with the Pistol into the parking's railing and on north: the
// walker climbs over and drops, chases and is shot on its way. Then into the pier's window
// trigger and away from it: the walker leaps in, lands inside and is shot coming after the
// player. Each walker dies away from where it landed, towards the player.
TEST(ExpeditionEncountersRun, WalkersLeapInThroughThePierWindowAndDropFromTheParkingRailing) {
    SaveFolder save;
    save.StoreSave(kRunAtSeed35);

    const RunResult run = RunAshcamp(save, 1800, {}, kEncountersScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Generated expedition with seed 35"));
    EXPECT_THAT(run.log, HasSubstr("Expedition VacationDistrict Level 0"));
    const std::vector<std::size_t> steps{
        OnceInLog(run.log, "Enemy encounter \"RailingEncounter\" started"),
        OnceInLog(run.log, "Enemy encounter \"RailingEncounter\" landed; its enemy chases"),
        OnceInLog(run.log, "Enemy encounter \"WindowEncounter\" started"),
        OnceInLog(run.log, "Enemy encounter \"WindowEncounter\" landed; its enemy fights"),
    };
    EXPECT_TRUE(std::ranges::is_sorted(steps)) << run.log;

    const std::optional<GroundPoint> railingDeath =
        WalkerDeathAfter(run.fight, kRailingWalkerSpawned);
    ASSERT_TRUE(railingDeath) << run.log;
    EXPECT_GT(GroundDistance(*railingDeath, kRailingGround), 2.0F) << "it chased the player north";
    EXPECT_GT(railingDeath->z, kRailingGround.z);
    const std::optional<GroundPoint> windowDeath =
        WalkerDeathAfter(run.fight, kWindowWalkerSpawned);
    ASSERT_TRUE(windowDeath) << run.log;
    EXPECT_GT(GroundDistance(*windowDeath, kWindowInside), 2.0F) << "it came after the player";
    EXPECT_GT(windowDeath->x, kWindowInside.x);
}

}  // namespace
