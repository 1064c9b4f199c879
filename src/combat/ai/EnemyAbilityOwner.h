/*
 * Answers the ability interface from pointers cached at injection and runs the wait between
 * abilities through Process. The getters hand those pointers out as they are, so a caller must
 * expect null for a part the enemy lacks.
 */
#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/ai/IAbilityOwner.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

// The enemy part through which abilities reach the enemy's other parts; it holds the
// decision timer, which counts only while the enemy lives.
class EnemyAbilityOwner final : public ActorComponent, public IAbilityOwner, public IProcessable {
public:
    float decisionTime = 1.0F;  // seconds

    static void Describe(engine::Schema<EnemyAbilityOwner>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;

    // The qualified call reaches the base class version; without the qualifier this method would
    // call itself without end.
    engine::GameObject* gameObject() const override { return Component::gameObject(); }
    engine::Transform* transform() const override { return Component::transform(); }
    game::ActorView* ActorView() const override { return GetActorView(); }
    // Inside the class the method name Team hides the type, so the type is written with its
    // namespace.
    game::Team Team() const override;
    IActorHealth* Health() const override { return actorHealth_; }
    IAINavigation* Navigation() const override { return actorNavigation_; }
    IActorAnimation* Animation() const override { return actorAnimation_; }
    ICombat* Combat() const override { return combat_; }
    IActorStats* Stats() const override { return stats_; }
    IDamageable* Owner() const override;
    bool CanLaunchAbility() const override { return canLaunchAbility_; }
    void SetDamageable(bool value) override;
    IAnimationEventHandler* PlayAnimation(const engine::ClipTransition& clip) override;
    void StopAnimation() override;
    void OnAbilityDepleted() override;

    void Process(float& deltaTime) override;

private:
    void FetchParts();

    float timelasped_ = 0.0F;
    // Starts open, so the first ability needs no wait.
    bool canLaunchAbility_ = true;
    // Borrowed pointers to components on the same object, filled by FetchParts and not deleted
    // here.
    IAnimationEventHandler* animationEventHandler_ = nullptr;
    IActorAnimation* actorAnimation_ = nullptr;
    IAINavigation* actorNavigation_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
    IActorStats* stats_ = nullptr;
    ICombat* combat_ = nullptr;
};

}  // namespace game
