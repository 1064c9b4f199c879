/*
 * Runs CloudSaveService against the local backend for one or two installs of the game, through
 * uploads, downloads, play time questions and failures. Start() wires an install's kit and builds
 * the cloud service on its storage and sessions, and Play() fills the records that Upload() sends.
 * The tests compare the fake save service's documents with what the backend stored and count the
 * writes by looking into the recorded requests.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "persistence/cloud/CloudSaveService.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "support/FakeSaveDataService.h"
#include "tests/persistence/backend/KitFixture.h"

namespace game {
namespace {

using gamekit::testing::Await;
using gamekit::testing::Device;
using localserver::GameBackendRoutes;
using localserver::RouteFault;

// One install of the game: its device, its records and its cloud service.
struct Install {
    explicit Install(std::string deviceId) : device(std::move(deviceId)) {}

    std::shared_ptr<GameSaveDataV2> Main() { return saves.LoadData<GameSaveDataV2>(); }

    Device device;
    test_support::FakeSaveDataService saves;
    std::unique_ptr<gamekit::testing::Kit> kit;
    // Declared last and so destroyed first, while the saves and the kit it was built on still
    // exist.
    std::unique_ptr<CloudSaveService> cloud;
};

class CloudSaveServiceTest : public gamekit::testing::BackendTest {
protected:
    // With signIn the restore gives the device a new user, or the account it has been linked to
    // before. Without it the cloud service is built all the same, on a kit that has no session.
    void Start(Install& install, bool signIn = true) {
        install.kit = MakeKit(install.device);
        if (signIn) {
            Await(install.kit->sessions.AttemptRestoreSession());
            ASSERT_TRUE(install.kit->sessions.Session());
        }
        install.cloud = std::make_unique<CloudSaveService>(install.saves, install.kit->storage,
                                                           install.kit->sessions);
    }
    // Progress worth keeping on the device: play time and one resource.
    static void Play(Install& install, std::int64_t seconds) {
        install.Main()->actualPlaytime = seconds;
        install.saves.LoadData<InventorySaveData>()->collectedResources.emplace_back("Wood", 5,
                                                                                     false);
        // Saves each registered type, not just the two changed above, so the documents compared
        // later cover the whole registry.
        for (const SaveRecordType* type : SaveDataRegistry::Types()) {
            install.saves.SaveData(install.saves.LoadData(*type));
        }
    }
    // Writes reach the server as a POST that asks to be taken as a PUT: the read route, where
    // their faults are set too.
    int Writes() {
        int writes = 0;
        for (const auto& request : server.Requests().Snapshot()) {
            // Reads and writes share this route, and only a write's body has "objects". The route
            // is tested first, so bodies sent to other routes are never parsed; each match adds 1.
            writes += request.routeId == GameBackendRoutes::kStorageReadRoute &&
                      nlohmann::json::parse(request.body).contains("objects");
        }
        return writes;
    }
    // The record's document as the device would write it now.
    static std::string Document(Install& install, const SaveRecordType& type) {
        return type.Write(*install.saves.LoadData(type));
    }
    // Call this only for a signed-in install, because it reads through the current session.
    const std::string& UserId(Install& install) {
        return install.kit->sessions.Session()->UserId();
    }

    Install phone{"cloud-phone-000001"};
    Install tablet{"cloud-tablet-00001"};
};

TEST_F(CloudSaveServiceTest, AnUploadIsOneBatchThatAnotherDeviceOfTheAccountDownloads) {
    Start(phone);
    Play(phone, 7200);
    // Removes the sign-in requests, so that the single request expected below is the upload
    // itself.
    server.Requests().Clear();
    engine::LogCapture log;

    Await(phone.cloud->Upload());

    EXPECT_EQ(Writes(), 1);
    const auto requests = server.Requests().Snapshot();
    ASSERT_EQ(requests.size(), 1u);
    const auto sent = nlohmann::json::parse(requests[0].body)["objects"];
    const auto& types = SaveDataRegistry::Types();
    ASSERT_EQ(sent.size(), types.size());
    // Adding a record type to the registry makes this line fail until the number is raised.
    ASSERT_EQ(types.size(), 10u);
    for (std::size_t i = 0; i < types.size(); ++i) {
        // Comparing by index also fixes the order: the batch follows the registry.
        EXPECT_EQ(sent[i]["key"], types[i]->Key());
        EXPECT_EQ(sent[i]["collection"], "Default");
        EXPECT_FALSE(sent[i].contains("version"));
        const auto stored = Backend().FindObject("Default", types[i]->Key(), UserId(phone));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->value, Document(phone, *types[i]));
    }
    EXPECT_TRUE(log.Contains("[Cloud]</color></b> Uploading local data to cloud storage"));

    // The tablet joins the phone's account and takes its records.
    Await(phone.kit->client.LinkDeviceAsync(phone.kit->sessions.Session(),
                                            tablet.device.device.UniqueIdentifier()));
    // The link has to come before this start. The tablet's restore signs in by device id, and an
    // id the server does not know would get a user of its own.
    Start(tablet);
    ASSERT_EQ(UserId(tablet), UserId(phone));
    EXPECT_TRUE(Await(tablet.cloud->IsUserExists()));

    Await(tablet.cloud->Download());

    for (const SaveRecordType* type : types) {
        EXPECT_EQ(tablet.saves.documents.at(type->Key()), Document(phone, *type)) << type->Key();
    }
    EXPECT_EQ(tablet.Main()->actualPlaytime, 7200);
    // This form of Download reads one record from the named collection and hands it back. The
    // pointer is null when the account has no such record.
    const auto cloudMain = Await(tablet.cloud->Download<GameSaveDataV2>("Default"));
    ASSERT_TRUE(cloudMain);
    EXPECT_EQ(cloudMain->actualPlaytime, 7200);
}

TEST_F(CloudSaveServiceTest, PlayTimeAndConflictQuestionsReadTheCloudMainRecord) {
    struct Case {
        const char* name;
        std::int64_t local;
        std::int64_t cloud;
        bool forced;
        bool cloudHasMore;
    };
    // The first two rows mark the boundary: 3600 against 3600 is not more, 3601 is. In the last
    // row the cloud's 100 is not more either, yet the conflict flag is reported, so the two
    // answers do not depend on each other.
    const Case cases[] = {
        {"equal play times", 3600, 3600, false, false},
        {"cloud one second ahead", 3600, 3601, false, true},
        {"cloud behind but flagged", 3600, 100, true, false},
    };
    Start(phone);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The local record is used to put the cloud values in place, and only after the upload
        // does it take the play time of the device.
        phone.Main()->actualPlaytime = c.cloud;
        phone.Main()->forceCloudConflict = c.forced;
        Await(phone.cloud->Upload());
        phone.Main()->actualPlaytime = c.local;

        EXPECT_EQ(Await(phone.cloud->IsCloudHasMorePlaytime()), c.cloudHasMore);
        EXPECT_EQ(Await(phone.cloud->GetCloudPlaytime()), c.cloud);
        EXPECT_EQ(Await(phone.cloud->CloudHasForcedConflict()), c.forced);
    }
}

TEST_F(CloudSaveServiceTest, AnAccountWithoutCloudRecordsHasNoMainRecordToCompare) {
    Start(phone);
    Play(phone, 50);
    const auto before = phone.saves.documents;
    engine::LogCapture log;

    EXPECT_FALSE(Await(phone.cloud->IsUserExists()));
    EXPECT_FALSE(Await(phone.cloud->Download<GameSaveDataV2>("Default")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Save data with key GameSaveDataV2 not found in collection Default"));
    // Where the typed download gives null for a missing record, the play time question throws,
    // since false would look like a real comparison.
    EXPECT_THROW(Await(phone.cloud->IsCloudHasMorePlaytime()), gamekit::KitException);
    Await(phone.cloud->Download());
    EXPECT_EQ(phone.saves.documents, before);

    // Without a session nothing is read or written.
    Start(tablet, false);
    server.Requests().Clear();
    log.Clear();
    Await(tablet.cloud->Upload());
    Await(tablet.cloud->Download());
    EXPECT_TRUE(server.Requests().Snapshot().empty());
    // The one entry belongs to Download(). Upload() without a session returns and logs nothing.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Cannot download save data. User is not logged in."));
    EXPECT_THROW(Await(tablet.cloud->GetCloudPlaytime()), gamekit::KitException);
    EXPECT_TRUE(tablet.saves.documents.empty());
}

// A read is taken whole or not at all, and what was not read never goes up over the account's
// records: uploads wait until a read succeeds again.
TEST_F(CloudSaveServiceTest, AnUnreadableCloudValueTakesNothingAndHoldsUploadsUntilAReadSucceeds) {
    Start(phone);
    Play(phone, 50);
    const auto before = phone.saves.documents;
    // Only the first value is cut short. The main record after it reads well and says 99, so
    // finding 50 on the device afterwards shows that nothing was taken from the answer, not even
    // its good parts.
    const nlohmann::json answer = {
        {"objects",
         {{{"collection", "Default"}, {"key", "InventorySaveData"}, {"value", "{\"weapons\":"}},
          {{"collection", "Default"},
           {"key", "GameSaveDataV2"},
           {"value", R"({"actualPlaytime":99})"}},
          {{"collection", "Default"}, {"key", "SomethingElse"}, {"value", "{}"}}}}};
    server.Script().SetFault(GameBackendRoutes::kStorageReadRoute,
                             RouteFault::Body(answer.dump()).Times(1));
    engine::LogCapture log;

    EXPECT_THROW(Await(phone.cloud->Download()), gamekit::KitException);

    EXPECT_EQ(phone.saves.documents, before);
    EXPECT_EQ(phone.Main()->actualPlaytime, 50);
    EXPECT_EQ(log.Count("The cloud value of InventorySaveData could not be read"), 1);
    // The fault is already used up, so the backend would accept this write. It is the failed read
    // that keeps the upload back.
    Await(phone.cloud->Upload());
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Upload skipped"));

    // Asking this question reads from the server again. The answer is false because the account
    // has no records, but the read itself succeeds and that is enough to let the next upload go.
    EXPECT_FALSE(Await(phone.cloud->IsUserExists()));
    Await(phone.cloud->Upload());
    EXPECT_EQ(Writes(), 1);
}

TEST_F(CloudSaveServiceTest, ABackendStoppedMidUploadLeavesTheDeviceRecordsAndLogsTheFailure) {
    Start(phone);
    Play(phone, 120);
    const auto before = phone.saves.documents;
    // The write is held until the server goes down and then never carried out.
    server.Script().SetFault(GameBackendRoutes::kStorageReadRoute,
                             RouteFault::HoldUntilStopped().WithStatus(503));
    engine::LogCapture log;

    // The task is not awaited yet, because the server holds the request. The write is recorded on
    // arrival, so waiting for a count of 1 makes sure that the server stops during the upload and
    // not before it.
    const auto upload = phone.cloud->Upload();
    ASSERT_TRUE(gamekit::testing::PumpUntil([&] { return Writes() == 1; }));
    server.Stop();
    Await(upload);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[CloudSaveService] Upload to cloud storage failed: "));
    // This line is missing after a failed upload, so other tests can take it as a sign of success.
    EXPECT_FALSE(log.Contains("Uploading local data to cloud storage"));
    EXPECT_EQ(phone.saves.documents, before);
    EXPECT_EQ(phone.Main()->actualPlaytime, 120);
    // With the server down a question throws to its caller, while the upload above logged its
    // failure and ended normally.
    EXPECT_THROW(Await(phone.cloud->IsUserExists()), gamekit::KitException);
}

TEST_F(CloudSaveServiceTest, ASessionThatStoppedWorkingIsRestoredOnceAndTheUploadGoesThrough) {
    struct Case {
        const char* name;
        bool expireOnDevice;
        int writes;
    };
    // An expired token is noticed before anything is sent, so the restore comes first and one
    // write is enough. A refusal costs a first write, then the restore and a second write, which
    // makes two.
    const Case cases[] = {
        {"token expired on the device", true, 1},
        {"token refused by the server", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FakeWallClock clock(engine::SystemWallClock().UtcNow());
        engine::ScopedWallClock useClock(clock);
        // Each case needs a device of its own, here cloud-restore-a00001 and cloud-restore-b00001,
        // so that the second does not meet the first one's records.
        Install install("cloud-restore-" + std::string(c.expireOnDevice ? "a" : "b") + "00001");
        Start(install);
        Play(install, 300);
        if (c.expireOnDevice) {
            // Device and server move ahead by the same 3601 seconds, one second over an hour, so
            // both judge the old token by the same time.
            clock.Advance(3601);
            server.Clock().Advance(3601);
        } else {
            server.Script().SetFault(GameBackendRoutes::kStorageReadRoute,
                                     RouteFault::Status(401)
                                         .WithBody(R"({"code":16,"message":"Auth token invalid"})")
                                         .Times(1));
        }
        server.Requests().Clear();
        int restores = 0;
        // Subscribed after Start(), so the sign-in is not counted and the expected 1 is the repair
        // alone.
        install.kit->sessions.OnSessionChange().Subscribe([&] { ++restores; });
        engine::LogCapture log;

        Await(install.cloud->Upload());

        EXPECT_EQ(restores, 1);
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_TRUE(log.Contains("Uploading local data to cloud storage"));
        // Reads the backend directly, because the log line alone does not prove that the repeated
        // write stored the current record.
        const auto stored = Backend().FindObject("Default", "GameSaveDataV2", UserId(install));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->value, Document(install, GameSaveDataV2::Type()));
    }
}

}  // namespace
}  // namespace game
