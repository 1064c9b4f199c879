#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/controls/HealthbarColorPreset.h"

namespace game {

class FloatingHealthbar;
class IActorHealth;
class UIManagerProvider;

// Shows the actor's floating health bar at a health change when none is visible; the bar then
// follows the health itself and hides when its time is up. Death takes the bar down.
class ActorHealthbarDisplay final : public ActorComponent {
public:
    engine::AssetRef<HealthbarColorPreset> healthbarColorPreset;  // set on the template
    engine::Vector3 offset;  // where the bar floats, from the actor's position

    static void Describe(engine::Schema<ActorHealthbarDisplay>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(UIManagerProvider& uiManagerProvider);

    // The bar shown now, or nullptr.
    FloatingHealthbar* Healthbar() const { return healthbar_.Get(); }

protected:
    void Unsubscribe() override;

private:
    void Display();
    void OnDeath();

    UIManagerProvider* uiManagerProvider_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
    engine::Ref<FloatingHealthbar> healthbar_;
    engine::ScopedSubscription healthChanged_;
    engine::ScopedSubscription death_;
};

}  // namespace game
