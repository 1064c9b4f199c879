#include "combat/projectiles/Projectile.h"

namespace game {

void Projectile::Activate(IDamageable* owner, TargetPositionRequest targetRequest, int damage) {
    owner_ = owner;
    target_ = std::move(targetRequest);
    damage_ = damage;
    OnActivated.Raise();
}

}  // namespace game
