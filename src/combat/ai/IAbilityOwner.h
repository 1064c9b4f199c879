#pragma once

#include "foundation/contracts/combat/Team.h"

namespace engine {
class GameObject;
class Transform;
struct ClipTransition;
}  // namespace engine

namespace game {

class ActorView;
class IActorAnimation;
class IActorHealth;
class IActorStats;
class IAINavigation;
class IAnimationEventHandler;
class ICombat;
class IDamageable;

// What an ability task may use of its enemy, and the decision gate: after an ability
// sequence succeeds no other may start until the enemy's decision time has passed.
class IAbilityOwner {
public:
    virtual ~IAbilityOwner() = default;

    virtual engine::GameObject* gameObject() const = 0;
    virtual engine::Transform* transform() const = 0;
    virtual game::ActorView* ActorView() const = 0;
    virtual game::Team Team() const = 0;
    virtual IActorHealth* Health() const = 0;
    virtual IAINavigation* Navigation() const = 0;
    virtual IActorAnimation* Animation() const = 0;
    virtual ICombat* Combat() const = 0;
    virtual IActorStats* Stats() const = 0;
    virtual IDamageable* Owner() const = 0;
    virtual bool CanLaunchAbility() const = 0;
    virtual void SetDamageable(bool value) = 0;
    // Null when the enemy has no event handler.
    virtual IAnimationEventHandler* PlayAnimation(const engine::ClipTransition& clip) = 0;
    virtual void StopAnimation() = 0;
    // Closes the decision gate.
    virtual void OnAbilityDepleted() = 0;
};

}  // namespace game
