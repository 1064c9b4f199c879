#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/WriteBatch.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/states/CloudSyncRig.h"

namespace game::cloud_test {
namespace {

using ::testing::ElementsAre;

constexpr const char* kDevice = "legacy-transfer-device";
// The Google Play Games player the devices' sign-in stand-in signs in.
constexpr const char* kLegacyCustomId = "Android_cloud-player";

// The record goes straight into the device's settings under its type's key, so it must be in place
// before a start reads it. The ASSERT returns only from this helper: a failed write is reported,
// but the calling test runs on.
void StoreMainRecord(Device& device, std::int64_t playtime, int completedLevel) {
    GameSaveDataV2 main;
    main.actualPlaytime = playtime;
    main.completedLevel = completedLevel;
    engine::WriteBatch batch;
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(main));
    ASSERT_TRUE(device.settings.Apply(batch).Ok());
}

// Where a linked account that has not been through the transfer starts from: the device played
// `playtime` seconds up to level 3, uploaded, and then linked its Google identity.
class LegacyTransfer : public CloudSyncTest {
protected:
    // The level is fixed at 3 so that tests can tell the device's progress from the legacy level
    // 9. The linking service is resolved from the first start's container, so that start must have
    // reached initialization.
    void LinkAccount(std::int64_t playtime) {
        StoreMainRecord(device, playtime, 3);
        auto first = Begin(device);
        first->machine->Enter<ConnectToCloudState>();
        ASSERT_TRUE(RunUntil(*first, "InitializationState"));
        auto linked = first->container.Resolve<gamekit::IAccountLinkingService>().LinkAsync();
        // Each pass lets outstanding requests settle before the loop steps, so that the step can
        // pick up their results. The bound of 600 steps, ten seconds of loop time, turns a link
        // that never ends into a failure instead of a hang.
        for (int i = 0; i < 600 && !linked.IsDone(); ++i) {
            http.WaitUntilIdle(std::chrono::milliseconds(2000));
            loop.Step(1.0F / 60.0F);
        }
        // Completion is asserted before the result is read, since a link that ran out of steps has
        // none.
        ASSERT_TRUE(linked.IsCompleted());
        ASSERT_FALSE(linked.Result().Failed());
    }
    // The legacy cloud holds this main record for the player, and a shop record.
    void StoreLegacyProgress(std::int64_t playtime, int completedLevel) {
        GameSaveDataV2 main;
        main.actualPlaytime = playtime;
        main.completedLevel = completedLevel;
        legacyCloud->SetPlayerData(kLegacyCustomId, "GameSaveDataV2",
                                   GameSaveDataV2::Type().Write(main));
        // Only the legacy cloud is given this flag, so it shows that the transfer took more than
        // the main record.
        ShopSaveData shop;
        shop.noAdsPurchased = true;
        legacyCloud->SetPlayerData(kLegacyCustomId, "ShopSaveData",
                                   ShopSaveData::Type().Write(shop));
        // This entry parses as JSON but holds no save record, so the transfer has to cope with it
        // beside the real ones.
        legacyCloud->SetPlayerData(kLegacyCustomId, "CloudUpdate", "{\"not\":\"a record\"}");
    }
    // The next start, run to initialization.
    std::unique_ptr<Start> StartAgain() {
        // ASSERT cannot be used in a function that returns a value, so a start that stalls is
        // reported here and still handed back for inspection.
        auto start = Begin(device);
        start->machine->Enter<ConnectToCloudState>();
        EXPECT_TRUE(RunUntil(*start, "InitializationState"));
        return start;
    }

    // Each start of a test runs on this one device, so settings stored by one start are there for
    // the next.
    Device device{kDevice, server.BaseUrl()};
};

TEST_F(LegacyTransfer, WithoutLegacyProgressTheDeviceKeepsItsRecordsAndTheAccountIsMarked) {
    LinkAccount(4000);
    // Linking has already caused uploads, so the count taken here isolates what the next start
    // adds.
    const std::size_t writesBefore = Writes().size();

    auto start = StartAgain();
    EXPECT_THAT(start->states, ElementsAre("ConnectToCloudState", "TransferDataToNakamaState",
                                           "UploadLocalDataToCloudState", "MigrateSaveDataState",
                                           "InitializationState"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Initiating transfering to Nakama."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Successfully authenticated with PlayFab."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "User does not exist in Playfab, continuing with default "
                             "initialization"));
    // The sign-in went to the legacy player of the Google identity, under its name.
    EXPECT_TRUE(legacyCloud->PlayerExists(kLegacyCustomId));
    EXPECT_EQ(legacyCloud->DisplayNameOf(kLegacyCustomId), "Survivor");
    EXPECT_TRUE(start->Main()->transferredToNakama);
    EXPECT_EQ(start->Main()->completedLevel, 3);
    const std::vector<nlohmann::json> writes = Writes();
    // An ASSERT, because the call to back() below needs a write to look at.
    ASSERT_EQ(writes.size(), writesBefore + 2);
    EXPECT_TRUE(MainOf(writes.back()).transferredToNakama);

    // The account now holds the mark: the next start takes the download path.
    auto next = StartAgain();
    EXPECT_THAT(next->states, ElementsAre("ConnectToCloudState", "DownloadCloudSavesState",
                                          "MigrateSaveDataState", "InitializationState"));
}

// One pair of play times and its outcome. conflictOffered says whether CloudConflictState is
// visited, legacyTaken whose records the device ends up with; an offer alone takes nothing over.
struct TransferCase {
    const char* name;
    std::int64_t localPlaytime;
    std::int64_t legacyPlaytime;
    bool conflictOffered;
    bool legacyTaken;
};

class LegacyChoice : public LegacyTransfer, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(LegacyChoice, TheLegacyRecordsAreTakenOnlyWhenAheadAndSilentlyWithinTheThreshold) {
    const TransferCase& c = GetParam();
    LinkAccount(c.localPlaytime);
    // Stored after linking, so the first start cannot have met this progress. Level 9 against the
    // device's 3 shows later whose main record was kept.
    StoreLegacyProgress(c.legacyPlaytime, 9);
    // The inventory exists on the device only, which lets the test check that taking the legacy
    // records does not wipe the others.
    InventorySaveData inventory;
    inventory.currentWeaponId = "device-weapon";
    engine::WriteBatch batch;
    batch.SetString(InventorySaveData::Type().Key(), InventorySaveData::Type().Write(inventory));
    ASSERT_TRUE(device.settings.Apply(batch).Ok());

