#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// An ad impression's revenue as the attribution SDK tracks it.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string revenueNetwork;
    std::string placement;
    std::optional<int> adImpressionsCount;
};

// The attribution of this install as the attribution SDK reports it.
struct AttributionRecord {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    std::string fbInstallReferrer;
};

struct AttributionSdkConfig {
    std::string appToken;
    std::string environment = "production";
    bool costDataInAttribution = true;
    std::string externalDeviceId;
    bool sendInBackground = true;
};

using AttributionPartnerParameters = std::vector<std::pair<std::string, std::string>>;

// The install-attribution SDK. Answers arrive on the main thread, never on the caller's stack.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Initialize(const AttributionSdkConfig& config) = 0;
    // Empty while the SDK has none.
    virtual void GetAdid(std::function<void(const std::string&)> onAdid) = 0;
    virtual void GetAttribution(
        std::function<void(const std::optional<AttributionRecord>&)> onAttribution) = 0;
    virtual void TrackEvent(const std::string& token,
                            const AttributionPartnerParameters& partnerParameters) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace game
