#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct AdNetworkError {
    std::string code;
    std::string message;
};

// One mediated network's answer within a load.
struct AdNetworkResponse {
    std::string networkName;
    // "NotAttempted", "AdLoaded" or "FailedToLoad".
    std::string loadState;
    std::int64_t latencyMillis = 0;
    std::optional<AdNetworkError> error;
};

// A load without waterfall has an empty name, latency 0 and no responses.
struct AdWaterfallInfo {
    std::string name;
    std::int64_t latencyMillis = 0;
    std::vector<AdNetworkResponse> responses;
};

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0.0;
    AdWaterfallInfo waterfall;
};

struct AdErrorInfo {
    std::string message;
    AdWaterfallInfo waterfall;
};

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

}  // namespace game
