/*
 * Passes the revenue of a paid impression on to the attribution SDK and, when the remote setting
 * allows it, to the native plugin. Full-screen ads also feed a sum and a count that are stored
 * after each change, so an unfinished group of ten carries over to the next run. LoadRevenueData
 * has to run before the first report, because saving writes the members over whatever is stored.
 */
#include "platform/sdk/ads/AdRevenueReports.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/storage/StoredSettings.h"
#include "platform/sdk/IAttributionSdk.h"
#include "platform/sdk/IVantrelNativePlugin.h"
#include "platform/sdk/StoredWrites.h"
#include "platform/sdk/VantrelGameSettings.h"

namespace game {

namespace {

// The casts matter: tolower is undefined for negative char values, which bytes outside ASCII can
// have.
bool ContainsIgnoringCase(const std::string& data, std::string_view keyword) {
    const auto found =
        std::search(data.begin(), data.end(), keyword.begin(), keyword.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
        });
    return found != data.end();
}

std::string DecimalText(double value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, written.ptr);
}

}  // namespace

AdRevenueReports::AdRevenueReports(engine::IStoredSettings& settings, IAttributionSdk& attribution,
                                   IVantrelNativePlugin& plugin)
    : settings_(settings), attribution_(attribution), plugin_(plugin) {}

void AdRevenueReports::LoadRevenueData() {
    const std::string sum = settings_.GetString(kSumKey, "0");
    double parsed = 0.0;
    const auto read = std::from_chars(sum.data(), sum.data() + sum.size(), parsed);
    // The whole text must be one finite number. "1.5x" stops early and "inf" is not finite, so
    // both start the sum at 0 rather than spoiling later additions.
    const bool valid =
        read.ec == std::errc() && read.ptr == sum.data() + sum.size() && std::isfinite(parsed);
    sumAdsRewarded_ = valid ? parsed : 0.0;
    counterForAdsRevenue_ = settings_.GetInt(kCountKey);
}

void AdRevenueReports::ReportRevenue(const AdInfo& info, const VantrelGameInternals& internals,
                                     bool fullScreen) {
    SendAdInfoAdjust(info);
    // The setting also holds back the aggregate, but not the attribution report above it.
    if (!internals.firebase_ads_events_enabled) {
        return;
    }
    plugin_.FirebaseAdRevenue(info.adFormat, info.revenue, info.networkName, info.adUnitId);
    if (fullScreen) {
        LogAggregatedAdRevenue(info);
    }
}

void AdRevenueReports::SendAdInfoAdjust(const AdInfo& info) {
    AttributionAdRevenue revenue{.source = "applovin_max_sdk",
                                 .revenue = info.revenue,
                                 .currency = "USD",
                                 .revenueNetwork = info.networkName,
                                 .placement = info.placement,
                                 .adImpressionsCount = std::nullopt};
    // The impression count is left unset for a placement that names neither kind of ad, so a stale
    // counter is not sent.
    if (CountWatchedAds(info.placement)) {
        revenue.adImpressionsCount = watchedAdsCounter_;
    }
    attribution_.TrackAdRevenue(revenue);
}

bool AdRevenueReports::CountWatchedAds(const std::string& placement) {
    if (placement.empty()) {
        return false;
    }
    // Tested first, so a placement such as "Rewarded_Interstitial" raises the rewarded counter
    // alone.
    if (ContainsIgnoringCase(placement, "rewarded")) {
        watchedAdsCounter_ = IncreaseWatchedAdsCounter(kRewardedCounterKey);
        return true;
    }
    if (ContainsIgnoringCase(placement, "interstitial")) {
        watchedAdsCounter_ = IncreaseWatchedAdsCounter(kInterstitialCounterKey);
        return true;
    }
    return false;
}

int AdRevenueReports::IncreaseWatchedAdsCounter(const std::string& counterName) {
    const int value = settings_.GetInt(counterName) + 1;
    StoreAndFlush(settings_, engine::WriteBatch().SetInt(counterName, value), counterName);
    return value;
}

void AdRevenueReports::LogAggregatedAdRevenue(const AdInfo& info) {
    ++counterForAdsRevenue_;
    sumAdsRewarded_ += info.revenue;
    // Saved before the size check, so that the impression is kept if the run ends here. With 9
    // stored, this one makes 10 and triggers the report; with 12 stored, 13 does so too.
    SaveRevenueData();
    // At or past the size: a count stored beyond it must not stop the reports for good.
    if (counterForAdsRevenue_ < kAggregateSize) {
        return;
    }
    plugin_.FirebaseCustomLogEvent("AdsShown10", {{"RevenueAdsShown10", sumAdsRewarded_}});
    counterForAdsRevenue_ = 0;
    sumAdsRewarded_ = 0.0;
    SaveRevenueData();
}

void AdRevenueReports::SaveRevenueData() {
    StoreAndFlush(settings_,
                  engine::WriteBatch()
                      .SetString(kSumKey, DecimalText(sumAdsRewarded_))
                      .SetInt(kCountKey, counterForAdsRevenue_),
                  "the ad revenue sum");
}

}  // namespace game
