#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "flow/composition/ShippedGameConfig.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"

namespace first_play_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kFirstPlayScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/FirstPlay.input";
constexpr int kFirstPlayFrames = 9000;

// The maker's configuration document without the intro drive.
void StoreConfigWithoutTheDrive(const SaveFolder& save) {
    nlohmann::json document =
        nlohmann::json::parse(game::ShippedGameConfigDocument(ASHCAMP_SOURCE_DIR "/data"));
    document["game_config"]["disableIntroDrivingScene"] = true;
    const std::filesystem::path folder = save.Path() / "maker";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (std::string("GameConfig_") + game::kShippedGameId + "_" +
                            game::kShippedAppVersion + ".json"))
        << document.dump();
}

int Occurrences(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos;
         at = text.find(line, at + line.size())) {
        ++count;
    }
    return count;
}

// Without the drive a fresh save boots into the tutorial zone with the first-play gems; the
// script pushes the stick, taps the panel and breaks the bush, upgrades the tool at the camp
// (its two minutes stepped through) and claims it, then opens the backpack, the tool's cell and
// its info and taps the gates' objective. Every lesson is recorded, and guidance closed.
TEST(FirstPlayRun, AFreshSaveWithoutTheDriveLearnsTheLessonsOfTheTutorialZone) {
    SaveFolder save;
    StoreConfigWithoutTheDrive(save);

    const RunResult run = RunAshcamp(save, kFirstPlayFrames, {}, kFirstPlayScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.states, Not(Contains("DrivingState")));
    EXPECT_THAT(run.summary, HasSubstr("scene TutorialZone, state HarvestingState"));
    EXPECT_THAT(run.loot, Contains("currency_gems 50 from first_play_reward"));
    EXPECT_EQ(run.taps.size(), 8U) << run.log;
    for (int step = 6; step <= 20; ++step) {
        EXPECT_EQ(Occurrences(run.log, "introduction step " + std::to_string(step) + "\n"), 1)
            << "step " << step << "\n"
            << run.log;
    }
    EXPECT_THAT(run.objectives, Contains("Break the bush 1/1"));
    EXPECT_EQ(run.objectives.back(), "Repair the truck 0/1, MetalParts missing 5")
        << "the bush and the tool are done";
    EXPECT_THAT(save.StoredRecord<game::GameSaveDataV2>().completedTutorials,
                ElementsAre("MovementTutorial", "BreakBushTutorial", "HarvestToolTutorial",
                            "InventoryTutorial", "BreakingResourceTutorial"));
}

}  // namespace first_play_run
