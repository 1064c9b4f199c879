/*
 * Builds the challenge handlers as part of its own construction and owns them until it is
 * destroyed. The instantiator makes them, and disposal is passed on to those that ask for it.
 */
#include "liveops/challenges/ChallengeFactory.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "liveops/challenges/handlers/ChallengeProductPurchasedHandler.h"
#include "liveops/challenges/handlers/ChallengeResourceAddedHandler.h"
#include "liveops/challenges/handlers/ChallengeResourceRemovedHandler.h"
#include "liveops/challenges/handlers/ChallengeSoftPurchasedHandler.h"
#include "liveops/challenges/handlers/ChallengeToolUpgradeHandler.h"

namespace game {

ChallengeFactory::ChallengeFactory(InstantiatorProvider& instantiatorProvider)
    : instantiatorProvider_(instantiatorProvider) {
    CreateHandlers();
}

ChallengeFactory::~ChallengeFactory() = default;

// Only CreateHandlers instantiates this template, so its body can stay in this source file.
template <typename T>
std::unique_ptr<IChallengeHandler> ChallengeFactory::Create() {
    return instantiatorProvider_.Instantiator().Instantiate<T>();
}

void ChallengeFactory::CreateHandlers() {
    handlers_ = {Create<ChallengeResourceAddedHandler>(), Create<ChallengeResourceRemovedHandler>(),
                 Create<ChallengeToolUpgradeHandler>(), Create<ChallengeProductPurchasedHandler>(),
                 Create<ChallengeSoftPurchasedHandler>()};
}

void ChallengeFactory::Dispose() {
    for (const auto& handler : handlers_) {
        // The cast yields null for a handler that does not implement IDisposable, and that one is
        // skipped. Handlers stay in the array afterwards, so a second call would dispose them
        // again.
        if (auto* disposable = dynamic_cast<engine::IDisposable*>(handler.get())) {
            disposable->Dispose();
        }
    }
}

}  // namespace game
