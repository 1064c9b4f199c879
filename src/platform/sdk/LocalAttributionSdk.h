/*
 * Holds the answers a local attribution SDK gives and the calls it has received. The public fields
 * are the answers: the owner can change them at any time, and a query reads the id or the
 * attribution when its answer is due. Initialize stores the configuration, and until then queries
 * get an empty id and no attribution. Events, revenues and global parameters are kept in call
 * order whether or not Initialize has run.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/IAttributionSdk.h"

namespace game {

// An attribution SDK that runs on this machine: once initialised it has a device id, and it
// answers the attribution it was given after its delay in real time.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    // One TrackEvent call as it was made; global parameters are kept apart and not merged in.
    struct TrackedEvent {
        std::string token;
        AttributionPartnerParameters partnerParameters;
    };

    LocalAttributionSdk() = default;
    ~LocalAttributionSdk() override;
    // Pending answers hold a pointer to this object, so a copy could not take them over.
    LocalAttributionSdk(const LocalAttributionSdk&) = delete;
    LocalAttributionSdk& operator=(const LocalAttributionSdk&) = delete;

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void Initialize(const AttributionSdkConfig& config) override;
    void GetAdid(std::function<void(const std::string&)> onAdid) override;
    void GetAttribution(
        std::function<void(const std::optional<AttributionRecord>&)> onAttribution) override;
    void TrackEvent(const std::string& token,
                    const AttributionPartnerParameters& partnerParameters) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override {
        revenues_.push_back(revenue);
    }

    // Empty until Initialize; a second Initialize replaces the first configuration.
    const std::optional<AttributionSdkConfig>& Config() const { return config_; }
    // A key added twice appears twice, in the order added.
    const AttributionPartnerParameters& GlobalParameters() const { return globalParameters_; }
    const std::vector<TrackedEvent>& TrackedEvents() const { return trackedEvents_; }
    const std::vector<AttributionAdRevenue>& Revenues() const { return revenues_; }

    std::string adid = "local-attribution-adid";
    // None: the SDK has no attribution to give.
    std::optional<AttributionRecord> attribution = AttributionRecord{.trackerToken = "local",
                                                                     .trackerName = "Organic",
                                                                     .network = "Organic",
                                                                     .campaign = "",
                                                                     .adgroup = "",
                                                                     .creative = "",
                                                                     .clickLabel = "",
                                                                     .costType = "",
                                                                     .costAmount = std::nullopt,
                                                                     .costCurrency = "",
                                                                     .fbInstallReferrer = ""};
    // Read when GetAttribution is called, so a later change does not move an answer already
    // waiting. Zero or less answers in the next frame.
    double attributionDelaySeconds = 0.5;

private:
    engine::Task<void> After(double seconds, std::function<void()> action);

    // Doubles as the initialised flag for both queries.
    std::optional<AttributionSdkConfig> config_;
    AttributionPartnerParameters globalParameters_;
    std::vector<TrackedEvent> trackedEvents_;
    std::vector<AttributionAdRevenue> revenues_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace game
