/*
 * Ties a waypoint to its owner's life: Setup prepares its data, Activate hands it to the manager,
 * and Deactivate takes it away by the same identifier. The isActivated_ flag makes repeated calls
 * harmless, so death and disabling can both call Deactivate.
 */
#include "combat/actors/WaypointOwner.h"

#include <memory>
#include <utility>

#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/render/Sprite.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void WaypointOwner::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WaypointOwner::Construct);
}

void WaypointOwner::Construct(IWaypointManagerProvider& waypointManagerProvider) {
    waypointManagerProvider_ = &waypointManagerProvider;
    health_ = GetComponent<IActorHealth>();
    // The component may have been enabled before injection, when health_ was still null and
    // OnEnable could not subscribe to the death event; this makes up for it.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

// Belongs before Activate, because adding and removing both use the identifier held at that
// moment.
void WaypointOwner::Setup(WaypointType waypointType, SpriteAddress icon) {
    waypointType_ = waypointType;
    icon_ = std::move(icon);
    waypointIdentifier_ = engine::Guid::NewGuid().ToString();
}

// Asked for anew on each use, and null while no provider is injected or the provider has no
// manager.
IWaypointManager* WaypointOwner::Manager() const {
    return waypointManagerProvider_ != nullptr ? waypointManagerProvider_->WaypointManager()
                                               : nullptr;
}

void WaypointOwner::Activate() {
    if (isActivated_) {
        return;
    }
    isActivated_ = true;
    if (IWaypointManager* manager = Manager()) {
        // An empty icon address is passed on as a null sprite.
        manager->AddWaypoint(waypointIdentifier_, transform(), waypointType_,
                             icon_.empty() ? nullptr
                                           : std::make_shared<const engine::Sprite>(
                                                 engine::Sprite{icon_, {}, 100.0F}),
                             false);
    }
}

void WaypointOwner::Deactivate() {
    if (!isActivated_) {
        return;
    }
    isActivated_ = false;
    if (IWaypointManager* manager = Manager()) {
        manager->RemoveWaypoint(waypointIdentifier_, true);
    }
}

void WaypointOwner::OnEnable() {
    if (health_ != nullptr) {
        death_ = engine::ScopedSubscription(
            health_->OnDeath(), [this](ActorView*, const DamageArgs&) { Deactivate(); });
    }
}

void WaypointOwner::OnDisable() {
    Deactivate();
    death_.Reset();
}

}  // namespace game
