#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/tasks/Task.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class IDamageable;
class IIndicatorsService;
class IProjectilePool;
class Projectile;

// The wind-up: the line to the target shows for the prepare clip plus `duration` while the
// enemy turns after it at 250°/s; success when the prepare clip completes. Without a target
// it fails.
class SkullPrepareAbilityNode final : public AbilityNode<SkullEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<SkullPrepareAbilityNode>& s) {
        s.Base<AbilityNode<SkullEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService, engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IDamageable* target_ = nullptr;
    IIndicatorsService* indicatorsService_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// The held aim: `duration` s turning after the target; fails when it started without one.
class SkullAbilityNode final : public ContinousAbilityNode<SkullEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<SkullAbilityNode>& s) {
        s.Base<ContinousAbilityNode<SkullEnemyAbilityConfig>>();
    }

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IDamageable* target_ = nullptr;
};

// The shot: at "ShootSkull" a homing skull starts 3 units ahead of the enemy after the
// target; success once it is out (or at once without a target). An end clip without the
// event leaves the task running.
class SkullEndAbilityNode final : public AbilityNode<SkullEnemyAbilityConfig> {
public:
    static constexpr const char* SHOOT_SKULL_EVENT = "ShootSkull";
    static constexpr float kMuzzleDistance = 3.0F;

    static void Describe(engine::Schema<SkullEndAbilityNode>& s) {
        s.Base<AbilityNode<SkullEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool, engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    void Shoot();

    bool launched_ = false;
    engine::Task<Projectile*> launching_;
    IProjectilePool* projectilePool_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
