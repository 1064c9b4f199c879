#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "support/QuietWatchedAds.h"

namespace game::ad_test {

// The SDK as the ad paths use it: whether an ad is ready, and the events sent.
class Sdk final : public IVantrelWrapper {
public:
    ~Sdk() override;
    bool Initialized() const override { return true; }
    int GetServerTime() override { return 0; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string&) override { return adReady; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string& name, const std::string& context) override {
        events.push_back(name + " " + context);
    }
    bool adReady = false;
    std::vector<std::string> events;
};

// The watched-ads tracker: the placements shown, and the latest answer still to give.
class Tracker final : public test_support::QuietWatchedAds {
public:
    ~Tracker() override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override {
        shown.push_back(placement);
        pending = std::move(done);
    }
    std::vector<std::string> shown;
    std::function<void(bool)> pending;
};

}  // namespace game::ad_test
