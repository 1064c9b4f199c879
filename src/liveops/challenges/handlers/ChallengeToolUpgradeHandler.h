#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "liveops/challenges/handlers/IChallengeHandler.h"

namespace game {

class IChallengesFacade;
class IHarvestToolUpgrade;

// Every change of the harvest tool's level, whatever caused it.
class ChallengeToolUpgradeHandler final : public IChallengeHandler {
public:
    using Deps = engine::Deps<IChallengesFacade, IHarvestToolUpgrade>;

    ChallengeToolUpgradeHandler(IChallengesFacade& facade, IHarvestToolUpgrade& tool);

private:
    engine::ScopedSubscription levelUpdated_;
};

}  // namespace game
