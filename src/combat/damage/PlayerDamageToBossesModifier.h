#pragma once

#include "combat/damage/IDamageModifier.h"
#include "engine/di/Declarations.h"

namespace game {

class IPlayerCoreFacade;

// The player's hits on a boss grow by the damage-to-bosses share.
class PlayerDamageToBossesModifier final : public IDamageModifier {
public:
    using Deps = engine::Deps<IPlayerCoreFacade>;

    explicit PlayerDamageToBossesModifier(IPlayerCoreFacade& playerCore)
        : playerCore_(playerCore) {}

    DamageArgs CalculateModifiedDamage(DamageArgs args) override;

private:
    IPlayerCoreFacade& playerCore_;
};

}  // namespace game
