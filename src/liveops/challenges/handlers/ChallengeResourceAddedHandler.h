#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "liveops/challenges/handlers/IChallengeHandler.h"

namespace game {

class IChallengesFacade;
class IInventory;
class Resource;

// Coins and gems gained, not while the inventory rebuilds its stock from the save.
class ChallengeResourceAddedHandler final : public IChallengeHandler {
public:
    using Deps = engine::Deps<IChallengesFacade, IInventory>;

    ChallengeResourceAddedHandler(IChallengesFacade& facade, IInventory& inventory);

private:
    void HandleOnResourceAdded(Resource& resource, int amount);

    IChallengesFacade& facade_;
    IInventory& inventory_;
    engine::ScopedSubscription added_;
};

}  // namespace game
