#pragma once

#include <string>

#include "platform/sdk/AdMediationRecords.h"

namespace engine {
class IStoredSettings;
}

namespace game {

class IAttributionSdk;
class IVantrelNativePlugin;
struct VantrelGameInternals;

// Hands every paid impression's revenue to the attribution SDK and the native bridge, counts
// watched ads in stored counters and reports a revenue sum every 10 paid full-screen ads.
class AdRevenueReports {
public:
    static constexpr const char* kSumKey = "vantrel_revenue10x_sum";
    static constexpr const char* kCountKey = "vantrel_revenue10x_count";
    static constexpr const char* kRewardedCounterKey = "WATCHED_REWARDED_AD_COUNTER";
    static constexpr const char* kInterstitialCounterKey = "WATCHED_INTERSTITIAL_AD_COUNTER";
    static constexpr int kAggregateSize = 10;

    AdRevenueReports(engine::IStoredSettings& settings, IAttributionSdk& attribution,
                     IVantrelNativePlugin& plugin);

    void LoadRevenueData();
    // `fullScreen`: an interstitial or rewarded ad, which counts toward the aggregate.
    void ReportRevenue(const AdInfo& info, const VantrelGameInternals& internals, bool fullScreen);

    bool CountWatchedAds(const std::string& placement);
    int WatchedAdsCounter() const { return watchedAdsCounter_; }
    int AggregateCount() const { return counterForAdsRevenue_; }
    double AggregateSum() const { return sumAdsRewarded_; }

private:
    void SendAdInfoAdjust(const AdInfo& info);
    void LogAggregatedAdRevenue(const AdInfo& info);
    int IncreaseWatchedAdsCounter(const std::string& counterName);
    void SaveRevenueData();

    engine::IStoredSettings& settings_;
    IAttributionSdk& attribution_;
    IVantrelNativePlugin& plugin_;
    int watchedAdsCounter_ = 0;
    int counterForAdsRevenue_ = 0;
    double sumAdsRewarded_ = 0.0;
};

}  // namespace game
