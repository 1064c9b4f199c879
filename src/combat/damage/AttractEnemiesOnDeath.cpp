/*
 * Raises an alert around the object when its health reports a death. Awake looks up the health and
 * damageable parts, enabling subscribes to the death event, and the handler names the dead object
 * itself as the alert's owner.
 */
#include "combat/damage/AttractEnemiesOnDeath.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IAlertService.h"

namespace game {

void AttractEnemiesOnDeath::Describe(engine::Schema<AttractEnemiesOnDeath>& s) {
    s.Field("range", &AttractEnemiesOnDeath::range);
}

void AttractEnemiesOnDeath::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &AttractEnemiesOnDeath::Construct);
}

void AttractEnemiesOnDeath::Construct(IAlertService& alertService) {
    alertService_ = &alertService;
}

void AttractEnemiesOnDeath::Awake() {
    health_ = GetComponent<IActorHealth>();
    damageable_ = GetComponent<IDamageable>();
    // A missing part is only logged; the component stays in place, and the later null checks turn
    // it into one that does nothing.
    if (health_ == nullptr) {
        engine::log::Error(std::string(kNoHealthError) + " (" + gameObject()->Name() + ")");
    }
    if (damageable_ == nullptr) {
        engine::log::Error(std::string(kNoDamageableError) + " (" + gameObject()->Name() + ")");
    }
}

void AttractEnemiesOnDeath::OnEnable() {
    if (health_ != nullptr) {
        death_ = engine::ScopedSubscription(health_->OnDeath(),
                                            [this](ActorView*, const DamageArgs&) { OnDeath(); });
    }
}

void AttractEnemiesOnDeath::OnDisable() {
    // Dropping the subscription here pairs with OnEnable, so a disabled object does not react and
    // enabling it again leaves one subscription.
    death_.Reset();
}

void AttractEnemiesOnDeath::OnDeath() {
    if (alertService_ != nullptr && damageable_ != nullptr) {
        alertService_->Alert(*damageable_, transform()->Position(), range);
    }
}

}  // namespace game
