#pragma once

#include <string>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace engine {
class AnimationPlayer;
class AnimationState;
class Transform;
}  // namespace engine

namespace game {

class ActorEnemy;
class ICinematicsService;
class IEnemyFacade;
class IInputService;
class IParticleEffect;
class ISounds;
class ITapAnimationSequence;
class ITapAnimationService;
class UIManagerProvider;

// The gate's repair is cut short: once the tap progress reaches its target during the gate's
// sequence, "INTERRUPTED" shows, the player is knocked down, the camera pans and an electric
// zombie of twice its health is let loose part-way through the invasion clip. Once per load.
class TerminalGateElectricCinematic : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kInterruptedKey = "INTERRUPTED";
    static constexpr float kInterruptedLifetime = 1.0f;

    float targetProgress = 1.0f;
    engine::Ref<ITapAnimationSequence> tapAnimationSequence;
    engine::Ref<engine::Transform> followTarget;
    engine::AssetRef<CameraFollowTargetConfig> config;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition clipTransition;
    float enemyActivationTime = 0.5f;  // normalized time of the invasion clip
    engine::Ref<engine::Transform> enemySpawnPosition;
    engine::Ref<engine::GameObject> bodyToDisable;
    engine::ClipTransition knockdownAnimation;
    engine::Ref<IParticleEffect> zombieEffect;
    std::string introSound;  // a sound event key; empty plays nothing

    static void Describe(engine::Schema<TerminalGateElectricCinematic>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITapAnimationService& tapAnimations, ICinematicsService& cinematics,
                   IEnemyFacade& enemies, UIManagerProvider& ui, IInputService& input,
                   ISounds& sounds);

    bool IsCompleted() const { return isCompleted_; }
    ActorEnemy* Enemy() const { return enemy_.Get(); }
    void CancelTapAnimationSequence();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine PrepareZombie();
    void StartGateEvent();
    void OnInvasionEnded();
    void LetZombieLoose(ActorEnemy& zombie);
    void OnZombieDied();
    void SetGameplayDialogsOpen(bool open);

    ITapAnimationService* tapAnimations_ = nullptr;
    ICinematicsService* cinematics_ = nullptr;
    IEnemyFacade* enemies_ = nullptr;
    UIManagerProvider* ui_ = nullptr;
    IInputService* input_ = nullptr;
    ISounds* sounds_ = nullptr;
    bool isCompleted_ = false;
    bool preparing_ = false;
    engine::Ref<ActorEnemy> enemy_;
    engine::AnimationState* invasionState_ = nullptr;  // owned by the animation player
    unsigned invasionPlay_ = 0;
    engine::ScopedSubscription death_;
};

}  // namespace game
