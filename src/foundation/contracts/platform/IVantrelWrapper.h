#pragma once

#include <string>

namespace game {

class VantrelInfo;

// How game services reach the maker's SDK instead of calling its static facade.
class IVantrelWrapper {
public:
    virtual ~IVantrelWrapper() = default;
    // The SDK manager has finished its start-up.
    virtual bool Initialized() const = 0;
    // The server's Unix time in seconds, or -1 when the request failed; returns when the
    // request has ended.
    virtual int GetServerTime() = 0;
    // The banner, and no-ads switched on for good (the banner hidden).
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void NoAds() = 0;
    virtual bool IsNoAds() const = 0;
    // The SDK's identity, present once the SDK has started.
    virtual const VantrelInfo* GetVantrelInfo() const = 0;
    // The story level reports, each with its context JSON text.
    virtual void LevelStart(int level, const std::string& context) = 0;
    virtual void LevelComplete(int level, const std::string& context) = 0;
    // Opens the SDK's consent popup, where the player can withdraw consent.
    virtual void ShowGDPRPopup() = 0;
    // Opens the platform's popup that lets the player rate the game.
    virtual void ShowRatePopup() = 0;
    // Whether the ad mediation has a rewarded advertisement ready for the placement.
    virtual bool RewardedAvailable(const std::string& placement) = 0;
    // An interstitial may be shown now for the placement (never under no ads).
    virtual bool InterstitialAvailable(const std::string& placement) = 0;
    // A custom analytics event with its context JSON text.
    virtual void SendEvent(const std::string& eventName, const std::string& context) = 0;
};

}  // namespace game
