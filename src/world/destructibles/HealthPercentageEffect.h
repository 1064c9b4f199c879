#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class ResourceBehaviour;

// A resource's current share of its maximum health, 0 for a resource without maximum.
float HealthRatio(const ResourceBehaviour& resource);

// An effect on a resource's own object that follows how damaged the resource is: it hears the
// resource's initialisation and its hits while enabled. A threshold counts as reached when it
// is at least the health ratio.
class HealthPercentageEffect : public engine::Component {
public:
    // Whether the threshold is reached now; false without a resource.
    bool ThresholdReached() const;

protected:
    virtual float Threshold() const = 0;
    virtual void OnResourceInit(bool thresholdReached) = 0;
    virtual void OnResourceDamaged(bool thresholdReached) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }

private:
    engine::Ref<ResourceBehaviour> resourceBehaviour_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
