/*
 * Runs the cloud part of the game's start against an in-process backend, from ConnectToCloudState
 * to InitializationState, and checks the states passed, the records the device ends with and the
 * writes the backend received. Where an account needs progress, a first device uploads level 7 and
 * goes away; a second Device with the same identifier then starts against what the backend kept.
 * Records of level 3 stand for the device's own progress, so the completed level tells which side
 * won. The backend and the log are shared by the starts of one test, so later starts are judged
 * against counts taken beforehand. Failures are made by scripting the storage read route, spoiling
 * a stored value or stopping the server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <map>

#include "engine/storage/WriteBatch.h"
#include "flow/states/CloudConflictState.h"
#include "persistence/save/SaveDataRegistry.h"
#include "persistence/save/SaveFileUtility.h"
#include "tests/flow/states/CloudSyncRig.h"

namespace game::cloud_test {
namespace {

using ::testing::ElementsAre;

constexpr const char* kAccountDevice = "cloud-states-device-01";

// Every registry record stored on the device, the main one with this play time and level.
void StoreRecords(Device& device, std::int64_t playtime, int completedLevel) {
    // The records go in as one batch, so the device has the full set or the assertion fails. The
    // helper returns void because the ASSERT macros need that.
    engine::WriteBatch batch;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        std::shared_ptr<SaveData> record = type->Create();
        // The cast gives null for the other record types, which are stored with the values Create
        // gave them.
        if (auto* main = dynamic_cast<GameSaveDataV2*>(record.get())) {
            main->actualPlaytime = playtime;
            main->completedLevel = completedLevel;
        }
        batch.SetString(type->Key(), type->Write(*record));
    }
    ASSERT_TRUE(device.settings.Apply(batch).Ok());
}

// Keys keep the order of the write, so comparing them with RegistryKeys checks order and
// duplicates as well as presence.
std::vector<std::string> KeysOf(const nlohmann::json& write) {
    std::vector<std::string> keys;
    for (const auto& object : write.at("objects")) {
        EXPECT_EQ(object.at("collection"), "Default");
        keys.push_back(object.at("key"));
    }
    return keys;
}

std::vector<std::string> RegistryKeys() {
    std::vector<std::string> keys;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        keys.push_back(type->Key());
    }
    return keys;
}

TEST_F(CloudSyncTest, AFirstConnectedStartUploadsTheTenRecordsInOneBatchThenInitializes) {
    Device device(kAccountDevice, server.BaseUrl());
    auto start = Begin(device);
    // Stays at -1 if the state is never entered. Counting on entry shows that both writes had
    // arrived before initialization began, which a count at the end of the test could not.
    int writesWhenInitializing = -1;
    const engine::ScopedSubscription initializing(
        start->machine->OnStateEnter(), [&](IState* state) {
            if (engine::ShortTypeNameOf(*state) == "InitializationState") {
                writesWhenInitializing = static_cast<int>(Writes().size());
            }
        });
    start->machine->Enter<ConnectToCloudState>();

    ASSERT_TRUE(RunUntil(*start, "InitializationState"));
    EXPECT_THAT(start->states, ElementsAre("ConnectToCloudState", "UploadLocalDataToCloudState",
                                           "MigrateSaveDataState", "InitializationState"));
    EXPECT_EQ(start->analytics.logins, 1);
    EXPECT_EQ(start->initialization.started, 1);
    const std::vector<nlohmann::json> writes = Writes();
    EXPECT_EQ(writesWhenInitializing, 2);
    ASSERT_EQ(writes.size(), 2u);
    // Neither write is a partial update: each one carries the key of every registry type.
    for (const auto& write : writes) {
        EXPECT_EQ(KeysOf(write), RegistryKeys());
    }
    EXPECT_EQ(log.Count("Uploading local data to cloud storage"), 2);
}

// What the second device of the same account has stored when it starts, and what it ends
// with, against an account uploaded at 200000 s with level 7.
struct DownloadCase {
    const char* name;
    // When false, nothing is stored and the device starts like a fresh install; localPlaytime then
    // has no effect.
    bool localRecords;
    std::int64_t localPlaytime;
    std::int64_t cloudPlaytime;
    // Put on the account's main record by the first device, not on the second device's own.
    bool forcedConflict;
    bool dialog;
    // True expects level 7 from the account at the end, false the device's own level 3.
    bool cloudTaken;
};

// An account whose first device has uploaded, and the frames stepped until a condition.
class Account : public CloudSyncTest {
protected:
    // The account's first device uploads its records.
    void UploadFromFirstDevice(std::int64_t playtime, bool forcedConflict) {
        // The device and its start are locals, so after the return the account lives on in the
        // backend alone.
        Device first(kAccountDevice, server.BaseUrl());
        StoreRecords(first, playtime, 7);
        auto start = Begin(first);
        // The upload path keeps the flag, so the account holds it.
        start->Main()->forceCloudConflict = forcedConflict;
        start->machine->Enter<ConnectToCloudState>();
        // Reaching this state is enough to know that the account is filled, since the writes
        // arrive before it is entered.
        ASSERT_TRUE(RunUntil(*start, "InitializationState"));
    }
    // Steps at most 600 frames, ten seconds of game time. The condition is tested before each
    // frame and once more at the end, so one met by the last frame still counts.
    template <typename F>
    bool RunFramesUntil(F done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            // Requests under way get up to two seconds to settle before the next frame, so the
            // outcome does not hang on how fast the backend answers.
            http.WaitUntilIdle(std::chrono::milliseconds(2000));
            loop.Step(1.0F / 60.0F);
        }
        return done();
    }
};

class SecondDevice : public Account, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(SecondDevice, TakesTheCloudOnlyWhenItIsAheadAndAsksAboveTheThreshold) {
    const DownloadCase& c = GetParam();
    UploadFromFirstDevice(c.cloudPlaytime, c.forcedConflict);
    const std::size_t writesBefore = Writes().size();

    Device second(kAccountDevice, server.BaseUrl());
    if (c.localRecords) {
        StoreRecords(second, c.localPlaytime, 3);
    }
    auto start = Begin(second);
    start->machine->Enter<ConnectToCloudState>();
    ASSERT_TRUE(RunUntil(*start, "InitializationState"));

    // The test gives the start no UI manager and clicks nothing. The two cases that expect the
    // question must still get to InitializationState, and they keep the device's records.
    const bool asked = std::find(start->states.begin(), start->states.end(),
                                 "CloudConflictState") != start->states.end();
    EXPECT_EQ(asked, c.dialog);
    EXPECT_EQ(start->Main()->completedLevel, c.cloudTaken ? 7 : 3);
    // Saving a downloaded main record adds the few seconds this start has played.
    const std::int64_t playtime = c.cloudTaken ? c.cloudPlaytime : c.localPlaytime;
    // The window allows for play time added during the start: with 200000 s taken from the cloud,
    // 200000 to 200059 pass.
    EXPECT_GE(start->Main()->actualPlaytime, playtime);
    EXPECT_LT(start->Main()->actualPlaytime, playtime + 60);
    const std::vector<nlohmann::json> writes = Writes();
    // Two writes follow whichever side won, so the account ends up with the chosen records too.
    ASSERT_EQ(writes.size(), writesBefore + 2);
    // The forced conflict is used up: even when the flagged cloud record is taken, the last write
    // has the flag cleared, and the next start is not forced to ask again.
    EXPECT_FALSE(MainOf(writes.back()).forceCloudConflict);
    EXPECT_EQ(MainOf(writes.back()).completedLevel, c.cloudTaken ? 7 : 3);
}

// The threshold applies to the device's own play time and not to the gap between the two. Against
// a cloud at 200000 s, a device at 108000 s (30 hours) is overwritten silently, while one at
// 108001 s, with the smaller gap, is asked. Equal times count as the cloud not being ahead. A
// forced conflict drops the need for the cloud to be ahead but keeps the threshold: 150000 s asks,
// 5000 s takes the cloud although it has just 1000 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondDevice,
    ::testing::Values(
        DownloadCase{"ReinstallTakesTheCloudSilently", false, 0, 200000, false, false, true},
        DownloadCase{"AtTheThresholdTheCloudIsTakenSilently", true, 108000, 200000, false, false,
                     true},
        DownloadCase{"AboveTheThresholdThePlayerIsAsked", true, 108001, 200000, false, true, false},
        DownloadCase{"EqualPlayTimesKeepTheDevice", true, 200000, 200000, false, false, false},
        DownloadCase{"ACloudBehindKeepsTheDevice", true, 150000, 1000, false, false, false},
        DownloadCase{"AForcedConflictAsksEvenWithTheCloudBehind", true, 150000, 1000, true, true,
                     false},
        DownloadCase{"AForcedConflictWithinTheThresholdTakesTheCloud", true, 5000, 1000, true,
                     false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The conflict dialog with its two choices, registered with a UI manager of the test's.
class ConflictChoice : public Account {
protected:
    ConflictChoice() {
        // The component must be assigned before the buttons are made, because ButtonOn parents
        // them to the dialog's transform.
        dialog = DialogObject().AddComponent<CloudSaveConflictDialog>();
        dialog->localButton = ButtonOn("Local");
        dialog->cloudButton = ButtonOn("Cloud");
        dialog->confirmButton = ButtonOn("Confirm");
        dialog->cancelButton = ButtonOn("Cancel");
        ui.Register(*dialog);
        // Hidden from the beginning, so the dialog turning active later shows that the flow opened
        // it.
        dialog->gameObject()->SetActive(false);
    }
    engine::GameObject& DialogObject() {
        return *world.CreateGameObject("CloudSaveConflictDialog", *canvasObject->transform());
    }
    Button* ButtonOn(const std::string& name) {
        return world.CreateGameObject(name, *dialog->transform())->AddComponent<Button>();
    }
    // Raises the button's event directly, so no pointer input or layout is involved.
    static void Click(const engine::Ref<Button>& button) { button.Get()->OnClick.Raise(); }

    // Declared before the UI manager, which takes this object's canvas in its initializer.
    engine::GameObject* canvasObject = world.CreateGameObject("Canvas");
    testing::FakeUiManager ui{*canvasObject->AddComponent<engine::Canvas>()};
    CloudSaveConflictDialog* dialog = nullptr;
};

TEST_F(ConflictChoice, EachChoiceIsConfirmedAndCarriesTheFlowOn) {
    // Both rounds use the same account and dialog. Keeping the local records in the first round
    // leaves the cloud at level 3 with about 150000 s; the first device then starts again with
    // 200000 s, is ahead, and uploads level 7 for the second round.
    for (const bool takeCloud : {false, true}) {
        SCOPED_TRACE(takeCloud ? "cloud" : "local");
        UploadFromFirstDevice(200000, false);
        Device second(kAccountDevice, server.BaseUrl());
        // 150000 s is behind the cloud's 200000 s and above the 108000 s threshold, so the player
        // has to be asked.
        StoreRecords(second, 150000, 3);
        auto start = Begin(second);
        // Set before the first state is entered, so that the conflict state finds a manager to
        // open the dialog with.
        start->uiManagers.UIManager = &ui;
        start->machine->Enter<ConnectToCloudState>();
        ASSERT_TRUE(RunUntil(*start, "CloudConflictState"));
        // Entering the state and showing the dialog are waited for separately, since the clicks
        // make sense only once the dialog is up.
        ASSERT_TRUE(RunFramesUntil([&] { return dialog->IsActive(); }));

        // A choice cancelled runs nothing.
        Click(dialog->localButton);
        Click(dialog->cancelButton);
        // The condition is never true, so all 600 frames pass. The result is ignored; what counts
        // is that the flow has not moved by then.
        RunFramesUntil([] { return false; });
        EXPECT_TRUE(start->Reached("CloudConflictState"));

        Click(takeCloud ? dialog->cloudButton : dialog->localButton);
        Click(dialog->confirmButton);
        ASSERT_TRUE(RunUntil(*start, "InitializationState"));
        EXPECT_EQ(start->Main()->completedLevel, takeCloud ? 7 : 3);
    }
}

// What the account holds once its first device has uploaded: each record's stored value.
std::map<std::string, std::string> CloudValues(localserver::GameBackendRoutes& backend,
                                               const std::string& deviceId) {
    std::map<std::string, std::string> values;
    const auto userId = backend.Service().UserIdForDevice(deviceId);
    EXPECT_TRUE(userId);
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        // A record the account lacks is left out of the map, so the map's size tells whether the
        // full set is stored.
        if (const auto object = backend.Service().FindObject("Default", type->Key(), *userId)) {
            values[type->Key()] = object->value;
        }
    }
    return values;
}

// A read of the account that fails, at the start or in the middle of the synchronisation.
class FailedCloudRead;
// The class is declared ahead because this type names it while the fixture itself is parameterised
// by this type. The test calls arrange after the start is built and before its first state, so it
// can script the server or listen to the machine.
struct FailedRead {
    const char* name;
    std::function<void(FailedCloudRead&, Start&)> arrange;
};

class FailedCloudRead : public Account, public ::testing::WithParamInterface<FailedRead> {
public:
    // Takes effect at once, so reads made while connecting fail as well.
    void FailReads(localserver::RouteFault fault) {
        server.Script().SetFault(localserver::GameBackendRoutes::kStorageReadRoute,
                                 std::move(fault));
    }
    void FailReadsFrom(Start& start, const std::string& state, localserver::RouteFault fault) {
        // Reads made before the named state answer normally, which puts the failure in the middle
        // of the synchronisation. The state and the fault are captured by value because the
        // callback runs after this function has returned.
        faultFrom = engine::ScopedSubscription(start.machine->OnStateEnter(), [this, state, fault](
                                                                                  IState* entered) {
            if (engine::ShortTypeNameOf(*entered) == state) {
                server.Script().SetFault(localserver::GameBackendRoutes::kStorageReadRoute, fault);
            }
        });
    }
    void SpoilCloudValue(const std::string& key, const std::string& value) {
        const auto userId = backend->Service().UserIdForDevice(kAccountDevice);
        ASSERT_TRUE(userId);
        // Goes straight to the backend's service and not through a request, so the spoiled value
        // does not count among the writes the test compares.
        backend->Service().WriteStorage(
            {*userId, "", {}},
            {{"objects", {{{"collection", "Default"}, {"key", key}, {"value", value}}}}});
    }

    // Held by the fixture because the subscription ends with its holder; a local would end it
    // before the state is entered.
    engine::ScopedSubscription faultFrom;
};

// A device without saves (a reinstall) whose account holds progress: whatever goes wrong with
// the read, the new game's defaults never go up over the account's records.
TEST_P(FailedCloudRead, NeverUploadsTheDevicesDefaultsOverTheAccountsProgress) {
    UploadFromFirstDevice(200000, false);
    const std::size_t writesBefore = Writes().size();
    Device reinstalled(kAccountDevice, server.BaseUrl());
    auto start = Begin(reinstalled);
    GetParam().arrange(*this, *start);
    // Taken after arrange, so a value spoiled on purpose belongs to what must stay unchanged.
    const std::map<std::string, std::string> before = CloudValues(*backend, kAccountDevice);
    // Makes sure the later comparison is between full sets of records and not between two empty
    // maps.
    ASSERT_EQ(before.size(), SaveDataRegistry::Types().size());

    start->machine->Enter<ConnectToCloudState>();
    ASSERT_TRUE(RunUntil(*start, "InitializationState"));
    // With the faults gone, the backend would accept the upload asked for below; if it is still
    // skipped, that is the run's own doing.
    server.Script().ClearAll();

    EXPECT_EQ(Writes().size(), writesBefore);
    EXPECT_EQ(CloudValues(*backend, kAccountDevice), before);
    // Level 0 is the new game's default: the reinstalled device plays on without the account's
    // progress and without harming it.
    EXPECT_EQ(start->Main()->completedLevel, 0);
    EXPECT_TRUE(log.Contains("Upload skipped"));

    // Uploads stay off for the rest of the run, as auto save would ask for them.
    const engine::Task<void> upload = start->container.Resolve<ICloudSaveService>().Upload();
    // The upload has to finish and not hang, yet it sends nothing.
    EXPECT_TRUE(RunFramesUntil([&] { return !upload.IsPending(); }));
    EXPECT_EQ(Writes().size(), writesBefore);
}

// The read fails at three depths: the request itself, a body that is not JSON, and a well-formed
// answer holding one record whose weapons are the number 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedCloudRead,
    ::testing::Values(FailedRead{"AServerErrorOnEveryRead",
                                 [](FailedCloudRead& test, Start&) {
                                     test.FailReads(localserver::RouteFault::Status(500));
                                 }},
                      FailedRead{"GarbageFromTheDownloadOn",
                                 [](FailedCloudRead& test, Start& start) {
                                     test.FailReadsFrom(
                                         start, "DownloadCloudSavesState",
                                         localserver::RouteFault::Body("<html>bad gateway</html>"));
                                 }},
                      FailedRead{"AValueThatDoesNotRead",
                                 [](FailedCloudRead& test, Start&) {
                                     test.SpoilCloudValue("InventorySaveData", R"({"weapons":5})");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// After an account switch the device's records belong to the old account: they are replaced
// only once the new account's records are read, and kept when that read fails.
TEST_F(Account, AnAccountSwitchKeepsTheOldRecordsUntilTheNewOnesAreRead) {
    // The account has 1000 s and the device 150000 s, so by play time alone the device would win.
    // Level 7 at the end can therefore come only from the pending switch.
    UploadFromFirstDevice(1000, false);
    Device device(kAccountDevice, server.BaseUrl());
    StoreRecords(device, 150000, 3);
    ASSERT_TRUE(device.settings.SetInt(SaveFileUtility::ACCOUNT_SWITCH_KEY, 1).Ok());
    const std::size_t writesBefore = Writes().size();
    {
        // The inner scope destroys this start before the next one begins, as when the game is
        // closed and opened again; the device keeps its settings in between.
        auto failing = Begin(device);
        server.Script().SetFault(localserver::GameBackendRoutes::kStorageReadRoute,
                                 localserver::RouteFault::Status(500));
        failing->machine->Enter<ConnectToCloudState>();
        ASSERT_TRUE(RunUntil(*failing, "InitializationState"));
        server.Script().ClearAll();
        EXPECT_EQ(failing->Main()->completedLevel, 3);
        EXPECT_EQ(Writes().size(), writesBefore);
        // The mark outlives the failed read, so the next start tries the switch again.
        EXPECT_TRUE(failing->Saves().SaveFileUtility().AccountSwitchPending());
    }

    auto next = Begin(device);
    next->machine->Enter<ConnectToCloudState>();
    ASSERT_TRUE(RunUntil(*next, "InitializationState"));
    // No conflict state appears, although the device's play time is above the threshold: a switch
    // leaves the player nothing to choose.
    EXPECT_THAT(next->states, ElementsAre("ConnectToCloudState", "DownloadCloudSavesState",
                                          "MigrateSaveDataState", "InitializationState"));
    // The account's records, although the device had played more.
    EXPECT_EQ(next->Main()->completedLevel, 7);
    EXPECT_FALSE(next->Saves().SaveFileUtility().AccountSwitchPending());
    EXPECT_EQ(Writes().size(), writesBefore + 2);
}

TEST_F(Account, ABackendStoppedMidSyncKeepsTheDeviceRecordsAndGoesOn) {
    UploadFromFirstDevice(200000, false);
    Device second(kAccountDevice, server.BaseUrl());
    StoreRecords(second, 150000, 3);
    auto start = Begin(second);
    // Connecting has already succeeded when the server stops, so it is the download that meets the
    // dead backend.
    const engine::ScopedSubscription stop(start->machine->OnStateEnter(), [&](IState* state) {
        if (engine::ShortTypeNameOf(*state) == "DownloadCloudSavesState") {
            server.Stop();
        }
    });
    // The first device's uploads are in the same log, so the check below compares with this count
    // and not with zero.
    const int uploadsBefore = log.Count("Uploading local data to cloud storage");
    start->machine->Enter<ConnectToCloudState>();

    ASSERT_TRUE(RunUntil(*start, "InitializationState"));
    EXPECT_EQ(start->Main()->completedLevel, 3);
    EXPECT_GE(start->Main()->actualPlaytime, 150000);
    EXPECT_EQ(log.Count("Uploading local data to cloud storage"), uploadsBefore);
    // The failed read holds uploads: nothing is even tried over the account's records.
    EXPECT_TRUE(log.Contains("Upload skipped"));
}

TEST_F(Account, ABackendThatIsDownFromTheStartKeepsTheDeviceRecords) {
    server.Stop();
    Device device(kAccountDevice, "http://127.0.0.1:1");
    StoreRecords(device, 150000, 3);
    ASSERT_TRUE(device.settings.SetInt(gamekit::KitSettings::kRestoreAttemptsKey, 1).Ok());
    auto start = Begin(device);
    start->machine->Enter<ConnectToCloudState>();

    ASSERT_TRUE(RunUntil(*start, "InitializationState"));
    // Without a connection the flow enters neither the download nor the upload state and goes
    // straight on to migration.
    EXPECT_THAT(start->states,
                ElementsAre("ConnectToCloudState", "MigrateSaveDataState", "InitializationState"));
    EXPECT_EQ(start->Main()->completedLevel, 3);
    EXPECT_TRUE(log.Contains("Cloud synchronisation skipped"));
}

}  // namespace
}  // namespace game::cloud_test
