/*
 * Tells derived effects whether a resource's health is down to their threshold. Awake finds the
 * resource on the same object, OnEnable subscribes to its events, and each event computes the
 * answer afresh. Awake has to run before OnEnable, which otherwise has no resource to subscribe
 * to.
 */
#include "world/destructibles/HealthPercentageEffect.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

float HealthRatio(const ResourceBehaviour& resource) {
    // A maximum of 0 gives 0 instead of a division by zero, so a threshold of 0 or more then
    // counts as reached.
    return resource.MaxHealth() > 0 ? static_cast<float>(resource.CurrentHealth()) /
                                          static_cast<float>(resource.MaxHealth())
                                    : 0.0F;
}

bool HealthPercentageEffect::ThresholdReached() const {
    const ResourceBehaviour* resource = resourceBehaviour_.Get();
    // With a threshold of 0.6, health 50 of 100 gives 0.5 and reaches it; 70 of 100 gives 0.7 and
    // does not.
    return resource != nullptr && Threshold() >= HealthRatio(*resource);
}

void HealthPercentageEffect::Awake() {
    resourceBehaviour_ = gameObject()->GetComponent<ResourceBehaviour>();
    if (!resourceBehaviour_) {
        engine::log::Error("[HealthPercentageEffect] " + gameObject()->Name() +
                           " has no ResourceBehaviour; its effect never plays");
    }
}

void HealthPercentageEffect::OnEnable() {
    subscriptions_.Clear();
    if (ResourceBehaviour* resource = resourceBehaviour_.Get()) {
        subscriptions_.Add(resource->OnInit(), [this] { OnResourceInit(ThresholdReached()); });
        subscriptions_.Add(resource->OnDamageTaken(),
                           [this](const DamageArgs&) { OnResourceDamaged(ThresholdReached()); });
    }
}

}  // namespace game
