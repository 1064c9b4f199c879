#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using harvest_runs::CampHub;
using harvest_runs::kFrames;
using harvest_runs::kPileA;
using harvest_runs::kPileC;
using harvest_runs::kScript;
using harvest_runs::SavedHealth;
using harvest_runs::Wood;
using ::testing::HasSubstr;
using ::testing::Not;

// The script walks the spawned player into a wood pile, stands while it breaks and its wood
// comes in, tries the scrap car the tool is too weak for and leaves a second pile after one
// swing; what the world and the inventory kept survives the next start.
TEST(HubHarvestRun, TheScriptedPlayerBreaksAPileKeepsTheWoodAndTheWorldStaysSoAfterARestart) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());

    const RunResult played = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_THAT(played.harvested,
                ::testing::ElementsAre("WoodPile A (health 45)", "ScrapCar (health 60)",
                                       "WoodPile C (health 45)"));
    EXPECT_THAT(played.screen,
                ::testing::ElementsAre(
                    "render: Effects_ResourceDestroyed(Clone) _Dissolve 1.0 at 0.2, 0.0 from 0.6"))
        << "the broken pile's dust dissolves once its delay has passed";
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(CampHub(progress).destroyedObjects, ::testing::Contains(kPileA));
    EXPECT_EQ(SavedHealth(CampHub(progress), kPileC), 30) << "one swing of 15";
    const int wood = Wood(save.StoredRecord<game::InventorySaveData>());
    EXPECT_GE(wood, 6) << "three stages of 2";

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub, state HarvestingState"));
    const auto kept = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(CampHub(kept).destroyedObjects, ::testing::Contains(kPileA));
    EXPECT_EQ(SavedHealth(CampHub(kept), kPileC), 30);
    EXPECT_EQ(Wood(save.StoredRecord<game::InventorySaveData>()), wood);
    EXPECT_THAT(again.log, Not(HasSubstr("No spawn strategy set")));
}

// A quit at one frame of the harvest: what the pile and the inventory hold afterwards.
struct QuitCase {
    const char* when;
    int frames;
    bool pileAGone;
    int pileAHealth;  // -1: none saved
    int pileCHealth;
    int wood;
};

void PrintTo(const QuitCase& quit, std::ostream* out) {
    *out << quit.when << " (frame " << quit.frames << ")";
}

class HubHarvestQuit : public ::testing::TestWithParam<QuitCase> {};

// The quit collects the loot still lying or flying, so the pile is saved as broken as the player
// left it and every stage that fell out of it is in the inventory; a restart keeps both.
TEST_P(HubHarvestQuit, KeepsThePileAsLeftWithAllTheWoodItGave) {
    const QuitCase& quit = GetParam();
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());

    const RunResult played = RunAshcamp(save, quit.frames, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    const auto camp = CampHub(save.StoredRecord<game::GameSaveDataV2>());
    EXPECT_EQ(harvest_runs::Destroyed(camp, kPileA), quit.pileAGone);
    EXPECT_EQ(SavedHealth(camp, kPileA), quit.pileAHealth);
    EXPECT_EQ(SavedHealth(camp, kPileC), quit.pileCHealth);
    EXPECT_EQ(Wood(save.StoredRecord<game::InventorySaveData>()), quit.wood);

    const RunResult again = RunAshcamp(save, 60);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(harvest_runs::LootMismatch(save.StoredRecord<game::GameSaveDataV2>(),
                                         save.StoredRecord<game::InventorySaveData>()),
              "");
    EXPECT_EQ(Wood(save.StoredRecord<game::InventorySaveData>()), quit.wood);
}

// The script swings at pile A three times (about frames 310, 410 and 470): the first leaves it
// short of its first stage, the second drops that stage, the third the other two, and the wood
// lies until about frame 700; its one swing at pile C (about frame 1150) drops nothing yet.
INSTANTIATE_TEST_SUITE_P(
    Frames, HubHarvestQuit,
    ::testing::Values(QuitCase{"before the first swing", 290, false, -1, -1, 0},
                      QuitCase{"short of the first stage", 360, false, 30, -1, 0},
                      QuitCase{"in flight of the first stage", 440, false, 15, -1, 2},
                      QuitCase{"in flight of the last stages", 560, true, -1, -1, 6},
                      QuitCase{"as the last stages come in", 660, true, -1, -1, 6},
                      QuitCase{"after the last stage", 900, true, -1, -1, 6},
                      QuitCase{"at the end of the script", kFrames, true, -1, 30, 6}));

// Killed with SIGKILL at instants drawn with a fixed seed over the run, a few at a time: the
// store each kill leaves, and what a restart from it saves, hold every destroyed or damaged pile
// only with the Wood it has paid. (The in-process harvest checks many more instants, each at a
// known frame.)
TEST(HubHarvestRun, KilledAtAnyInstantTheStoreHoldsThePilesOnlyWithTheirWood) {
    constexpr int kKills = 40;
    constexpr int kAtOnce = 4;
    constexpr int kRestartEvery = 5;
    auto together = [](const std::function<void()>& work) {
        std::vector<std::thread> workers;
        for (int i = 0; i < kAtOnce; ++i) {
            workers.emplace_back(work);
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
    };
    // The kills spread over the time whole runs of the script take here, as many at once.
    const auto started = std::chrono::steady_clock::now();
    together([] {
        SaveFolder save;
        save.StoreRecord(harvest_runs::HubHarvester());
        EXPECT_EQ(RunAshcamp(save, kFrames, {}, kScript).exitCode, 0);
    });
    const auto fullRun = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::mt19937 random(83);
    std::uniform_int_distribution<long long> instant(0, fullRun.count());
    std::vector<std::chrono::microseconds> delays(kKills);
    std::generate(delays.begin(), delays.end(),
                  [&] { return std::chrono::microseconds(instant(random)); });

    std::vector<std::string> mismatches(kKills);
    std::vector<int> killed(kKills, 0);
    std::atomic<int> next{0};
    together([&] {
        for (int kill = next++; kill < kKills; kill = next++) {
            SaveFolder save;
            save.StoreRecord(harvest_runs::HubHarvester());
            killed[kill] = app_test::KillAshcampAfter(save, kFrames, kScript, delays[kill]) ? 1 : 0;
            if (!save.StoredText(game::InventorySaveData::Type().Key())) {
                continue;  // killed before anything was played
            }
            mismatches[kill] =
                harvest_runs::LootMismatch(save.StoredRecord<game::GameSaveDataV2>(),
                                           save.StoredRecord<game::InventorySaveData>());
            if (mismatches[kill].empty() && kill % kRestartEvery == 0) {
                const RunResult again = RunAshcamp(save, 60);
                mismatches[kill] =
                    again.exitCode != 0
                        ? "the restart failed: " + again.log
                        : harvest_runs::LootMismatch(save.StoredRecord<game::GameSaveDataV2>(),
                                                     save.StoredRecord<game::InventorySaveData>());
            }
        }
    });
    int failed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        if (!mismatches[kill].empty() && ++failed <= 3) {
            ADD_FAILURE() << "killed after " << delays[kill].count() << " us: " << mismatches[kill];
        }
    }
    EXPECT_EQ(failed, 0) << "of " << kKills << " kills, a run of the script taking "
                         << fullRun.count() << " us";
    EXPECT_GT(std::count(killed.begin(), killed.end(), 1), kKills / 4)
        << "the kills come before the runs end";
}

}  // namespace
