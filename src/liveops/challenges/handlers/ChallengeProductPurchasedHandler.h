#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "liveops/challenges/handlers/IChallengeHandler.h"

namespace game {

class IChallengesFacade;
class IConfigsService;
class IStoreFacade;

// Store products granted: one paid with cash counts a purchase, one paid by an ad an ad.
class ChallengeProductPurchasedHandler final : public IChallengeHandler,
                                               public engine::IDisposable {
public:
    using Deps = engine::Deps<IChallengesFacade, IStoreFacade, IConfigsService>;

    ChallengeProductPurchasedHandler(IChallengesFacade& facade, IStoreFacade& store,
                                     IConfigsService& configs);
    void Dispose() override { purchased_.Reset(); }

private:
    void HandleOnPurchased(StoreProductTypeId type);

    IChallengesFacade& facade_;
    IConfigsService& configs_;
    engine::ScopedSubscription purchased_;
};

}  // namespace game
