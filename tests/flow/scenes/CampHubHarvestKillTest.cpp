#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/playback/InputScript.h"
#include "engine/storage/SqliteStoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "flow/composition/PlatformHost.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/support/HarvestRuns.h"

namespace game {
namespace {

using harvest_runs::LootMismatch;

constexpr int kInstants = 200;
constexpr unsigned kSeed = 83;

// The scripted camp harvest, stepped and fed as the headless runner steps and feeds it.
class CampHubHarvestKill : public session_test::ServerBackedSession {
protected:
    CampHubHarvestKill() : ServerBackedSession("harvest-kill") {}
    ~CampHubHarvestKill() override { engine::Input::ResetForTests(); }

    void StartHarvest() {
        engine::Input::ResetForTests();
        Boot();
        engine::WriteBatch batch;
        batch.SetString(GameSaveDataV2::Type().Key(),
                        GameSaveDataV2::Type().Write(harvest_runs::HubHarvester()));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        ASSERT_TRUE(session->Host().Settings().Flush().Ok());
        script = engine::InputScript::Load(harvest_runs::kScript);
        ASSERT_EQ(script.Error(), "");
        afterFrame = engine::ScopedSubscription(session->Loop().EndOfFrame, [this] {
            for (const auto& tap :
                 script.FeedAfterFrame(session->Loop().FramesStepped(), session->World())) {
                ADD_FAILURE() << "the script taps " << tap.path;
            }
        });
        session->Start();
    }

    // What a kill -9 now would leave for the next start: the store as it is on the disk, read
    // through a connection of its own.
    std::string MismatchOnDisk() {
        auto opened = engine::SqliteStoredSettings::Open(folder / PlatformHost::kSettingsFile);
        if (!opened.settings) {
            return "the store does not open: " + opened.status.Error();
        }
        GameSaveDataV2 progress;
        InventorySaveData inventory;
        const std::string progressText = opened.settings->GetString(GameSaveDataV2::Type().Key());
        const std::string inventoryText =
            opened.settings->GetString(InventorySaveData::Type().Key());
        if (inventoryText.empty()) {
            return {};  // nothing played is stored yet
        }
        if (!GameSaveDataV2::Type().Read(progressText, progress).Ok() ||
            !InventorySaveData::Type().Read(inventoryText, inventory).Ok()) {
            return "a stored record does not read";
        }
        return LootMismatch(progress, inventory);
    }

    engine::InputScript script;
    engine::ScopedSubscription afterFrame;
};

// At instants drawn with a fixed seed over the whole harvest, before, during and after the
// flight of every stage's loot, the disk holds each pile with exactly the Wood it has paid.
TEST_F(CampHubHarvestKill, AtEveryKillInstantTheDiskHoldsThePilesOnlyWithTheirWood) {
    StartHarvest();
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> frame(1, harvest_runs::kFrames);
    std::vector<int> instants(kInstants);
    std::generate(instants.begin(), instants.end(), [&] { return frame(random); });
    std::sort(instants.begin(), instants.end());
    int mismatches = 0;
    for (const int instant : instants) {
        while (session->Loop().FramesStepped() < instant) {
            session->StepFrame(1.0F / 60.0F);
        }
        const std::string mismatch = MismatchOnDisk();
        if (!mismatch.empty() && ++mismatches <= 3) {
            ADD_FAILURE() << "killed after frame " << instant << ": " << mismatch;
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << kInstants << " instants";
    GameSaveDataV2 progress;
    ASSERT_TRUE(
        GameSaveDataV2::Type()
            .Read(session->Host().Settings().GetString(GameSaveDataV2::Type().Key()), progress)
            .Ok());
    EXPECT_TRUE(harvest_runs::Destroyed(harvest_runs::CampHub(progress), harvest_runs::kPileA))
        << "the script breaks pile A";
}

}  // namespace
}  // namespace game
