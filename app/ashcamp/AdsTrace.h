#pragma once

#include "engine/core/Event.h"

namespace engine {
class DiContainer;
}  // namespace engine

namespace ashcamp {

// What the paid-with-an-ad paths did, one line each on the standard output:
//   ads: rewarded <identifier> counted      ads: interstitial watched
//   boost: triple damage on for <seconds>    boost: triple damage off
class AdsTrace {
public:
    // Follows the project's tracker and boosts once they exist.
    void AfterFrame(engine::DiContainer* project);

private:
    engine::DiContainer* project_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace ashcamp
