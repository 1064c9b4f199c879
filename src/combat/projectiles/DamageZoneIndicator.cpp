/*
 * Shows a ring with a growing fill for a set time and then returns the indicator to its pool.
 * Display starts the growth, listens for the owner's death and starts Run. The timer and the death
 * both end in Hide, which clears the projectors before the indicator is handed back.
 */
#include "combat/projectiles/DamageZoneIndicator.h"

#include "engine/di/Instantiator.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/utils/RenderExtensions.h"

namespace game {

void DamageZoneIndicator::Describe(engine::Schema<DamageZoneIndicator>& s) {
    s.Field("circleProjector", &DamageZoneIndicator::circleProjector);
    s.Field("growProjector", &DamageZoneIndicator::growProjector);
    s.Field("growType", &DamageZoneIndicator::growType);
}

void DamageZoneIndicator::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &DamageZoneIndicator::Construct);
}

void DamageZoneIndicator::Construct(IIndicatorsPool& indicatorsPool) {
    indicatorsPool_ = &indicatorsPool;
}

void DamageZoneIndicator::Display(float radius, float growDuration, float stayDuration,
                                  IDamageable* owner) {
    ResetFill();
    if (engine::Projector* circle = circleProjector.Get()) {
        circle->SetOrthographicSize(radius);
    }
    if (engine::Projector* fill = growProjector.Get()) {
        if (growType == GrowType::OrthographicGrowth) {
            Extensions::SetOrthographicSize(*fill, radius, growDuration);
        } else {
            // In this mode the size is fixed at once and only the aspect grows, from 0 to 1.
            fill->SetOrthographicSize(radius);
            Extensions::SetAspectSize(*fill, 1.0f, growDuration);
        }
    }
    // Dropped even when the new owner is null, so the death of an earlier owner cannot hide this
    // display.
    ownerDeath_.Reset();
    if (owner != nullptr) {
        ownerDeath_ = engine::ScopedSubscription(owner->OnDeath(),
                                                 [this](ActorView*, const DamageArgs&) { Hide(); });
    }
    StartRoutine(Run(growDuration, stayDuration));
}

void DamageZoneIndicator::Hide() {
    ownerDeath_.Reset();
    if (engine::Projector* circle = circleProjector.Get()) {
        circle->SetOrthographicSize(0.0f);
    }
    ResetFill();
    if (indicatorsPool_ != nullptr) {
        indicatorsPool_->Put(this);
    }
}

engine::Routine DamageZoneIndicator::Run(float growDuration, float stayDuration) {
    co_yield engine::Delay(growDuration);
    // The fill empties when the grow time is over, leaving the ring for the stay. With 1.5 and 0.5
    // seconds, Hide runs after 2 seconds.
    ResetFill();
    co_yield engine::Delay(stayDuration);
    Hide();
}

void DamageZoneIndicator::ResetFill() {
    engine::Projector* fill = growProjector.Get();
    if (fill == nullptr) {
        return;
    }
    // Clears only the value that the current mode animates; in aspect mode the orthographic size
    // is left alone.
    if (growType == GrowType::OrthographicGrowth) {
        Extensions::SetOrthographicSize(*fill, 0.0f, 0.0f);
    } else {
        Extensions::SetAspectSize(*fill, 0.0f, 0.0f);
    }
}

}  // namespace game
