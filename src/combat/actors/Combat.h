#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/actors/ICombat.h"
#include "combat/damage/IAlertable.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/schema/Schema.h"

namespace game {

class IActorHealth;
struct DamageArgs;

// The actor's target and its notice of it. Every hit retargets to its attacker (an ally's hit
// is refused, a hit without attacker clears the target); death clears it. Switched off, the
// target and the notice stay as they are.
class Combat final : public ActorComponent, public ICombat, public IAlertable {
public:
    static void Describe(engine::Schema<Combat>&) {}

    IDamageable* Target() const override;
    bool IsNotified() const override { return isNotified_; }
    // A target of the actor's own team is refused; none also clears the notice.
    void SetTarget(IDamageable* target) override;
    engine::Event<>& OnNotified() override { return onNotified_; }
    // Notices once (also when the target was refused), until the target is cleared.
    void Notify(IDamageable* target) override;
    // An alert from a party of another team.
    void Notify(IDamageable& target) override { Notify(&target); }

protected:
    void OnInit(ActorView& actorView) override;
    void Unsubscribe() override;

private:
    bool isNotified_ = false;
    IDamageable* target_ = nullptr;
    engine::LifetimeWatch targetAlive_;
    IActorHealth* actorHealth_ = nullptr;
    engine::Event<> onNotified_;
    engine::ScopedSubscription death_;
    engine::ScopedSubscription hit_;
};

}  // namespace game
