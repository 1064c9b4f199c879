#pragma once

#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "minigames/driving/BakedAnimationInfo.h"
#include "minigames/driving/ZombieState.h"

namespace engine {
class SoundEventLibrary;
}

namespace game {

class IDeathSplashVfxPool;
class ISounds;
class ZombieMaterialControllerV2;

// One crowd zombie's clips and motion: it stands or runs at the oncoming car until it is hit,
// then plays a death clip with a splash, and may sink into the ground.
class SmashableAnimator : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kRotateToTargetDistance = 20.0f;
    static constexpr float kTurnRate = 3.0f;
    static constexpr float kRunSpeedToClipSpeed = 0.01f;
    static constexpr float kSunkDistance = 0.1f;

    engine::AssetRef<BakedAnimationInfo> idleAnimation;
    engine::AssetRef<BakedAnimationInfo> runAnimation;
    std::vector<engine::AssetRef<BakedAnimationInfo>> deathAnimations;
    engine::Ref<ZombieMaterialControllerV2> materialController;  // set in the template
    std::string smashSoundSE;  // sound event key; empty plays none
    float moveToUnderGroundSpeed = 1.0f;
    engine::Vector3 vfxOffset;
    ZombieState currentZombieState = ZombieState::Standing;
    float minMoveSpeed = 0.5f;
    float maxMoveSpeed = 5.0f;
    float minScaleOffset = 0.9f;
    float maxScaleOffset = 1.1f;
    engine::Vector3 moveUnderGroundDirection{0.0f, -1.0f, 0.0f};

    static void Describe(engine::Schema<SmashableAnimator>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IDeathSplashVfxPool& deathSplashVfxPool, ISounds& sounds);

    void SetState(ZombieState state);
    ZombieState State() const { return currentZombieState; }
    float Speed() const { return speed_; }
    // Back on the ground in its first state, the sinking stopped.
    void Restore();
    void StartMovingBodyUnderGround(const engine::Vector3& from);
    bool Sinking() const { return !sinking_.Empty(); }
    // Fire and forget: a splash from the pool at the zombie, with its sound.
    void PlayDeathSplashEffect();
    void SetIdleAnimation();
    void SetRunAnimation(float animationSpeedOffset);
    void SetRandomDeathAnimation();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAnimation(const engine::AssetRef<BakedAnimationInfo>& clip, float speedOffset);
    void RunAtCar();
    engine::Routine SinkFrom(engine::Vector3 from);
    engine::Task<void> ShowSplash();

    IDeathSplashVfxPool* deathSplashVfxPool_ = nullptr;
    ISounds* sounds_ = nullptr;
    ZombieState defaultZombieState_ = ZombieState::Standing;
    float defaultPositionY_ = 0.0f;
    float speed_ = 0.0f;
    engine::RoutineHandle sinking_;
};

}  // namespace game
