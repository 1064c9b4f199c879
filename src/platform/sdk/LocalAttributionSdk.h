#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/IAttributionSdk.h"

namespace game {

// An attribution SDK that runs on this machine: once started it knows a device id and, after
// its delay in real time, reports the attribution it was given.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    LocalAttributionSdk() = default;
    ~LocalAttributionSdk() override;
    LocalAttributionSdk(const LocalAttributionSdk&) = delete;
    LocalAttributionSdk& operator=(const LocalAttributionSdk&) = delete;

    void Start(const std::string& appToken,
               std::function<void(const AttributionRecord&)> onAttribution) override;
    std::string DeviceId() const override { return started_ ? deviceId : std::string(); }
    void TrackEvent(const std::string& token) override { trackedEvents_.push_back(token); }
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override {
        revenues_.push_back(revenue);
    }

    bool Started() const { return started_; }
    const std::string& AppToken() const { return appToken_; }
    const std::vector<std::string>& TrackedEvents() const { return trackedEvents_; }
    const std::vector<AttributionAdRevenue>& Revenues() const { return revenues_; }

    std::string deviceId = "local-attribution-device";
    AttributionRecord attribution{.network = "Organic",
                                  .campaign = "",
                                  .adgroup = "",
                                  .creative = "",
                                  .trackerName = "Organic",
                                  .fbInstallReferrer = "",
                                  .costAmount = 0.0};
    double attributionDelaySeconds = 1.0;

private:
    engine::Task<void> Report(std::function<void(const AttributionRecord&)> onAttribution);

    bool started_ = false;
    std::string appToken_;
    std::vector<std::string> trackedEvents_;
    std::vector<AttributionAdRevenue> revenues_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace game
