#pragma once

#include "combat/damage/IDamageModifier.h"
#include "engine/di/Declarations.h"

namespace game {

class IPlayerCoreFacade;

// Hits the player takes change by the incoming-damage share (below 0 they shrink). Hits the
// player deals are left alone, so a defensive status never changes the player's own damage.
class PlayerIncomingDamageModifier final : public IDamageModifier {
public:
    using Deps = engine::Deps<IPlayerCoreFacade>;

    explicit PlayerIncomingDamageModifier(IPlayerCoreFacade& playerCore)
        : playerCore_(playerCore) {}

    DamageArgs CalculateModifiedDamage(DamageArgs args) override;

private:
    IPlayerCoreFacade& playerCore_;
};

}  // namespace game
