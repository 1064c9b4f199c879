/*
 * Prints a line whenever an ad is counted or the damage boost changes, by subscribing to two
 * services of the current project container.
 */
#include "app/ashcamp/AdsTrace.h"

#include <cstdio>
#include <string>

#include "engine/di/DiContainer.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"

namespace ashcamp {

// Can be called every frame: it does work only when a different, non-null container arrives.
void AdsTrace::AfterFrame(engine::DiContainer* project) {
    if (project == nullptr || project == project_) {
        return;
    }
    project_ = project;
    // Subscriptions to the previous container go first, so its events are no longer printed beside
    // the new ones.
    subscriptions_.Clear();
    auto& ads = project->Resolve<game::IWatchedAdsTrackService>();
    subscriptions_.Add(ads.OnAdWatched(), [](const std::string& identifier) {
        std::printf("ads: rewarded %s counted\n", identifier.c_str());
        // Flushed after each line so that a piped output shows it at once.
        std::fflush(stdout);
    });
    subscriptions_.Add(ads.OnInterstitialWatched(), [] {
        std::printf("ads: interstitial watched\n");
        std::fflush(stdout);
    });
    auto& boosts = project->Resolve<game::IBoostsService>();
    subscriptions_.Add(boosts.OnDamageBoostChange(), [&boosts] {
        if (const auto countdown = boosts.DamageBoostCountdown()) {
            std::printf("boost: triple damage on for %.0f\n", countdown->secondsOverall);
        } else {
            std::printf("boost: triple damage off\n");
        }
        std::fflush(stdout);
    });
}

}  // namespace ashcamp
