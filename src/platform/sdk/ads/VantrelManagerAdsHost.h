/*
 * Adapts the SDK manager to the narrow interface used by the ad module, so that module depends on
 * IVantrelAdsHost and not on the manager's class.
 */
#pragma once

#include "platform/sdk/ads/IVantrelAdsHost.h"

namespace game {

class VantrelManager;

// The SDK manager as its ad module sees it.
class VantrelManagerAdsHost final : public IVantrelAdsHost {
public:
    // The adapter does not own the manager, which must outlive it; a reference also means there is
    // no null case to handle in the methods.
    explicit VantrelManagerAdsHost(VantrelManager& manager) : manager_(manager) {}

    bool SdkInitialized() const override;
    bool RemoteConfigInitialized() const override;
    bool NoAds() const override;
    bool MediationDebuggerEnabled() const override;
    const VantrelGameInternals& Internals() const override;
    const VantrelAdsConfig& AdConfig() const override;
    const VantrelAdsInternals& AdInternals() const override;
    const std::vector<VantrelAdsPlacments>& Placements() const override;
    // batchMode has no default here, so a caller using this class directly must choose it for each
    // event.
    void SendAdEvent(const std::string& eventName, const std::string& placement,
                     const std::string& networkName, const std::string& networkPlacementId,
                     double revenue, const std::string& context, bool batchMode) override;
    void SendEvent(const std::string& eventName, const std::string& context) override;
    void SendEventAfterInit(const std::string& eventName, const std::string& context) override;
    void CrashlyticsCustomKey(const std::string& key, const std::string& value) override;

private:
    VantrelManager& manager_;
};

}  // namespace game
