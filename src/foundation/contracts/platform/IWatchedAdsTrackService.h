#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/format/TimeSpan.h"

namespace game {

struct RewardAdData;

// The game's one path to show an advertisement, and the count of rewarded ads per placement
// with each placement's allowance until its reset hours.
class IWatchedAdsTrackService {
public:
    virtual ~IWatchedAdsTrackService() = default;
    // An advertisement shown through this service has not finished yet.
    virtual bool ShowingAd() const = 0;
    // Ads the placement still allows (1 for an unlimited one); a passed reset hour resets its
    // count first. Negative when more ads were counted than allowed.
    virtual int GetRemainingAds(const RewardAdData& adData) = 0;
    virtual int GetTotalTripleDamageWatchedAds() = 0;
    // Every rewarded ad counted over the life of the save.
    virtual int GetTotalWatchedAds() = 0;
    // Sets the count of each listed identifier to 0; no event.
    virtual void ResetWatchedAds(const std::vector<std::string>& identifiers) = 0;
    // Forgets the ads counted under the limit key, so its rewarded help is offered afresh.
    virtual void ResetWatchedAds(const std::string& limitKey) = 0;
    // Shows an interstitial; it counts as watched once it closed or was not shown.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    // Shows the rewarded advertisement of the placement; `done` gets whether it was watched
    // to the end. The count comes from the rewarded service's grant, not from here.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> done) = 0;
    // Time until the placement's count resets (zero or negative when it was reset now; zero for
    // a placement never counted).
    virtual engine::TimeSpan GetTimeLeftToResetAd(const std::string& identifier,
                                                  const std::vector<int>& resetHours) = 0;
    virtual engine::Event<>& OnTimeReset() = 0;
    virtual engine::Event<>& OnInterstitialWatched() = 0;
    // A rewarded ad was counted, or the time-left query reset the count.
    virtual engine::Event<const std::string&>& OnAdWatched() = 0;
};

}  // namespace game
