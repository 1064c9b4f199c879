/*
 * Checks the version text that Helper::GetGameVersion builds from the SDK's version and the build
 * number. A stub wrapper stands in for the SDK and hands out a VantrelInfo over state that the
 * test edits; the started flag decides whether that info exists at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "platform/GameVersion.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/sdk/VantrelInfo.h"

namespace game {
namespace {

// The SDK's identity, present once `started` is set.
class SdkStub final : public IVantrelWrapper {
public:
    bool Initialized() const override { return started; }
    int GetServerTime() override { return -1; }
    // Null until started is set, which is the case the second test relies on.
    const VantrelInfo* GetVantrelInfo() const override { return started ? &info : nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}

    bool started = true;
    VantrelConfig config;
    VantrelState state;
    RecordingVantrelPlugin plugin;
    // Must stay below config, state and plugin: members are built in declaration order and this
    // one is built from those three.
    VantrelInfo info{config, state, plugin};
};

TEST(GetGameVersion, ShowsTheSdkVersionAndTheBuildNumber) {
    SdkStub sdk;
    for (const auto& [version, text] :
         {std::pair{"1.4.2", "v1.4.2 (143)"}, std::pair{"2.0", "v2.0 (143)"}}) {
        // The info sees this change although it was built earlier, so one stub serves both
        // versions.
        sdk.state.appVersion = version;
        EXPECT_EQ(Helper::GetGameVersion(sdk), text);
    }
}

TEST(GetGameVersion, BeforeTheSdkStartsTheVersionIsEmptyAndLogged) {
    engine::LogCapture log;
    SdkStub sdk;
    sdk.started = false;
    // The build number does not depend on the SDK: the empty version leaves "v", followed by "
    // (143)".
    EXPECT_EQ(Helper::GetGameVersion(sdk), "v (143)");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the SDK has not started"));
}

}  // namespace
}  // namespace game
