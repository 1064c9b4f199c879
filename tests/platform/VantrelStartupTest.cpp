/*
 * Runs SDK start-up against a local config server and checks what it leaves in stored settings, in
 * the device folder, in the server's request list and in the plugin's events. A Device holds what
 * outlives a run, and each Start or SdkRun is one run over it, so starting twice on the same
 * device shows what persists. Tests prepare the device, the plugin or a route fault first, then
 * start and pump until the manager is initialized. A fake wall clock fixes install times and
 * lengths of absence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"
#include "platform/VantrelWrapper.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game::testing {
namespace {

namespace k = vantrel_keys;
using localserver::MakerConfigRoutes;
using localserver::RouteFault;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The autoSavesForCloud number tells which document is in force: 5 is the shipped copy, 7 the
// fetched one, and 9 the replacement used by the second-start test.
constexpr const char* kShipped =
    R"({"game_config":{"autoSavesForCloud":5},
        "localization":[{"code":"HELLO","en":"Hello from the shipped copy"}]})";
constexpr const char* kFetched =
    R"({"version":"","game_config":{"autoSavesForCloud":7},
        "game_settings":{"live_version":"live-3"},
        "localization":[{"code":"HELLO","en":"Hello from the server"}]})";

class VantrelStartupTest : public SdkServerTest {
protected:
    VantrelStartupTest() {
        // The shipped copy and the saved download share one file name but live in different
        // places: the built-in files here, the device folder after a successful fetch.
        device.builtIn.Add(SavedConfigName(), kShipped);
        maker.SetDocument(kGameId, kAppVersion, kFetched);
        maker.SetFirstStageAnswer({.country = "de", .countryCode = "DE"});
    }
    // The session test changes the application's global focus state, which must not reach the next
    // test.
    ~VantrelStartupTest() override { engine::Application::ResetForTests(); }

    static nlohmann::json Envelope(const RecordingVantrelPlugin& plugin, const std::string& name) {
        const auto events = plugin.EventsNamed(name);
        // Insisting on exactly one event catches duplicates as well as omissions. It throws
        // because a gtest ASSERT cannot be used in a function that returns a value; gtest reports
        // the exception as a failure.
        if (events.size() != 1) {
            throw std::runtime_error("expected one " + name + " event");
        }
        return nlohmann::json::parse(events.front().envelopeJson);
    }

    // The fraction shows that stored times are whole seconds: 1700000000.4 is expected back as
    // 1700000000.
    engine::FakeWallClock clock{1700000000.4};
    // Declared after the clock it installs, so it is destroyed first and the clock is still alive
    // at that moment.
    engine::ScopedWallClock useClock{clock};
    Device device;
};

TEST_F(VantrelStartupTest, AFirstStartStoresTheIdentityFetchesBothStagesAndReplacesTheGameConfig) {
    const auto run = Start(device);
    VantrelManager& sdk = run->manager;

    EXPECT_EQ(device.settings.GetInt(k::kGameStartCount), 1);
    EXPECT_EQ(device.settings.GetString(k::kDeviceId), "device-0001");
    EXPECT_EQ(device.settings.GetInt(k::kInitInstallTime), 1700000000);
    EXPECT_EQ(device.settings.GetString(k::kInitAppVersion), kAppVersion);

    // Start-up makes two requests in a fixed order: the version route, which carries the device's
    // identity in its query, then the document route.
    const auto requests = server.Requests().Snapshot();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].routeId, MakerConfigRoutes::kVersionRoute);
    EXPECT_TRUE(requests[0].hadAuthorization);
    EXPECT_EQ(requests[0].path, std::string("/configs/version/") + kGameId + "/" + kAppVersion);
    EXPECT_EQ(requests[0].query.find("device_id")->second, "device-0001");
    EXPECT_EQ(requests[0].query.find("init_ts")->second, "1700000000");
    EXPECT_EQ(requests[0].query.find("sdk_version")->second, "30042025");
    EXPECT_EQ(requests[0].query.find("bundle_id")->second, "com.example.ashcamp");
    EXPECT_EQ(requests[0].query.find("install_store")->second, "com.android.vending");
    // The id is drawn at run time, so just its range is checked: at least 100000000 and below
    // 900000000, which makes it nine digits long.
    const int requestId = std::stoi(requests[0].query.find("request_id")->second);
    EXPECT_GE(requestId, 100000000);
    EXPECT_LT(requestId, 900000000);
    EXPECT_EQ(requests[1].routeId, MakerConfigRoutes::kDocumentRoute);
    // Authorization goes with the first stage but not with the document download.
    EXPECT_FALSE(requests[1].hadAuthorization);

    EXPECT_EQ(sdk.CurrentRemoteGameConfig().autoSavesForCloud, 7);
    EXPECT_EQ(sdk.GetLocalizedText("HELLO", {}), "Hello from the server");
    // The saved file is the server's text unchanged, not a rewritten form of the parsed document,
    // so a later start parses the same bytes.
    EXPECT_EQ(device.folder.Read(SavedConfigName()), kFetched);
    EXPECT_EQ(sdk.State().country, "de");
    EXPECT_EQ(sdk.State().countryCode, "DE");
    EXPECT_EQ(sdk.State().liveVersion, "live-3");
    EXPECT_EQ(sdk.State().deviceIDFA, run->plugin.idfa);
    EXPECT_EQ(sdk.State().sessionId, "session-1");
    EXPECT_EQ(run->plugin.InitAppToken(), kAppToken);
    EXPECT_EQ(run->plugin.InitGameId(), kGameId);

    // Key and value are joined so that one comparison covers order and content. The first three
    // keys are expected with empty values.
    std::vector<std::string> keys;
    for (const auto& [key, value] : run->plugin.CrashKeys()) {
        keys.push_back(key + "=" + value);
    }
    EXPECT_THAT(keys, ElementsAre("app_init=", "remote_config_init=", "adjust_init=",
                                  "app_start=device-0001", "app_store=com.android.vending"));

    std::vector<std::string> names;
    for (const auto& event : run->plugin.Events()) {
        names.push_back(event.name);
    }
    EXPECT_THAT(names, ElementsAre("app_start", "app_store", "fcm_token", "ads_timing_config"));
    const nlohmann::json start = Envelope(run->plugin, "app_start");
    // Load time differs from run to run, so a pattern is matched. The leading number is the same
    // one sent as sdk_version in the first request.
    EXPECT_TRUE(std::regex_match(start["context"].get<std::string>(),
                                 std::regex("30042025; Load time: [0-9]+ms")))
        << start["context"];
    EXPECT_EQ(start["init_app_ver"], kAppVersion);
    EXPECT_EQ(start["init_ts"], 1700000000);
    EXPECT_EQ(start["device_id"], "device-0001");
    // The batch flag differs by event: set for app_start, clear for app_store below.
    EXPECT_EQ(start["batch_mode"], true);
    const nlohmann::json store = Envelope(run->plugin, "app_store");
    EXPECT_EQ(store["context"], "com.android.vending");
    EXPECT_EQ(store["batch_mode"], false);
    EXPECT_EQ(Envelope(run->plugin, "ads_timing_config")["context"], "default");

    // The facade is built over a run that has already finished start-up, so the wrapper must
    // report it as initialized at once.
    FacadeRun facade(device, *run);
    VantrelWrapper wrapper(sdk, facade.vantrel);
    EXPECT_TRUE(wrapper.Initialized());
    ASSERT_NE(wrapper.GetVantrelInfo(), nullptr);
    EXPECT_EQ(wrapper.GetVantrelInfo()->deviceId(), "device-0001");
    EXPECT_EQ(wrapper.GetVantrelInfo()->gameId(), kGameId);
}

TEST_F(VantrelStartupTest, ASecondStartAppliesTheSavedDocumentBeforeItFetchesAgain) {
    // The returned run is not kept, so what the second start finds comes from the device.
    Start(device);
    // An hour passes, so an install time written anew would read 1700003600 and fail the check
    // below.
    clock.Advance(3600);
    maker.SetDocument(kGameId, kAppVersion, R"({"game_config":{"autoSavesForCloud":9}})");
    // The delay opens a window in which the saved document is in force and the new one has not
    // arrived; without it the value 7 could be replaced before it is seen.
    server.Script().SetFault(MakerConfigRoutes::kVersionRoute,
                             RouteFault::Delay(std::chrono::milliseconds(300)));

    SdkRun second(device, http, Config());
    second.manager.Init();
    // At this point 7 can come just from the saved file, since the shipped copy says 5 and the
    // server now says 9.
    ASSERT_TRUE(
        PumpUntil([&] { return second.manager.CurrentRemoteGameConfig().autoSavesForCloud == 7; }));
    // Applying the saved document does not end start-up; the manager still waits for the fetch.
    EXPECT_FALSE(second.manager.Initialized());
    ASSERT_TRUE(PumpUntil([&] { return second.manager.Initialized(); }));

    EXPECT_EQ(second.manager.CurrentRemoteGameConfig().autoSavesForCloud, 9);
    EXPECT_EQ(device.settings.GetInt(k::kGameStartCount), 2);
    EXPECT_EQ(device.settings.GetInt(k::kInitInstallTime), 1700000000);
    const nlohmann::json start = Envelope(second.plugin, "app_start");
    EXPECT_EQ(start["init_ts"], 1700000000);
    EXPECT_EQ(start["init_app_ver"], kAppVersion);
}

// Every start-up value (count, install time and version, device id, fraud flag) reaches the
// disk in one transaction, a first start's and a later one's alike, and none is left out.
TEST_F(VantrelStartupTest, EachStartStoresItsValuesInOneWrite) {
    Start(device);
    EXPECT_EQ(device.settings.CommitCount(), 1);
    EXPECT_EQ(device.settings.GetInt(k::kGameStartCount), 1);
    EXPECT_EQ(device.settings.GetString(k::kDeviceId), "device-0001");
    EXPECT_EQ(device.settings.GetInt(k::kInitInstallTime), 1700000000);
    EXPECT_EQ(device.settings.GetString(k::kInitAppVersion), kAppVersion);
    // Presence is what matters here; the failed-fetch test below looks at the value, which is 0.
    EXPECT_TRUE(device.settings.HasKey(k::kFraud));

    Start(device);
    // Exactly one commit more than after the first start, although the identity is already stored.
    EXPECT_EQ(device.settings.CommitCount(), 2);
    EXPECT_EQ(device.settings.GetInt(k::kGameStartCount), 2);
}

// Whatever goes wrong with the fetch, start-up ends on the shipped document.
TEST_F(VantrelStartupTest, AFailedFetchEndsInitializedOnTheShippedDocument) {
    struct Case {
        const char* name;
        // Run inside the loop just before the case starts, not when the table is built, so one
        // case's fault does not affect the others.
        std::function<void()> breakServer;
        const char* logged;
        // Seconds allowed for a stage. The slow case lowers it to 0.3 against an answer delayed by
        // 3 seconds, so the time-out comes long before the answer.
        double stageTimeout = 2.0;
    };
    const std::string firstProblem = "Problem with getting 1st remote config.";
    const std::string secondProblem = "Problem with getting 2nd remote config from URL: ";
    const Case cases[] = {
        {"server down", [&] { server.Stop(); }, "Problem with getting 1st remote config."},
        {"slow past the time-out",
         [&] {
             server.Script().SetFault(MakerConfigRoutes::kVersionRoute,
                                      RouteFault::Delay(std::chrono::seconds(3)));
         },
         "Problem with getting 1st remote config.", 0.3},
        {"first stage answers 500",
         [&] {
             server.Script().SetFault(MakerConfigRoutes::kVersionRoute, RouteFault::Status(500));
         },
         "Problem with getting 1st remote config."},
        {"first stage without an address",
         [&] {
             server.Script().SetFault(MakerConfigRoutes::kVersionRoute,
                                      RouteFault::Body(R"({"version":"1","country":"de"})"));
         },
         "Problem with getting 1st remote config."},
        {"first stage not JSON",
         [&] {
             server.Script().SetFault(MakerConfigRoutes::kVersionRoute, RouteFault::Body("<html>"));
         },
         "Problem with getting 1st remote config."},
        {"second stage answers 500",
         [&] {
             server.Script().SetFault(MakerConfigRoutes::kDocumentRoute, RouteFault::Status(500));
         },
         "Problem with getting 2nd remote config from URL: "},
        {"second stage not JSON",
         [&] {
             server.Script().SetFault(MakerConfigRoutes::kDocumentRoute,
                                      RouteFault::Body("{\"game_"));
         },
         "Problem with getting 2nd remote config from URL: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device per case, so no saved document, start count or identity carries over from
        // the case before.
        Device fresh;
        fresh.builtIn.Add(SavedConfigName(), kShipped);
        c.breakServer();
        VantrelConfig config = Config();
        // Set before the run is constructed, because the run is given this config.
        config.configStageTimeoutSeconds = c.stageTimeout;
        engine::LogCapture log;
        SdkRun run(fresh, http, config);
        run.manager.Init();
        ASSERT_TRUE(PumpUntil([&] { return run.manager.Initialized(); }));

        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(run.manager.CurrentRemoteGameConfig().autoSavesForCloud, 5);
        EXPECT_EQ(run.manager.GetLocalizedText("HELLO", {}), "Hello from the shipped copy");
        EXPECT_EQ(run.manager.RemoteConfig().StatusOfAdsTimeConfig(), "default");
        EXPECT_EQ(fresh.settings.GetInt(k::kFraud), 0);
        // Neither the broken answer nor the shipped copy is written to the folder, so a later
        // start does not find a saved document from this one.
        EXPECT_FALSE(fresh.folder.Has(SavedConfigName()));
        // The failure does not hold back analytics: app_start is still sent, and sent once.
        EXPECT_EQ(run.plugin.EventsNamed("app_start").size(), 1u);

        server.Script().ClearAll();
        // The first case stops the server. It has to be running again here, or the later
        // first-stage cases would pass for the wrong reason.
        if (!server.Running()) {
            ASSERT_TRUE(server.Start());
        }
    }
}

TEST_F(VantrelStartupTest, ASecondStageAddressOffTheConfiguredHostIsRefused) {
    // The first stage succeeds and names a document on another host, so the refusal is about the
    // address and not about a failed request.
    server.Script().SetFault(
        MakerConfigRoutes::kVersionRoute,
        RouteFault::Body(R"({"url":"http://192.0.2.7/configs/document/x/1"})"));
    engine::LogCapture log;
    const auto run = Start(device);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "2nd remote config refused"));
    // The refusal also ends in the general second-stage error, the same message that the 500 and
    // bad JSON cases produce.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Problem with getting 2nd remote config from URL: "));
    // The refused address is not swapped for the configured host either: the document route sees
    // no request, and the shipped 5 stays in force.
    EXPECT_EQ(server.Requests().Count(MakerConfigRoutes::kDocumentRoute), 0);
    EXPECT_EQ(run->manager.CurrentRemoteGameConfig().autoSavesForCloud, 5);
}

TEST_F(VantrelStartupTest, AStuckConsentFlowAndAdvertisingIdEndInTimeWithTheZeroId) {
    SdkRun run(device, http, Config());
    // The limits are changed after construction but before Init, where the waits begin.
    run.config.consentTimeoutSeconds = 0.5;
    run.config.advertisingIdTimeoutSeconds = 0.5;
    // With no consent status and polls that stay pending, neither wait ends by itself; the two
    // half-second limits let start-up finish.
    run.plugin.consentStatus.reset();
    run.plugin.idfaPendingPolls = -1;
    engine::LogCapture log;
    run.manager.Init();
    ASSERT_TRUE(PumpUntil([&] { return run.manager.Initialized(); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "consent flow did not end in time"));
    EXPECT_EQ(run.manager.State().deviceIDFA, VantrelManager::kZeroAdvertisingId);
    // The time-outs cost the advertising id but not the config: the fetched 7 is still applied.
    EXPECT_EQ(run.manager.CurrentRemoteGameConfig().autoSavesForCloud, 7);
}

TEST_F(VantrelStartupTest, AnAdvertisingIdThatCannotBeReadIsTheZeroId) {
    SdkRun run(device, http, Config());
    // Here the read fails outright instead of hanging, and it leads to the same zero id without
    // relying on a shortened time-out.
    run.plugin.failIdfa = true;
    run.manager.Init();
    ASSERT_TRUE(PumpUntil([&] { return run.manager.Initialized(); }));
    EXPECT_EQ(run.manager.State().deviceIDFA, VantrelManager::kZeroAdvertisingId);
}

TEST_F(VantrelStartupTest, WipedStoredSettingsAreRestoredFromTheSettingsFile) {
    // The stored settings are empty while the file is present, which is the state left when
    // settings are wiped but the folder survives.
    device.folder.Write("VantrelSettings.json",
                        R"({"deviceId":"device-restored","source":"ads-net","campaign":"spring",)"
                        R"("creative":"","tracker":"","externalDeviceId":"","sourceAppId":"",)"
                        R"("offlineTime":0.0,"level":4,"stage":2,"trackingPopupShown":false,)"
                        R"("registeredSKAD":false,"noads":true})");
    const auto run = Start(device);
    // The id from the file wins over device-0001, the one a first start would otherwise store, so
    // the device keeps its identity.
    EXPECT_EQ(run->manager.State().deviceId, "device-restored");
    EXPECT_EQ(run->manager.State().source, "ads-net");
    EXPECT_EQ(run->manager.State().campaign, "spring");
    EXPECT_TRUE(run->manager.State().noAds);
    const nlohmann::json start = Envelope(run->plugin, "app_start");
    // Level and stage are restored early enough to appear in the very first event.
    EXPECT_EQ(start["level"], 4);
    EXPECT_EQ(start["stage"], 2);
    EXPECT_EQ(start["source"], "ads-net");
}

TEST_F(VantrelStartupTest, TheFirstStartWritesTheSettingsFileAndABrokenOneIsLoggedAndSkipped) {
    Start(device);
    const auto saved = nlohmann::json::parse(device.folder.Read("VantrelSettings.json"));
    EXPECT_EQ(saved["deviceId"], "device-0001");
    EXPECT_EQ(saved["noads"], false);

    Device other;
    // JSON that ends before its value. Start-up logs the error and goes on as a first start, so
    // the id is device-0001 again.
    other.folder.Write("VantrelSettings.json", "{\"deviceId\":");
    engine::LogCapture log;
    const auto run = Start(other);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error loading settings from JSON: "));
    EXPECT_EQ(run->manager.State().deviceId, "device-0001");
}

TEST_F(VantrelStartupTest, LegacyInstallKeysMoveToTheCurrentOnes) {
    // The old values differ from both the current version and the clock, so the checks can tell a
    // moved value from a newly written one.
    ASSERT_TRUE(device.settings.SetString(k::kLegacyInstallVersion, "0.9.1"));
    ASSERT_TRUE(device.settings.SetInt(k::kLegacyInstallTime, 1600000000));
    const auto run = Start(device);
    // The old keys are removed once their values have moved, so an install has one record of its
    // first version and time.
    EXPECT_FALSE(device.settings.HasKey(k::kLegacyInstallVersion));
    EXPECT_FALSE(device.settings.HasKey(k::kLegacyInstallTime));
    EXPECT_EQ(device.settings.GetString(k::kInitAppVersion), "0.9.1");
    const nlohmann::json start = Envelope(run->plugin, "app_start");
    EXPECT_EQ(start["init_app_ver"], "0.9.1");
    EXPECT_EQ(start["init_ts"], 1600000000);
}

TEST_F(VantrelStartupTest, OnlyAnAbsenceOfTwoMinutesOrMoreStartsANewSession) {
    const auto run = Start(device);
    // Counts afresh on each call from the plugin's list of calls, so the same lambda serves before
    // and after each absence.
    const auto inits = [&] {
        return std::count(run->plugin.Calls().begin(), run->plugin.Calls().end(), "Init");
    };
    ASSERT_EQ(inits(), 1);
    // Changed after start-up, so the manager can learn the new id just by going through another
    // Init.
    run->plugin.sessionId = "session-2";

    engine::Application::SetFocused(false);
    // One second short of the limit: no Init and no second app_start. The next absence is exactly
    // 120 seconds and does count, so the limit itself is included.
    clock.Advance(119);
    engine::Application::SetFocused(true);
    EXPECT_EQ(inits(), 1);
    EXPECT_EQ(run->plugin.EventsNamed("app_start").size(), 1u);

    engine::Application::SetFocused(false);
    clock.Advance(120);
    engine::Application::SetFocused(true);
    EXPECT_EQ(inits(), 2);
    EXPECT_EQ(run->manager.State().sessionId, "session-2");
    const auto starts = run->plugin.EventsNamed("app_start");
    ASSERT_EQ(starts.size(), 2u);
    // A resumed session loads nothing, and its context is empty where the first start gave a load
    // time.
    EXPECT_EQ(nlohmann::json::parse(starts[1].envelopeJson)["context"], "");
}

}  // namespace
}  // namespace game::testing
