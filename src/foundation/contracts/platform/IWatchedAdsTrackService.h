#pragma once

#include <functional>
#include <string>

namespace game {

// The watched-ads tracker as the paid skips and the resource piles reach it.
class IWatchedAdsTrackService {
public:
    virtual ~IWatchedAdsTrackService() = default;
    // Shows the rewarded advertisement of the placement; `done` gets whether it was watched
    // to the end.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> done) = 0;
    // Forgets the ads counted under the limit key, so its rewarded help is offered afresh.
    virtual void ResetWatchedAds(const std::string& limitKey) = 0;
};

}  // namespace game
