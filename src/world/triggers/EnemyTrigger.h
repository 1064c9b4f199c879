#pragma once

#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IEnemyTrigger.h"
#include "world/triggers/CollisionTrigger.h"

namespace game {

// A trigger on the enemies' layer that tells whether a living enemy stands in it.
class EnemyTrigger : public CollisionTrigger, public IEnemyTrigger {
public:
    static void Describe(engine::Schema<EnemyTrigger>& s);

    // Any object inside that belongs to an enemy actor still alive.
    bool IsAnyAliveEnemyInTrigger() const override;

protected:
    engine::LayerMask CollisionLayers() const override;
};

}  // namespace game
