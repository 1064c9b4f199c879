#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace scavenger_camp_run {

using app_test::CompletedLevels;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kScavengerNpcGuid = "1f86031c-5285-4dfc-ac81-a9425960a057";
constexpr int kScavengerCampFrames = 900;
const std::filesystem::path kScavengerCampScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ScavengerCamp.input";
const std::filesystem::path kScavengerRescueScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ScavengerRescue.input";
constexpr int kScavengerRescueFrames = 3000;
const std::filesystem::path kScavengerCampRescueScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ScavengerCampRescue.input";
constexpr int kScavengerCampRescueFrames = 7000;
// The camp's first seconds: the pair takes its seats, and a hug plays if it is due.
constexpr int kCampFrames = 600;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Whether the scavengers' lines have `figure` take its seat within half a metre of (x, z): the
// boy's seat is at 2 6, the girl's at the tent at 1 7.
bool SatAt(const std::vector<std::string>& lines, const std::string& figure, float x, float z) {
    const std::string prefix = figure + " Sitting at ";
    return std::ranges::any_of(lines, [&](const std::string& line) {
        float atX = 0.0F;
        float atZ = 0.0F;
        return line.rfind(prefix, 0) == 0 &&
               std::sscanf(line.c_str() + prefix.size(), "%f %f", &atX, &atZ) == 2 &&
               std::hypot(atX - x, atZ - z) < 0.5F;
    });
}

// The first zone's levels 0 and 1 done, level 2 not.
void StoreLevelsBeforeTwo(const SaveFolder& save) {
    save.StoreRecord(CompletedLevels({{game::ExpeditionZoneName::VacationDistrict, 2}}));
}

// Past the garage door with the Pistol, the first zone's levels 0 and 1 done, gas for the
// next, and the NPCs saved so far.
void StoreLevelTwoPlayer(const SaveFolder& save, std::vector<std::string> savedNpcs) {
    save.StoreSave("CampWithPistol");
    game::GameSaveDataV2 player = PastGaragePlayer();
    player.savedNpcs = std::move(savedNpcs);
    save.StoreRecord(player);
    StoreLevelsBeforeTwo(save);
}

// Level 2 from the map: its special chunk starts the scavenger's encounter, which waits for
// the rescue; with the scavenger saved before, the same chunk starts it completed, and the
// main record keeps its list as it was, duplicates and empty entries included.
TEST(ScavengerCampRun, LevelTwoHoldsTheScavengerWaitingUnlessHeWasSavedBefore) {
    struct Case {
        const char* name;
        std::vector<std::string> savedNpcs;
        const char* line;
    };
    const std::vector<Case> cases{
        {"never saved", {}, "waits for its rescue"},
        {"saved before", {"", kScavengerNpcGuid, kScavengerNpcGuid}, "is saved already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder save;
        StoreLevelTwoPlayer(save, c.savedNpcs);

        const RunResult run = RunAshcamp(save, kScavengerCampFrames, {}, kScavengerCampScript);

        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_THAT(run.log, HasSubstr("Expedition VacationDistrict Level 2"));
        EXPECT_THAT(run.log, HasSubstr(std::string("NPC encounter \"ScavengerEncounter\": ") +
                                       kScavengerNpcGuid + " " + c.line))
            << run.log;
        EXPECT_THAT(run.log, Not(HasSubstr("rescued")));
        EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().savedNpcs, c.savedNpcs);
    }
}

// The script walks from the truck into the scavenger's trigger with few kills: his bubble has
// a world-space layer to show on in the expedition (the run fails on the error line when it has
// none), and the trigger stays shut, so he is not rescued and nothing is saved.
TEST(ScavengerCampRun, WalkingIntoTheCampShortOfTheKillsLeavesTheScavengerWaiting) {
    SaveFolder save;
    StoreLevelTwoPlayer(save, {});

    const RunResult run = RunAshcamp(save, kScavengerRescueFrames, {}, kScavengerRescueScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr(std::string("NPC encounter \"ScavengerEncounter\": ") +
                                   kScavengerNpcGuid + " waits for its rescue at -22.5 -17.5"));
    EXPECT_THAT(run.log, Not(HasSubstr("rescued")));
    EXPECT_THAT(run.log, Not(HasSubstr("reached safety")));
    EXPECT_TRUE(save.StoredRecord<game::GameSaveDataV2>().savedNpcs.empty());
}

// The script shoots fifteen of the camp's enemies, walks into the scavenger's trigger and
// stands: he is freed and saved; with the level's equipment chest opened after, the level
// completes, and the result leads home, where the boy sits, the girl goes to the tent and the
// pair hugs. On the next start, with the records as the game wrote them, the camp shows the
// pair seated without the hug; with level 2 open again, the level finds him saved: his
// encounter completes at once and his GUID stays listed once.
TEST(ScavengerCampRun, FifteenKillsAndTheTriggerFreeTheScavengerForGood) {
    SaveFolder save;
    StoreLevelTwoPlayer(save, {});

    const RunResult run =
        RunAshcamp(save, kScavengerCampRescueFrames, {}, kScavengerCampRescueScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::string rescued =
        std::string("NPC encounter \"ScavengerEncounter\": ") + kScavengerNpcGuid + " rescued";
    EXPECT_EQ(Count(run.log, rescued), 1U) << run.log;
    EXPECT_EQ(Count(run.log, "Expedition Completed"), 1U) << run.log;
    EXPECT_LT(run.log.find(rescued), run.log.find("Expedition Completed")) << "saved first";
    const auto kills = std::ranges::count_if(run.fight, [](const std::string& line) {
        return line.find(" died at ") != std::string::npos && line.rfind("enemy: ", 0) == 0;
    });
    EXPECT_GE(kills, 15) << run.log;
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub"));
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().savedNpcs,
              std::vector<std::string>{kScavengerNpcGuid});
    const auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    const auto* level = expeditions.expeditionsData.Find(
        game::ExpeditionsDictionary::Key(game::ExpeditionZoneName::VacationDistrict, 2));
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isCompleted);
    EXPECT_TRUE(SatAt(run.scavengers, "ScavengerBoy", 2.0F, 6.0F))
        << ::testing::PrintToString(run.scavengers);
    EXPECT_TRUE(SatAt(run.scavengers, "ScavengerGirl", 1.0F, 7.0F));
    EXPECT_EQ(std::ranges::count(run.scavengers, "hug over"), 1);

    const RunResult camp = RunAshcamp(save, kCampFrames);

    ASSERT_EQ(camp.exitCode, 0) << camp.log;
    EXPECT_THAT(camp.summary, HasSubstr("scene CampHub"));
    EXPECT_TRUE(SatAt(camp.scavengers, "ScavengerBoy", 2.0F, 6.0F))
        << ::testing::PrintToString(camp.scavengers);
    EXPECT_TRUE(SatAt(camp.scavengers, "ScavengerGirl", 1.0F, 7.0F));
    EXPECT_THAT(camp.scavengers, Not(Contains("hug over"))) << "once per save";
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().savedNpcs,
              std::vector<std::string>{kScavengerNpcGuid});

    StoreLevelsBeforeTwo(save);
    const RunResult again = RunAshcamp(save, kScavengerCampFrames, {}, kScavengerCampScript);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.log, HasSubstr(std::string("NPC encounter \"ScavengerEncounter\": ") +
                                     kScavengerNpcGuid + " is saved already"));
    EXPECT_THAT(again.log, Not(HasSubstr("rescued")));
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().savedNpcs,
              std::vector<std::string>{kScavengerNpcGuid});
}

}  // namespace scavenger_camp_run
