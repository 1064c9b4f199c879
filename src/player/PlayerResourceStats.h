/*
 * Narrows the player core to the two chances that resource breaking needs, and declares its
 * dependency and contract for the container.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/player/IPlayerResourceStats.h"

namespace game {

class IPlayerCoreFacade;

// The player's stats as breaking resources reads them.
class PlayerResourceStats final : public IPlayerResourceStats {
public:
    using Deps = engine::Deps<IPlayerCoreFacade>;
    using Contracts = engine::Contracts<IPlayerResourceStats>;

    explicit PlayerResourceStats(IPlayerCoreFacade& playerCore) : playerCore_(playerCore) {}

    float DoubleResourceDamageChance() const override;
    float ExtraResourcesChance() const override;

private:
    // Not owned; the player core must outlive this object.
    IPlayerCoreFacade& playerCore_;
};

}  // namespace game
