#pragma once

#include "combat/ai/AbilityNode.h"
#include "combat/ai/abilities/AbilityMovement.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/tasks/Task.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class ICombat;
class IProjectilePool;
class Projectile;

// One spit per run: the enemy faces its aim, plays one of its spit clips at random and at
// "Spit" lobs a projectile from a metre above itself to a fixed ground point; the run succeeds
// once the projectile is out. What the point is, is the subclass's.
class SpitAbilityBase : public AbilityNode<SpitEnemyAbilityConfig> {
public:
    static constexpr const char* SPIT_EVENT = "Spit";

    static void Describe(engine::Schema<SpitAbilityBase>& s) {
        s.Base<AbilityNode<SpitEnemyAbilityConfig>>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool, engine::SoundEventLibrary& sounds);

protected:
    // Where the spit goes now; false when there is nowhere to spit.
    virtual bool Aim(engine::Vector3& point) = 0;
    // Checked at the start: false fails the run with a logged reason.
    virtual bool CanStart() = 0;

    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

    ICombat* CombatPart() const { return combat_; }

private:
    void Spit();

    engine::Task<Projectile*> launching_;
    bool launched_ = false;
    AbilityMovement movement_;
    ICombat* combat_ = nullptr;
    IProjectilePool* projectilePool_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// Spits at the combat target, at most the range's maximum away: a target farther off gets a
// spit that falls short along the line to it. Without a target at the start it fails.
class SpitAbilityNode final : public SpitAbilityBase {
public:
    static void Describe(engine::Schema<SpitAbilityNode>& s) { s.Base<SpitAbilityBase>(); }

protected:
    bool Aim(engine::Vector3& point) override;
    bool CanStart() override;
};

// Spits at the point in the tree's shared variable, however far.
class SpitInPositionAbilityNode final : public SpitAbilityBase {
public:
    engine::behaviour::SharedVariable<engine::Vector3> position;

    static void Describe(engine::Schema<SpitInPositionAbilityNode>& s) {
        s.Base<SpitAbilityBase>();
        s.Field("position", &SpitInPositionAbilityNode::position);
    }

protected:
    bool Aim(engine::Vector3& point) override;
    bool CanStart() override { return true; }
};

}  // namespace game
