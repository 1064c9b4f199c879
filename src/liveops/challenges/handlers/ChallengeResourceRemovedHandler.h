#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "liveops/challenges/handlers/IChallengeHandler.h"

namespace game {

class IChallengesFacade;
class IInventory;
class Resource;

// Coins, gems and fuel lost, not while the inventory rebuilds its stock from the save.
class ChallengeResourceRemovedHandler final : public IChallengeHandler {
public:
    using Deps = engine::Deps<IChallengesFacade, IInventory>;

    ChallengeResourceRemovedHandler(IChallengesFacade& facade, IInventory& inventory);

private:
    void HandleOnResourceRemoved(Resource& resource, int amount);

    IChallengesFacade& facade_;
    IInventory& inventory_;
    engine::ScopedSubscription removed_;
};

}  // namespace game
