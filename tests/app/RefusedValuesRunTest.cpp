/*
 * Damages single values in a copy of the game's data, runs the game on that copy and compares the
 * refusals in its log with the expected ones. The table drives both halves: each row is an edit to
 * make and the message it must cause. The edits have to be finished before the run starts, and the
 * comparison is exact, so a missing, repeated or additional refusal fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::HubPlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

constexpr int kFrames = 300;

// One value in a copied data file replaced by one that makes no sense, and the error the run
// names it with.
struct Damage {
    // Relative to the root of the copied data.
    const char* file;
    // Matched as plain text, and the first hit is the one replaced. A hit may be the start of a
    // longer number: "health": 45 also matches inside "health": 450, so a new row needs text whose
    // first hit is the intended value.
    const char* from;
    const char* to;
    // The message without the log's "E " prefix, which the test adds where it compares whole
    // lines.
    const char* logged;
};

// The fallback isn't always the limit that was crossed: -45 below 1 becomes 1, but 1e30 above 100
// also becomes 1, not 100. NaN is written as a string because JSON has no such number.
const std::vector<Damage> kDamages{
    {"scenes/CampHub.json",
     "\"amount\": 10,\n                        \"resource\": \"Resource Wood\"",
     "\"amount\": -10,\n                        \"resource\": \"Resource Wood\"",
     "scenes/CampHub.json: Map/Camp chunk/GarageDoor: component \"RepairableBuildingBehaviour\": "
     "requiredItems[0].amount: -10 refused (below 0), using 0"},
    {"scenes/CampHub.json", "\"health\": 45", "\"health\": -45",
     "scenes/CampHub.json: Map/Camp chunk/WoodPile A: component \"ResourceBehaviour\": health: "
     "-45 refused (below 1), using 1"},
    {"configs/HarvestToolConfig.json", "\"amount\": 10", "\"amount\": -10",
     "configs/HarvestToolConfig.json: levels[1].upgradeResources[0].amount: -10 refused (below "
     "0), using 0"},
    {"configs/enemies/EnemyWalker.json", "\"healthMultiplier\": 1", "\"healthMultiplier\": 1e30",
     "configs/enemies/EnemyWalker.json: healthMultiplier: 1e30 refused (above 100), using 1"},
    {"configs/enemies/EnemyTank.json", "\"healthMultiplier\": 2", "\"healthMultiplier\": \"NaN\"",
     "configs/enemies/EnemyTank.json: healthMultiplier: NaN refused (not a finite number), "
     "using 1"},
    {"configs/loot/WalkerLoot.json", "\"amount\": 1", "\"amount\": -3",
     "configs/loot/WalkerLoot.json: loot[0].amount: -3 refused (below 0), using 0"},
    {"configs/expeditions/ZoneShoppingMall.json", "\"enemyLevel\": 2", "\"enemyLevel\": -4",
     "configs/expeditions/ZoneShoppingMall.json: Levels[0].enemyLevel: -4 refused (below 1), "
     "using 1"},
};

void Edit(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text;
    {
        // The inner scope closes the reader before the same file is reopened and truncated. Binary
        // mode keeps line ends as they are, which the pattern spanning two lines relies on.
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto at = text.find(from);
    // A failed ASSERT returns from this helper only, before the write, so the file stays unchanged
    // while the test goes on to the next row.
    ASSERT_NE(at, std::string::npos) << "no " << from << " in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> RefusalLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        // Returns whole lines, so file, member, value and fallback are all compared, while
        // unrelated log output is left out.
        if (const auto at = line.find(" refused ("); at != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Every damaged value is named once with its file and member, and the game still starts and
// plays in the camp on the fallbacks.
TEST(RefusedValuesRun, ValuesThatMakeNoSenseAreNamedAndTheGamePlaysOn) {
    SaveFolder save;
    save.StoreRecord(HubPlayer());
    const std::filesystem::path data = save.CopyOfData();
    std::vector<std::string> expected;
    app_test::ExpectedErrors errors;
    for (const Damage& d : kDamages) {
        Edit(data / d.file, d.from, d.to);
        expected.push_back(std::string("E ") + d.logged);
        errors.push_back({d.logged, "the value is damaged on purpose"});
    }

    // Passing the damaged copy as the data folder is what makes the run read the edits.
    const RunResult run = RunAshcamp(save, kFrames, data, {}, errors);

    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
    EXPECT_THAT(RefusalLines(run.log), UnorderedElementsAreArray(expected)) << run.log;
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().completedLevel, 3);
}

}  // namespace
