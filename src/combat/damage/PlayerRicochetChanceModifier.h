#pragma once

#include "combat/damage/IDamageModifier.h"
#include "engine/di/Declarations.h"

namespace game {

class IEnemyFacade;
class IPlayerCoreFacade;
class IRicochetService;

// A player's hit on an enemy may bounce: by the ricochet chance, half of it goes on to the
// nearest other enemy, when that half is at least 2. The hit itself is never changed.
class PlayerRicochetChanceModifier final : public IDamageModifier {
public:
    static constexpr int kMinimumRicochetDamage = 2;

    using Deps = engine::Deps<IPlayerCoreFacade, IEnemyFacade, IRicochetService>;

    PlayerRicochetChanceModifier(IPlayerCoreFacade& playerCore, IEnemyFacade& enemyFacade,
                                 IRicochetService& ricochetService)
        : playerCore_(playerCore), enemyFacade_(enemyFacade), ricochetService_(ricochetService) {}

    DamageArgs CalculateModifiedDamage(DamageArgs args) override;

private:
    IPlayerCoreFacade& playerCore_;
    IEnemyFacade& enemyFacade_;
    IRicochetService& ricochetService_;
};

}  // namespace game
