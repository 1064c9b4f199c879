#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/Projector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace game {

class IDamageable;
class IIndicatorsPool;

// How a zone's fill grows: in size, or at full size in aspect.
enum class GrowType { OrthographicGrowth = 0, AspectGrowth = 1 };

// A circle where an area attack will land: the outer ring takes the radius at once, the fill
// grows to it over the grow time, stays, and the indicator goes back to the pool. The owner's
// death sends it back at once.
class DamageZoneIndicator : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Projector> circleProjector;
    engine::Ref<engine::Projector> growProjector;
    GrowType growType = GrowType::OrthographicGrowth;

    static void Describe(engine::Schema<DamageZoneIndicator>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IIndicatorsPool& indicatorsPool);

    void Display(float radius, float growDuration, float stayDuration, IDamageable* owner);
    void Hide();

private:
    engine::Routine Run(float growDuration, float stayDuration);
    void ResetFill();

    IIndicatorsPool* indicatorsPool_ = nullptr;
    engine::ScopedSubscription ownerDeath_;
};

}  // namespace game
