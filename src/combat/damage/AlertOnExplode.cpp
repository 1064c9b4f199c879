/*
 * Turns an explosion into one call to the alert service, centred on this object's position at that
 * moment. An explosion without an owner alerts nobody, since there would be no one for the enemies
 * to turn on.
 */
#include "combat/damage/AlertOnExplode.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IAlertService.h"

namespace game {

void AlertOnExplode::Describe(engine::Schema<AlertOnExplode>& s) {
    s.Field("range", &AlertOnExplode::range);
}

void AlertOnExplode::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &AlertOnExplode::Construct);
}

void AlertOnExplode::Construct(IAlertService& alertService) {
    alertService_ = &alertService;
}

void AlertOnExplode::OnExplosion(IDamageable* owner) {
    if (owner != nullptr && alertService_ != nullptr) {
        alertService_->Alert(*owner, transform()->Position(), range);
    }
}

}  // namespace game
