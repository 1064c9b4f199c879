/*
 * While enabled, answers each death among the listed resources by playing all listed effect
 * addresses at this object's position through the injected effect pool.
 */
#include "world/destructibles/PlayVfxOnResourcesDestroyed.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void PlayVfxOnResourcesDestroyed::Describe(engine::Schema<PlayVfxOnResourcesDestroyed>& s) {
    s.Field("resources", &PlayVfxOnResourcesDestroyed::resources);
    s.Field("vfxPrefabs", &PlayVfxOnResourcesDestroyed::vfxPrefabs);
}

void PlayVfxOnResourcesDestroyed::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayVfxOnResourcesDestroyed::Construct);
}

void PlayVfxOnResourcesDestroyed::Construct(IPooledEffects& effects) {
    effects_ = &effects;
}

void PlayVfxOnResourcesDestroyed::OnEnable() {
    // Cleared first, so that enabling the component again cannot leave two subscriptions and play
    // the effects twice per death.
    subscriptions_.Clear();
    SubscribeToDeaths(subscriptions_, resources, ResourceDeathEvent::Death,
                      "PlayVfxOnResourcesDestroyed", *gameObject(), [this] { PlayAll(); });
}

void PlayVfxOnResourcesDestroyed::PlayAll() {
    // Before injection there is no pool, and a death then plays nothing.
    if (effects_ == nullptr) {
        return;
    }
    for (const std::string& address : vfxPrefabs) {
        // The position is read at the moment of the death, so a moved object bursts where it is
        // now.
        effects_->PlayPooled(address, transform()->Position(), nullptr);
    }
}

}  // namespace game
