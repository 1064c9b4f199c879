#pragma once

#include <string>
#include <vector>

#include "platform/sdk/VantrelAdsConfig.h"
#include "platform/sdk/VantrelAdsInternals.h"
#include "platform/sdk/VantrelGameSettings.h"

namespace game {

// What the ad module needs of the SDK manager: its state, the remote rules in force and its
// event sending (which adds the envelope and drops events before start-up has ended).
class IVantrelAdsHost {
public:
    virtual ~IVantrelAdsHost() = default;

    virtual bool SdkInitialized() const = 0;
    virtual bool RemoteConfigInitialized() const = 0;
    virtual bool NoAds() const = 0;
    virtual bool MediationDebuggerEnabled() const = 0;
    virtual const VantrelGameInternals& Internals() const = 0;
    // Read at every check: tiers applied later take effect at once.
    virtual const VantrelAdsConfig& AdConfig() const = 0;
    virtual const VantrelAdsInternals& AdInternals() const = 0;
    virtual const std::vector<VantrelAdsPlacments>& Placements() const = 0;

    virtual void SendAdEvent(const std::string& eventName, const std::string& placement,
                             const std::string& networkName, const std::string& networkPlacementId,
                             double revenue, const std::string& context, bool batchMode) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& context) = 0;
    virtual void SendEventAfterInit(const std::string& eventName, const std::string& context) = 0;
    virtual void CrashlyticsCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace game
