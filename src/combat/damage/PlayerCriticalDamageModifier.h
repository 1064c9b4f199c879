#pragma once

#include "combat/damage/IDamageModifier.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class IPlayerCoreFacade;

// The player's hits, harvesting aside, may be critical: the chance follows the crit rate, a
// critical hit is multiplied by the critical damage stat and marked.
class PlayerCriticalDamageModifier final : public IDamageModifier {
public:
    using Deps = engine::Deps<IPlayerCoreFacade, IConfigsService>;

    PlayerCriticalDamageModifier(IPlayerCoreFacade& playerCore, IConfigsService& configs)
        : playerCore_(playerCore), configs_(configs) {}

    DamageArgs CalculateModifiedDamage(DamageArgs args) override;

private:
    bool IsCriticalHit() const;

    IPlayerCoreFacade& playerCore_;
    IConfigsService& configs_;
};

}  // namespace game
