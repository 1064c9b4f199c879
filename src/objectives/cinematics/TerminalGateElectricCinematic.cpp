/*
 * Cuts a tap repair short and turns it into an enemy attack. A pooled zombie is taken and parked
 * inactive once the object is enabled with its services; Update then waits for the tap progress to
 * reach its target and runs StartGateEvent in a single call. After that the invasion clip sets the
 * pace: Update polls its normalized time to wake the zombie, and its end event brings the dialogs
 * back. The zombie stays registered as unclearable from its preparation until it dies or this
 * component is destroyed.
 */
#include "objectives/cinematics/TerminalGateElectricCinematic.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/IParticleEffect.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/ITapAnimationSequence.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/input/IInputService.h"
#include "ui/input/JoystickDialog.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void TerminalGateElectricCinematic::Describe(engine::Schema<TerminalGateElectricCinematic>& s) {
    using C = TerminalGateElectricCinematic;
    s.Field("targetProgress", &C::targetProgress);
    s.Field("tapAnimationSequence", &C::tapAnimationSequence);
    s.Field("followTarget", &C::followTarget);
    s.Field("config", &C::config);
    s.Field("animationPlayer", &C::animationPlayer);
    s.Field("clipTransition", &C::clipTransition);
    s.Field("enemyActivationTime", &C::enemyActivationTime);
    s.Field("enemySpawnPosition", &C::enemySpawnPosition);
    s.Field("bodyToDisable", &C::bodyToDisable);
    s.Field("knockdownAnimation", &C::knockdownAnimation);
    s.Field("zombieEffect", &C::zombieEffect);
    s.Field("introSound", &C::introSound);
}

void TerminalGateElectricCinematic::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TerminalGateElectricCinematic::Construct);
}

void TerminalGateElectricCinematic::Construct(ITapAnimationService& tapAnimations,
                                              ICinematicsService& cinematics, IEnemyFacade& enemies,
                                              UIManagerProvider& ui, IInputService& input,
                                              ISounds& sounds) {
    tapAnimations_ = &tapAnimations;
    cinematics_ = &cinematics;
    enemies_ = &enemies;
    ui_ = &ui;
    input_ = &input;
    sounds_ = &sounds;
    // An OnEnable that came before injection saw no enemies_ and did nothing, so it is repeated
    // now.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void TerminalGateElectricCinematic::OnEnable() {
    // Made once, as the gate first runs: a routine needs an active object.
    if (enemies_ != nullptr && !preparing_) {
        // Set before the routine starts and not cleared again, so disabling and re-enabling the
        // gate takes no second zombie from the pool.
        preparing_ = true;
        StartRoutine(PrepareZombie());
    }
}

void TerminalGateElectricCinematic::OnDestroy() {
    // enemy_ is empty while preparation is unfinished or after it failed, and then there is
    // nothing to unregister.
    if (ActorEnemy* zombie = enemy_.Get(); zombie != nullptr && enemies_ != nullptr) {
        enemies_->Spawning().UnregisterUnclearableEnemy(*zombie);
    }
}

engine::Routine TerminalGateElectricCinematic::PrepareZombie() {
    const engine::Task<ActorEnemy*> taken = enemies_->Pool().TakeEnemy(
        EnemyType::Electric, enemies_->GlobalLevel(), engine::Vector3::zero, {});
    co_yield taken;
    // A task that ended without completing has no result to read, so it is treated like a pool
    // that returned no zombie.
    ActorEnemy* zombie = taken.IsCompleted() ? taken.Result() : nullptr;
    if (zombie == nullptr) {
        engine::log::Error("[TerminalGateElectricCinematic] no electric zombie for " +
                           gameObject()->Name());
        co_return;
    }
    if (IActorHealth* health = zombie->Health()) {
        // Doubles whatever maximum the zombie came with: 150 becomes 300.
        health->SetMaxHealth(health->MaxHealth() * 2);
        death_ = engine::ScopedSubscription(
            health->OnDeath(), [this](ActorView*, const DamageArgs&) { OnZombieDied(); });
    }
    if (engine::Transform* at = enemySpawnPosition.Get()) {
        zombie->transform()->SetPositionAndRotation(at->Position(), at->Rotation());
        zombie->transform()->SetParent(at, true);
    }
    // Inactive also means "not yet let loose": Update wakes the zombie only while it finds it in
    // this state.
    zombie->gameObject()->SetActive(false);
    // The spawning service's clear-up leaves it where the gate put it.
    enemies_->Spawning().RegisterUnclearableEnemy(*zombie);
    // Until this point Enemy() returns null and Update has nothing to wake. If the clip passes the
    // activation time first, Update tries again on later frames while the clip plays.
    enemy_ = zombie;
}

void TerminalGateElectricCinematic::Update() {
    ITapAnimationSequence* sequence = tapAnimationSequence.Get();
    // The progress belongs to the shared tap service, not to this sequence, so the IsActive test
    // keeps progress made on another sequence from setting off this gate.
    if (!isCompleted_ && sequence != nullptr && sequence->IsActive() &&
        tapAnimations_->CurrentProgress() >= targetProgress) {
        StartGateEvent();
    }
    // The state is a raw pointer into the animation player, so it has to be dropped before the
    // test below would dereference it.
    if (invasionState_ != nullptr && animationPlayer.Get() == nullptr) {
        invasionState_ = nullptr;  // went with its player
    }
    // A different play count means the state has been played again for something else, and its
    // time no longer describes the invasion. With enemyActivationTime at 0.5, a four second clip
    // lets the zombie out from the second second on.
    if (invasionState_ == nullptr || invasionState_->PlayCount() != invasionPlay_ ||
        !invasionState_->IsPlaying() || invasionState_->NormalizedTime() < enemyActivationTime) {
        return;
    }
    ActorEnemy* zombie = enemy_.Get();
    if (zombie != nullptr && !zombie->gameObject()->ActiveSelf()) {
        LetZombieLoose(*zombie);
    }
}

