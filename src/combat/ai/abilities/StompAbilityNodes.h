#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/tasks/Routine.h"

namespace engine {
class Rigidbody;
class SoundEventLibrary;
}  // namespace engine

namespace game {

class IIndicatorsPool;
class IIndicatorsService;
class IProjectilePool;

// Raises the foot: the body turns kinematic; success when the clip completes.
// Aborted, any part of the stomp frees the body and pools the boss's line telegraphs.
class StartStompAbilityNode final : public AbilityNode<StompEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<StartStompAbilityNode>& s) {
        s.Base<AbilityNode<StompEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsPool& indicatorsPool, engine::SoundEventLibrary& sounds);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    engine::Rigidbody* rigidbody_ = nullptr;
    IIndicatorsPool* indicatorsPool_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// Holds for `holdDuration` while the fan of line telegraphs appears one by one and the boss
// turns to the player, faster as the hold goes on.
class StompHoldAbilityNode final : public ContinousAbilityNode<StompEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<StompHoldAbilityNode>& s) {
        s.Base<ContinousAbilityNode<StompEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService, IIndicatorsPool& indicatorsPool,
                   engine::SoundEventLibrary& sounds);

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    engine::Routine ShowLines();

    float rotationTimer_ = 0.0F;
    engine::Rigidbody* rigidbody_ = nullptr;
    engine::RoutineHandle routine_;
    IIndicatorsService* indicatorsService_ = nullptr;
    IIndicatorsPool* indicatorsPool_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// The stomp clip; at "Stomp" the telegraphs go, the fan of projectiles flies (each with the
// boss's damage at its launch) and the body is freed. Success when the clip completes.
class FinishStompAbilityNode final : public AbilityNode<StompEnemyAbilityConfig> {
public:
    static constexpr const char* STOMP_EVENT = "Stomp";

    static void Describe(engine::Schema<FinishStompAbilityNode>& s) {
        s.Base<AbilityNode<StompEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool, IIndicatorsPool& indicatorsPool,
                   engine::SoundEventLibrary& sounds);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    void Stomp();

    bool stomped_ = false;
    bool warnedFan_ = false;
    engine::Rigidbody* rigidbody_ = nullptr;
    IProjectilePool* projectilePool_ = nullptr;
    IIndicatorsPool* indicatorsPool_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