    auto start = StartAgain();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "User found in PlayFab database."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Retrieved 10 saved files from PlayFab."));
    const bool offered = std::find(start->states.begin(), start->states.end(),
                                   "CloudConflictState") != start->states.end();
    EXPECT_EQ(offered, c.conflictOffered);
    // Without a UI manager the offer keeps the device's records.
    EXPECT_EQ(start->Main()->completedLevel, c.legacyTaken ? 9 : 3);
    EXPECT_EQ(start->Saves().LoadData<ShopSaveData>()->noAdsPurchased, c.legacyTaken);
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Data migration to Nakama completed."),
              c.legacyTaken);
    // A record the legacy cloud does not hold stays the device's own.
    EXPECT_EQ(start->Saves().LoadData<InventorySaveData>()->currentWeaponId, "device-weapon");
    EXPECT_TRUE(start->Main()->transferredToNakama);
    EXPECT_TRUE(MainOf(Writes().back()).transferredToNakama);
    // The server's last main record must agree with the device's, or a later download would bring
    // back the losing side.
    EXPECT_EQ(MainOf(Writes().back()).completedLevel, c.legacyTaken ? 9 : 3);
}

// The last two cases differ by one second of local play time and share the legacy 200000. At
// 108000 the legacy lead is 92000 and is taken silently; at 108001 the lead is smaller, 91999, and
// yet the choice is offered. The threshold is therefore on the device's play time, not on the
// difference, and 108000 itself still counts as within it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyChoice,
    ::testing::Values(
        TransferCase{"ALegacyBehindKeepsTheDevice", 5000, 4000, false, false},
        TransferCase{"EqualPlayTimesKeepTheDevice", 5000, 5000, false, false},
        TransferCase{"ALegacyAheadWithinTheThresholdIsTakenSilently", 108000, 200000, false, true},
        TransferCase{"ALegacyAheadAboveTheThresholdIsOffered", 108001, 200000, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One way for the transfer to fail: a null routeId injects no fault, and reachable set to false
// takes the device's network away instead.
struct FailureCase {
    const char* name;
    const char* routeId;
    bool reachable;
};

class LegacyFailure : public LegacyTransfer, public ::testing::WithParamInterface<FailureCase> {};

// Whatever fails, the device's records go up unmarked, so that a later start tries again.
TEST_P(LegacyFailure, KeepsTheDeviceRecordsAndLeavesTheAccountUnmarked) {
    const FailureCase& c = GetParam();
    LinkAccount(4000);
    // With 4000 seconds on the device and 200000 in the legacy cloud, a working transfer would
    // take level 9. Finding level 3 afterwards thus shows that the failure stopped it.
    StoreLegacyProgress(200000, 9);
    // Faults are set only now because linking, just above, needs a working network and server.
    if (c.routeId != nullptr) {
        server.Script().SetFault(c.routeId, localserver::RouteFault::Status(500));
    }
    device.network.SetReachable(c.reachable);

    auto start = StartAgain();
    EXPECT_THAT(start->states, ElementsAre("ConnectToCloudState", "TransferDataToNakamaState",
                                           "UploadLocalDataToCloudState", "MigrateSaveDataState",
                                           "InitializationState"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[TransferDataToNakamaState] The transfer cannot go on"));
    EXPECT_EQ(start->Main()->completedLevel, 3);
    EXPECT_FALSE(start->Main()->transferredToNakama);
    EXPECT_FALSE(MainOf(Writes().back()).transferredToNakama);

    // Both causes of failure are lifted, whichever the case used, so that the next start meets a
    // working service.
    server.Script().ClearAll();
    device.network.SetReachable(true);
    auto next = StartAgain();
    // The missing mark sends the account through the transfer again. A count of one also shows
    // that a single start does not loop back into it.
    EXPECT_EQ(std::count(next->states.begin(), next->states.end(), "TransferDataToNakamaState"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyFailure,
    ::testing::Values(FailureCase{"TheNetworkUnreachable", nullptr, false},
                      FailureCase{"TheLoginRefused", localserver::PlayfabRoutes::kLoginRoute, true},
                      FailureCase{"TheDataUnreadable",
                                  localserver::PlayfabRoutes::kGetUserDataRoute, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::cloud_test
