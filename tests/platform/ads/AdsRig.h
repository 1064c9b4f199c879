#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/InMemoryStoredSettings.h"
#include "platform/sdk/IAttributionSdk.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/sdk/ads/IVantrelAdsHost.h"
#include "platform/sdk/ads/VantrelAds.h"

namespace game::testing {

// The SDK manager's side as the ad module sees it: remote rules set by the test, every event
// kept.
struct RecordingAdsHost final : IVantrelAdsHost {
    struct Event {
        std::string name;
        std::string placement;
        std::string network;
        double revenue = 0.0;
        std::string context;
        bool batch = true;
    };

    bool sdkInitialized = true;
    bool remoteInitialized = true;
    bool noAds = false;
    bool mediationDebugger = false;
    VantrelGameInternals internals;
    VantrelAdsConfig adConfig;
    VantrelAdsInternals adInternals;
    std::vector<VantrelAdsPlacments> placements;
    std::vector<Event> events;

    std::vector<Event> Named(const std::string& name) const;
    int Count(const std::string& name) const { return static_cast<int>(Named(name).size()); }

    bool SdkInitialized() const override { return sdkInitialized; }
    bool RemoteConfigInitialized() const override { return remoteInitialized; }
    bool NoAds() const override { return noAds; }
    bool MediationDebuggerEnabled() const override { return mediationDebugger; }
    const VantrelGameInternals& Internals() const override { return internals; }
    const VantrelAdsConfig& AdConfig() const override { return adConfig; }
    const VantrelAdsInternals& AdInternals() const override { return adInternals; }
    const std::vector<VantrelAdsPlacments>& Placements() const override { return placements; }
    void SendAdEvent(const std::string& eventName, const std::string& placement,
                     const std::string& networkName, const std::string& networkPlacementId,
                     double revenue, const std::string& context, bool batchMode) override;
    void SendEvent(const std::string& eventName, const std::string& context) override;
    void SendEventAfterInit(const std::string& eventName, const std::string& context) override;
    void CrashlyticsCustomKey(const std::string& key, const std::string& value) override;
};

struct RecordingAttribution final : IAttributionSdk {
    std::vector<AttributionAdRevenue> revenues;
    void AddGlobalCallbackParameter(const std::string&, const std::string&) override {}
    void Initialize(const AttributionSdkConfig&) override {}
    void GetAdid(std::function<void(const std::string&)>) override {}
    void GetAttribution(std::function<void(const std::optional<AttributionRecord>&)>) override {}
    void TrackEvent(const std::string&, const AttributionPartnerParameters&) override {}
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override {
        revenues.push_back(revenue);
    }
};

LocalAdOutcome Fill(double revenue = 0.001, std::string network = "LocalNetwork");
LocalAdOutcome NoFill();

// One device (its stored settings survive runs) and one run of the ad module on the local
// mediation, driven frame by frame on the engine clock.
class AdsTest : public ::testing::Test {
public:
    AdsTest();
    ~AdsTest() override;

    // A new run: a new mediation on `script`, a new module, started.
    void StartRun();
    // Steps frames of 0.05 s for `seconds`.
    void Step(double seconds);
    // Steps until `done` holds, for `limit` seconds at most; the game time it held at, or -1.
    double StepUntil(const std::function<bool()>& done, double limit = 400.0);
    double Now() const;

    engine::InMemoryStoredSettings settings;
    RecordingAdsHost host;
    RecordingVantrelPlugin plugin;
    RecordingAttribution attribution;
    LocalAdScript script;
    std::unique_ptr<LocalAdMediation> mediation;
    std::unique_ptr<VantrelAds> ads;
};

}  // namespace game::testing
