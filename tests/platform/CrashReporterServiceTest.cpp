#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "persistence/backend/ISessionHandler.h"
#include "platform/CrashReporterService.h"
#include "platform/LocalCrashReportMetadata.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/sdk/VantrelInfo.h"
#include "support/FakeTimeService.h"
#include "tests/platform/ads/FakeVantrelFacade.h"

namespace game::testing {
namespace {

class SignedIn final : public gamekit::ISessionHandler {
public:
    engine::Task<gamekit::Response<>> Logout() override { return Done(); }
    engine::Task<gamekit::Response<>> RefreshAccount() override { return Done(); }
    engine::Task<gamekit::Response<>> RestoreSession(gamekit::RestoreReason) override {
        return Done();
    }
    engine::Task<void> AttemptRestoreSession() override { return engine::CompletedTask(); }
    bool Initialized() const override { return true; }
    const gamekit::SessionPtr& Session() const override { return session_; }
    const std::optional<gamekit::ApiAccount>& Account() const override { return account_; }
    gamekit::RestoreReason LastRestoreReason() const override {
        return gamekit::RestoreReason::StartUp;
    }
    engine::Event<>& OnSessionChange() override { return changed; }
    engine::Event<>& OnInitialized() override { return initialized_; }

    void SignIn(const std::string& id) {
        account_ = gamekit::ApiAccount{};
        account_->user.id = id;
        changed.Raise();
    }
    engine::Event<> changed;

private:
    static engine::Task<gamekit::Response<>> Done() {
        return engine::Task<gamekit::Response<>>::FromResult(gamekit::Response<>());
    }
    gamekit::SessionPtr session_;
    std::optional<gamekit::ApiAccount> account_;
    engine::Event<> initialized_;
};

class Scopes final : public IDiagnosisService {
public:
    DiagnosisBlock Start(std::string_view name) override {
        opened.emplace_back(name);
        return DiagnosisBlock([this] { ++closed; });
    }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return {}; }
    std::vector<std::string> opened;
    int closed = 0;
};

class CrashKeys : public ::testing::Test {
protected:
    CrashKeys() {
        state.deviceId = "device-7";
        state.deviceIDFA = "00000000-0000-0000-0000-000000000000";
        vantrel.info = &info;
        vantrel.initialized = false;
    }
    ~CrashKeys() override { reporter.Dispose(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Time::BeginFrame(0.02F);
            engine::TaskScheduler::Current().RunUpdatePhase();
        }
    }

    VantrelConfig config;
    VantrelState state;
    RecordingVantrelPlugin plugin;
    VantrelInfo info{config, state, plugin};
    test_support::FakeTimeService clock;
    SignedIn account;
    Scopes scopes;
    FakeVantrelFacade vantrel;
    LocalCrashReportMetadata metadata;
    CrashReporterService reporter{clock, account, scopes, vantrel, metadata};
};

TEST_F(CrashKeys, TheDeviceKeysWaitForTheSdkInsideTheLoadScope) {
    const engine::Task<void> loading = reporter.Initialize();
    Frames(3);
    EXPECT_FALSE(loading.IsCompleted());
    EXPECT_EQ(metadata.GetCustomMetadata(CrashReporterService::kDeviceId), "");
    EXPECT_EQ(scopes.opened, std::vector<std::string>{"Crash reporter load"});
    EXPECT_EQ(scopes.closed, 0);

    vantrel.initialized = true;
    Frames(2);
    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_EQ(metadata.GetCustomMetadata(CrashReporterService::kIdfa),
              "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(metadata.GetCustomMetadata(CrashReporterService::kDeviceId), "device-7");
    EXPECT_EQ(scopes.closed, 1);
    EXPECT_EQ(metadata.Describe(), "DeviceID=device-7, IDFA=00000000-0000-0000-0000-000000000000");
}

TEST_F(CrashKeys, TheCloudIdIsTheFirstConnectedAccountsAndIsNeverReplaced) {
    const struct Step {
        const char* name;
        bool connected;
        const char* account;  // null: a change without an account
        const char* cloudId;
    } steps[] = {
        {"no account yet", true, nullptr, ""},
        {"offline", false, "player-1", ""},
        {"connected", true, nullptr, "player-1"},
        {"another account", true, "player-2", "player-1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        clock.hasConnection = step.connected;
        if (step.account != nullptr) {
            account.SignIn(step.account);
        } else {
            account.changed.Raise();
        }
        EXPECT_EQ(metadata.GetCustomMetadata(CrashReporterService::kCloudId), step.cloudId);
    }
    reporter.Dispose();
    metadata.SetCustomMetadata(CrashReporterService::kCloudId, "");
    account.SignIn("player-3");
    EXPECT_EQ(metadata.GetCustomMetadata(CrashReporterService::kCloudId), "")
        << "disposed: no longer listening";
}

}  // namespace
}  // namespace game::testing
