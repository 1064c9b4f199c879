/*
 * Declares condition tasks for behaviour trees that share one shape: a schema built on
 * Conditional, a part pointer filled at awake and a test run on update. The nodes share no state;
 * each holds its own pointer, even where several ask the same part. Only the health threshold adds
 * a field of its own to the schema.
 */
#pragma once

#include "engine/behaviour/Task.h"

namespace game {

// Forward declarations are enough here because the nodes only hold pointers; the source file
// includes the full types to call them.
class IAINavigation;
class IActorHealth;
class ICombat;
class Knockback;

// The yes/no tests of an enemy's own state; each fetches its part when the tree wakes and
// fails without it.

class HasTargetNode final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<HasTargetNode>& s) { s.Base<Conditional>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    // Borrowed from the actor and never deleted here; null until OnAwake has run, and afterwards
    // if the actor has no such part.
    ICombat* combat_ = nullptr;
};

// Takes the health part's own word for being alive and does not compare the health with zero
// itself.
class IsAliveNode final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<IsAliveNode>& s) { s.Base<Conditional>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IActorHealth* actorHealth_ = nullptr;
};

// Passes while the enemy's health is under `fraction` of its maximum (a boss's later phase).
class IsHealthBelowNode final : public engine::behaviour::Conditional {
public:
    // A share of the maximum, not an amount of health. At 1 the test passes as soon as any health
    // is missing; at 0 it would take negative health to pass.
    float fraction = 0.5F;

    static void Describe(engine::Schema<IsHealthBelowNode>& s) {
        s.Base<Conditional>();
        // The quoted name is what the schema knows the field by, so renaming the member alone
        // leaves it unchanged.
        s.Field("fraction", &IsHealthBelowNode::fraction);
    }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IActorHealth* actorHealth_ = nullptr;
};

// Fails while the enemy is invincible.
class IsDamageableNode final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<IsDamageableNode>& s) { s.Base<Conditional>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IActorHealth* actorHealth_ = nullptr;
};

// Passes while the combat part reports itself enabled, whether or not it has a target.
class IsCombatEnabledNode final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<IsCombatEnabledNode>& s) { s.Base<Conditional>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    ICombat* combat_ = nullptr;
};

// Passes while the navigation part reports itself enabled; it does not ask whether the enemy is
// moving.
class IsNavigationEnabledNode final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<IsNavigationEnabledNode>& s) { s.Base<Conditional>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IAINavigation* navigation_ = nullptr;
};

// Only reads the knockback state and neither starts nor ends a knock.
class IsKnockedNode final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<IsKnockedNode>& s) { s.Base<Conditional>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    Knockback* knockback_ = nullptr;
};

// Reads from the combat part, so an enemy without one counts as not notified.
class IsNotified final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<IsNotified>& s) { s.Base<Conditional>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    ICombat* combat_ = nullptr;
};

}  // namespace game
