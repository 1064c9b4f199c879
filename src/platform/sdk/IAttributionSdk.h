#pragma once

#include <functional>
#include <optional>
#include <string>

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
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string trackerName;
    std::string fbInstallReferrer;
    double costAmount = 0.0;
};

// The install-attribution SDK. Callbacks arrive on the main thread.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const std::string& appToken,
                       std::function<void(const AttributionRecord&)> onAttribution) = 0;
    // Empty until the SDK knows it.
    virtual std::string DeviceId() const = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace game
