#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"

namespace game {

class UIManagerProvider;

// Shows each hit's full damage as a floating number over the actor, critical hits in their
// own style.
class DamageTextDisplay final : public ActorComponent {
public:
    static void Describe(engine::Schema<DamageTextDisplay>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(UIManagerProvider& uiManagerProvider);

protected:
    void OnInit(ActorView& actorView) override;
    void Unsubscribe() override;

private:
    UIManagerProvider* uiManagerProvider_ = nullptr;
    engine::ScopedSubscription damageTaken_;
};

}  // namespace game