void TerminalGateElectricCinematic::LetZombieLoose(ActorEnemy& zombie) {
    // Combat is notified of the player while the zombie is still inactive. The activation that
    // follows is what stops Update from calling this again next frame.
    if (zombie.Combat() != nullptr) {
        zombie.Combat()->Notify(PlayerBehaviour::Instance());
    }
    zombie.gameObject()->SetActive(true);
}

void TerminalGateElectricCinematic::CancelTapAnimationSequence() {
    if (ITapAnimationSequence* sequence = tapAnimationSequence.Get()) {
        sequence->CancelSequence();
    }
}

// Closes and reopens the same set of dialogs. StartGateEvent calls it with false and
// OnInvasionEnded with true, so anything added to one branch needs its counterpart in the other.
void TerminalGateElectricCinematic::SetGameplayDialogsOpen(bool open) {
    IUIManager* ui = ui_->UIManager;
    if (ui == nullptr) {
        return;
    }
    ui->SetUiInteractable(open);
    if (auto* joystick = ui->GetDialog<JoystickDialog>()) {
        if (open) {
            joystick->Show();
        } else {
            joystick->Hide();
        }
    }
    if (open) {
        ui->OpenDialog<WorldSpaceDialog>();
    } else {
        ui->CloseDialog<WorldSpaceDialog>();
    }
}

void TerminalGateElectricCinematic::StartGateEvent() {
    // Input is off from here to the Toggle(true) near the end of this function. An early return in
    // between would leave the player without controls.
    input_->Toggle(false);
    IUIManager* ui = ui_->UIManager;
    // The sequence is known here only by its interface, so the cast is what gives access to its
    // position. If it is no component, the text appears at this object instead.
    auto* gate = dynamic_cast<engine::Component*>(tapAnimationSequence.Get());
    if (auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr) {
        const engine::Vector3 at =
            gate != nullptr ? gate->transform()->Position() : transform()->Position();
        info->ShowLocalized(at, kInterruptedKey, kInterruptedLifetime);
    }
    // The cancelled sequence closes its tap dialog and gives the player back.
    CancelTapAnimationSequence();
    SetGameplayDialogsOpen(false);
    if (engine::AnimationPlayer* player = animationPlayer.Get()) {
        invasionState_ = player->Play(clipTransition);
        if (invasionState_ != nullptr) {
            // Remembered straight after Play, so Update can tell this run of the clip from a later
            // one of the same state.
            invasionPlay_ = invasionState_->PlayCount();
            // The event holds a Ref and not a bare this, because the animation player may still
            // finish the clip after this component has gone.
            invasionState_->SetEndEvent([self = engine::Ref<TerminalGateElectricCinematic>(this)] {
                if (TerminalGateElectricCinematic* gateEvent = self.Get()) {
                    gateEvent->OnInvasionEnded();
                }
            });
        }
    }
    if (invasionState_ == nullptr) {
        // No clip to end the invasion: the dialogs and joystick come back at once.
        engine::log::Error("[TerminalGateElectricCinematic] " + gameObject()->Name() +
                           " has no invasion clip to play");
        OnInvasionEnded();
    }
    sounds_->PlayAt(introSound, transform()->Position());
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        if (auto* animation = player->GetPlugin<PlayerAnimation>()) {
            animation->PlaySingleAnimation(
                knockdownAnimation,
                [held = engine::Ref<PlayerBehaviour>(player)] {
                    if (PlayerBehaviour* knockedDown = held.Get()) {
                        knockedDown->Movement().PlayIdleAnimation();
                    }
                },
                true, 0.0f);
        }
    }
    // The pan needs both a target and a config. Without either, the rest of the event still runs.
    if (engine::Transform* target = followTarget.Get(); target != nullptr && config.Get()) {
        cinematics_->PlayCameraPan(ICameraBehaviour::Instance(), *target, *config.Get());
    }
    input_->Toggle(true);
    // From now on Update no longer starts the event, even if the sequence becomes active again
    // with enough progress.
    isCompleted_ = true;
}

void TerminalGateElectricCinematic::OnInvasionEnded() {
    // Cleared first, so Update stops reading the clip's time. This is reached from the clip's end
    // event, or directly from StartGateEvent when there is no clip.
    invasionState_ = nullptr;
    if (engine::GameObject* body = bodyToDisable.Get()) {
        body->SetActive(false);
    }
    if (IParticleEffect* effect = zombieEffect.Get()) {
        effect->PlayUntilDisabled();
    }
    SetGameplayDialogsOpen(true);
}

void TerminalGateElectricCinematic::OnZombieDied() {
    // The zombie came from a pool, so the subscription is dropped to keep a later death of the
    // same object from reaching this gate.
    death_.Reset();
    if (ActorEnemy* zombie = enemy_.Get()) {
        enemies_->Spawning().UnregisterUnclearableEnemy(*zombie);
    }
}

}  // namespace game
