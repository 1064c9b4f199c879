#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IHitFlash;

// Each hit plays the hit effect and flashes the actor's renderers.
class HitEffectDisplay final : public ActorComponent {
public:
    static constexpr float kHitFlashSeconds = 0.2F;

    engine::Ref<engine::ParticleSystem> hitVFX;  // set on the template; may be missing

    static void Describe(engine::Schema<HitEffectDisplay>& s);

protected:
    void OnInit(ActorView& actorView) override;
    void Unsubscribe() override;

private:
    void OnHit();

    IHitFlash* hitFlash_ = nullptr;
    engine::ScopedSubscription damageTaken_;
};

}  // namespace game
