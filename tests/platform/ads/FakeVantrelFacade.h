/*
 * Replaces the ad facade for code that asks for ads, with no ad module behind it. A show logs its
 * placement and stores the caller's callback, which the test calls by hand to end the ad; the
 * public flags choose the no-ads or the throwing path beforehand.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/IVantrelFacade.h"

namespace game::testing {

// The facade as the game's ad paths see it: shows wait until the test ends them; a show can
// be set to throw.
struct FakeVantrelFacade : IVantrelFacade {
    bool Initialized() const override { return initialized; }
    bool IsNoAds() const override { return noAds; }
    const VantrelInfo* Info() const override { return info; }
    int GetServerTime() override { return -1; }
    void SendEvent(const std::string& name, const std::string& context) override {
        // Name and context are joined by one space, the form a test has to compare with.
        events.push_back(name + " " + context);
    }
    void SendEvent(const std::string& name, int, int, const std::string& context) override {
        SendEvent(name, context);
    }
    void LogGameLoadTime() override {}
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void NoAds() override { noAds = true; }
    void DisableNoAds() override { noAds = false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool ShowInterstitial(const std::string& placement, std::function<void()> closed) override {
        // Logged before the throw and the no-ads exit, so refused and failed shows appear in the
        // list too.
        shown.push_back(placement);
        if (throwOnShow) {
            throw std::runtime_error("the ad module failed");
        }
        if (noAds) {
            // Under no-ads the callback runs inside this call, before the caller gets its false,
            // and interstitialClosed keeps whatever it held before.
            closed();
            return false;
        }
        // A later show replaces the stored callback. Calling it does not clear it, so a test can
        // fire the same end twice.
        interstitialClosed = std::move(closed);
        return true;
    }
    bool InterstitialAvailable(const std::string&) override { return !noAds; }
    bool RewardedAvailable(const std::string&) override { return true; }
    void RewardedButtonActive(const std::string&) override {}
    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override {
        shown.push_back(placement);
        if (throwOnShow) {
            throw std::runtime_error("the ad module failed");
        }
        // Unlike interstitials, rewarded shows ignore noAds and wait for the test.
        rewardedDone = std::move(done);
    }
    void ShowRatePopup() override {}
    void ShowGDPRPopup() override {}
    void CrashlyticsCustomKey(const std::string&, const std::string&) override {}
    void LogException(const std::string&, const std::string&) override {}

    bool initialized = true;
    bool noAds = false;
    bool throwOnShow = false;
    // Not owned: a test that sets it must keep the object alive.
    const VantrelInfo* info = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> shown;
    std::function<void()> interstitialClosed;
    std::function<void(bool)> rewardedDone;
};

}  // namespace game::testing
