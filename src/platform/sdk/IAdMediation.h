#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/AdMediationRecords.h"

namespace game {

// What the ad module is told about one ad format. Handlers left empty are not called.
struct AdFormatListener {
    std::function<void(const std::string& adUnitId, const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&)> loadFailed;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&, const AdInfo&)>
        displayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> displayed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> rewardReceived;
    std::function<void(const std::string& adUnitId, const AdInfo&)> hidden;
    std::function<void(const std::string& adUnitId, const AdInfo&)> revenuePaid;
    std::function<void(const std::string& adUnitId, const AdInfo&)> clicked;
};

// The header-bidding SDK's answer to a bid request.
struct AmazonBidCallbacks {
    std::function<void(const std::string& response)> succeeded;
    std::function<void(int code, const std::string& message, const std::string& error)> failed;
};

// The ad-mediation SDK (with the header-bidding SDK it carries). Notifications and callbacks
// arrive on the main thread.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual std::vector<MediatedNetwork> AvailableNetworks() const = 0;
    virtual bool IsTablet() const = 0;

    virtual void SetListener(AdFormat format, AdFormatListener listener) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId,
                      const std::string& placement) = 0;
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId,
                                        const std::string& key, const std::string& value) = 0;

    // The banner sits at the bottom centre.
    virtual void CreateBanner(const std::string& adUnitId, const std::string& backgroundColour) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;

    // Consent: whether the SDK's configuration puts the user in the GDPR region, its consent
    // flow for an existing user (the result is the SDK's), and the has-user-consent switch.
    virtual bool ConsentGeographyIsGdpr() const = 0;
    virtual void ShowConsentFlowForExistingUser() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void InitializeAmazon(const std::string& appId) = 0;
    virtual void RequestAmazonVideo(int width, int height, const std::string& slotId,
                                    AmazonBidCallbacks callbacks) = 0;
    virtual void RequestAmazonBanner(int width, int height, const std::string& slotId,
                                     AmazonBidCallbacks callbacks) = 0;
};

}  // namespace game
