#pragma once

#include <functional>
#include <string>

namespace game {

class VantrelInfo;

// The one entry through which the game uses the maker's SDK: every call forwards to the SDK
// manager, its ad module or the consent popup, some behind a guard. Failures are logged and
// never thrown towards the game.
class IVantrelFacade {
public:
    virtual ~IVantrelFacade() = default;

    virtual bool Initialized() const = 0;
    virtual bool IsNoAds() const = 0;
    // Present once the SDK has started.
    virtual const VantrelInfo* Info() const = 0;
    // The server's Unix seconds, or -1 when the request failed.
    virtual int GetServerTime() = 0;

    // Dropped while the remote switches disable custom events.
    virtual void SendEvent(const std::string& eventName, const std::string& context) = 0;
    virtual void SendEvent(const std::string& eventName, int level, int stage,
                           const std::string& context) = 0;
    // The SDK's own load-time event, once a run.
    virtual void LogGameLoadTime() = 0;
    virtual void LevelStart(int level, const std::string& context) = 0;
    virtual void LevelComplete(int level, const std::string& context) = 0;

    virtual void NoAds() = 0;
    virtual void DisableNoAds() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Under no-ads: false, and `onClosed` runs at once. Otherwise `onClosed` runs when the
    // interstitial closed or showed nothing.
    virtual bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) = 0;
    virtual bool InterstitialAvailable(const std::string& placement) = 0;
    // No-ads does not matter for rewarded ads.
    virtual bool RewardedAvailable(const std::string& placement) = 0;
    // Reports whether the placement's button found an ad ready ("rew_pre") or not
    // ("rew_nofill").
    virtual void RewardedButtonActive(const std::string& placement) = 0;
    // `onRewarded` gets true when the ad closed after granting its reward.
    virtual void ShowRewarded(const std::string& placement,
                              std::function<void(bool)> onRewarded) = 0;

    virtual void ShowRatePopup() = 0;
    virtual void ShowGDPRPopup() = 0;
    virtual void CrashlyticsCustomKey(const std::string& key, const std::string& value) = 0;
    // Reports an error of the running game as "unity_exception".
    virtual void LogException(const std::string& exception, const std::string& stackTrace) = 0;
};

}  // namespace game
