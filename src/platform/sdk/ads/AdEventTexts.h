#pragma once

#include <string>
#include <vector>

#include "platform/sdk/AdMediationRecords.h"

namespace game::ad_texts {

// The contexts of the ad events, written as JSON objects with their members in a fixed order;
// numbers that the reports have always sent as texts stay texts.
std::string RevenueCpm(double revenue);
std::string LoadedContext(const AdInfo& info);
std::string ImpressionContext(const std::string& shownPlacement, const AdInfo& info);
std::string BannerContext(const AdInfo& info);
std::string ErrorContext(const AdErrorInfo& error);
std::string RewardedErrorContext(const AdErrorInfo& error);
std::string WaterfallList(const AdWaterfallInfo& waterfall);
std::string NetworkList(const std::vector<MediatedNetwork>& networks);

}  // namespace game::ad_texts
