#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "liveops/challenges/handlers/IChallengeHandler.h"

namespace game {

class IChallengesFacade;
class IShopManager;

// Soft purchases paid by a rewarded ad (also when premium waived the ad) count an ad.
class ChallengeSoftPurchasedHandler final : public IChallengeHandler, public engine::IDisposable {
public:
    using Deps = engine::Deps<IChallengesFacade, IShopManager>;

    ChallengeSoftPurchasedHandler(IChallengesFacade& facade, IShopManager& shop);
    void Dispose() override { purchased_.Reset(); }

private:
    engine::ScopedSubscription purchased_;
};

}  // namespace game
