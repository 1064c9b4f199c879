#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Level 2 of the first zone at seed 3 with the camp unlocked, so Jumpers spawn: the plaza's
// first spawner makes one. The pistol is carried but not equipped, so the player never shoots
// and the Jumper lives through its crouch.
constexpr const char* kUnarmedAtLevelTwo = "UnarmedLevelTwoSeed3";
const std::filesystem::path kJumperScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/VacationDistrictJumper.input";
constexpr const char* kJumperSpawned = "enemy: Enemy_Jumper spawned at -7.5 -14.0";

struct GroundPoint {
    float x = 0.0F;
    float z = 0.0F;
};
constexpr GroundPoint kJumperSpawn{-7.5F, -14.0F};
// Where the script leaves the player standing.
constexpr GroundPoint kPlayerStands{-5.5F, -20.9F};

float GroundDistance(GroundPoint a, GroundPoint b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::optional<GroundPoint> JumperLanding(const std::string& log) {
    constexpr const char* kLanded = "Enemy_Jumper landed its leap at ";
    const std::size_t at = log.find(kLanded);
    GroundPoint landing;
    if (at == std::string::npos ||
        std::sscanf(log.c_str() + at + std::char_traits<char>::length(kLanded), "%f %f", &landing.x,
                    &landing.z) != 2) {
        return std::nullopt;
    }
    return landing;
}

// The player walks up to the plaza and stands within the Jumper's leap range: it crouches,
// leaps across the gap and lands beside the player (within the two units it spreads its
// landing by, one unit in front of the target).
TEST(JumperLeapRun, AJumperLeapsFromThePlazaAndLandsBesideThePlayer) {
    SaveFolder save;
    save.StoreSave(kUnarmedAtLevelTwo);

    const RunResult run = RunAshcamp(save, 1500, {}, kJumperScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Expedition VacationDistrict Level 2"));
    EXPECT_THAT(run.fight, Contains(kJumperSpawned));
    const std::optional<GroundPoint> landing = JumperLanding(run.log);
    ASSERT_TRUE(landing) << run.log;
    EXPECT_GT(GroundDistance(*landing, kJumperSpawn), 4.0F) << "it leapt across the gap";
    EXPECT_LT(GroundDistance(*landing, kPlayerStands), 4.0F) << "it landed beside the player";
}

// Armed, the player shoots the plaza's Jumper, whose body falls as a ragdoll where it died and
// stays down there while its loot flies.
TEST(JumperLeapRun, AShotJumperFallsAsARagdoll) {
    SaveFolder save;
    save.StoreSave(kUnarmedAtLevelTwo);
    auto inventory = save.StoredRecord<game::InventorySaveData>();
    inventory.playerEquipmentData.equippedCombatWeaponItem = "gun-1";
    save.StoreRecord(inventory);

    const RunResult run = RunAshcamp(save, 1500, {}, kJumperScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    const std::size_t died = app_test::FirstLineFrom(run.fight, 0, "enemy: Enemy_Jumper died at ");
    ASSERT_LT(died + 1, run.fight.size()) << ::testing::PrintToString(run.fight);
    EXPECT_THAT(run.fight[died + 1], StartsWith("enemy: Enemy_Jumper fell as a ragdoll at "));
    // Its loot, thrown up from inside its falling hips, leaves them lying.
    constexpr const char* kSettled = "enemy: Enemy_Jumper ragdoll settled, its limbs at most ";
    const std::size_t settled = app_test::FirstLineFrom(run.fight, died, kSettled);
    ASSERT_LT(settled, run.fight.size()) << ::testing::PrintToString(run.fight);
    float highestLimb = 0.0F;
    ASSERT_EQ(std::sscanf(run.fight[settled].c_str() + std::char_traits<char>::length(kSettled),
                          "%f", &highestLimb),
              1);
    EXPECT_LT(highestLimb, 1.5F) << "above where it fell";
    // Walkers and tanks carry no ragdoll: their deaths are their own.
    EXPECT_EQ(std::count_if(run.fight.begin(), run.fight.end(),
                            [](const std::string& line) {
                                return line.find(" fell as a ragdoll at ") != std::string::npos;
                            }),
              1)
        << ::testing::PrintToString(run.fight);
}

}  // namespace
