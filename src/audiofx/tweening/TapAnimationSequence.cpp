/*
 * Runs a tap animation as a coroutine: StartAction launches Sequence, which walks the player in,
 * plays the start clip, starts the progress service, opens the dialog and then loops, copying the
 * service's progress onto the clips until the service stops. A run has two exits. The service's
 * completion event leads to CompleteTapAnimation and the end clips, while CancelSequence undoes
 * the staging from wherever the run has got to. Both clear isActive_ before doing anything else,
 * and both return early when it is already clear, so a run ends once. Construct must come before
 * StartAction, since the services are used unchecked.
 */
#include "audiofx/tweening/TapAnimationSequence.h"

#include <algorithm>
#include <cmath>

#include "audiofx/tweening/TapAnimationDialog.h"
#include "config/IConfigsService.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IEnemyTrigger.h"
#include "foundation/scenes/ISceneService.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/input/IInputService.h"

namespace game {

void TapAnimationSequence::Describe(engine::Schema<TapAnimationSequence>& s) {
    s.Field("tapAnimationWidgetType", &TapAnimationSequence::tapAnimationWidgetType);
    s.Field("isPlayerParentedToTarget", &TapAnimationSequence::isPlayerParentedToTarget);
    s.Field("playerParent", &TapAnimationSequence::playerParent);
    s.Field("isProgressStatic", &TapAnimationSequence::isProgressStatic);
    s.Field("idleSwitchThreshold", &TapAnimationSequence::idleSwitchThreshold);
    s.Field("decreaseTimeMultiplier", &TapAnimationSequence::decreaseTimeMultiplier);
    s.Field("interpolationValue", &TapAnimationSequence::interpolationValue);
    s.Field("tapValueCurve", &TapAnimationSequence::tapValueCurve);
    s.Field("objectsToDisableDuringTapAnimation",
            &TapAnimationSequence::objectsToDisableDuringTapAnimation);
    s.Field("objectsToDisableOnTapComplete", &TapAnimationSequence::objectsToDisableOnTapComplete);
    s.Field("targetTransform", &TapAnimationSequence::targetTransform);
    s.Field("lerpSpeed", &TapAnimationSequence::lerpSpeed);
    s.Field("playerStart", &TapAnimationSequence::playerStart);
    s.Field("playerIdle", &TapAnimationSequence::playerIdle);
    s.Field("playerLoop", &TapAnimationSequence::playerLoop);
    s.Field("playerEnd", &TapAnimationSequence::playerEnd);
    s.Field("targetLoopTuples", &TapAnimationSequence::targetLoopTuples);
    s.Field("targetEndTuples", &TapAnimationSequence::targetEndTuples);
    s.Field("cancellationTrigger", &TapAnimationSequence::cancellationTrigger);
    s.Implements<ITapAnimationSequence>();
}

void TapAnimationSequence::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TapAnimationSequence::Construct);
}

void TapAnimationSequence::Construct(ITapAnimationService& tapAnimationService,
                                     IUIManager& uiManager, ISceneService& sceneService,
                                     IInputService& input, engine::IHaptics& haptics,
                                     IConfigsService& configs) {
    tapAnimationService_ = &tapAnimationService;
    tapHaptic_.Init(configs, haptics);
    uiManager_ = &uiManager;
    sceneService_ = &sceneService;
    input_ = &input;
    isActive_ = false;
    // Both callbacks capture this, so the subscriptions must go before the component does;
    // OnDestroy sees to that when no scene change has dropped them already.
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        Unsubscribe();
        CancelSequence();
    });
    // The event names no sequence, so idle ones hear it too; CompleteTapAnimation filters on
    // isActive_.
    completed_ = engine::ScopedSubscription(tapAnimationService.OnTapAnimationCompleted(),
                                            [this] { CompleteTapAnimation(); });
}

void TapAnimationSequence::Unsubscribe() {
    sceneChange_.Reset();
    completed_.Reset();
}

void TapAnimationSequence::OnDestroy() {
    Unsubscribe();
}

// The player comes into the scene after the sequence, so it is looked up at the start.
bool TapAnimationSequence::FindPlayer() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player == nullptr) {
        return false;
    }
    player_ = player->transform();
    playerController_ = player->movement.characterController.Get();
    playerAnimationPlayer_ = player->GetComponentInChildren<engine::AnimationPlayer>(true);
    return true;
}

// With no trigger assigned, enemies never cancel the sequence.
bool TapAnimationSequence::ShouldCancel() const {
    const IEnemyTrigger* trigger = cancellationTrigger.Get();
    return trigger != nullptr && trigger->IsAnyAliveEnemyInTrigger();
}

void TapAnimationSequence::StartAction() {
    if (isActive_) {
        engine::log::Error("Tap animation sequence is already started");
        return;
    }
    if (!FindPlayer()) {
        engine::log::Error("[TapAnimationSequence] " + gameObject()->Name() +
                           " has no player to animate");
        return;
    }
    // Set before the routine starts: Sequence tests the flag after its waits, and CancelSequence
    // does nothing without it.
    isActive_ = true;
    if (auto* combat = PlayerBehaviour::Instance()->GetPlugin<IPlayerCombatPlugin>()) {
        combat->SetCombatEnabled(false);
    }
    SetActive(objectsToDisableDuringTapAnimation, false);
    sequenceHandle_ = StartRoutine(Sequence());
}

engine::Routine TapAnimationSequence::Sequence() {
    if (ShouldCancel()) {
        CancelSequence();
        co_return;
    }
    SetGameplayDialogsOpen(false);
    co_await WalkIn();
    // WalkIn also returns normally after a cancel, so the flag tells the cases apart; going on
    // would parent and animate a player already released.
    if (!isActive_) {
        co_return;
    }
    if (isPlayerParentedToTarget && playerParent.Get() != nullptr && player_.Get() != nullptr) {
        player_->SetParent(playerParent.Get(), true);
    }
    co_await PlayPlayerClip(playerStart, true);
    if (!isActive_) {
        co_return;
    }
    // Loop runs while the service is enabled, so the service has to start first. If the dialog
    // then fails to open, the cancel stops it again and reopens the gameplay dialogs.
    StartService();
    auto* dialog = uiManager_->GetDialog<TapAnimationDialog>();
    if (dialog == nullptr || !dialog->Setup(tapAnimationWidgetType)) {
        if (dialog == nullptr) {
            engine::log::Error("[TapAnimationSequence] the scene has no TapAnimationDialog");
        }
        CancelSequence();
        co_return;
    }
    co_await Loop();
    SetGameplayDialogsOpen(true);
}

engine::Routine TapAnimationSequence::WalkIn() {
    engine::Transform* target = targetTransform.Get();
    if (target == nullptr) {
        engine::log::Error("Target transform is not assigned, using current transform instead");
        target = transform();
    }
    if (engine::CharacterController* controller = playerController_.Get()) {
        controller->SetEnabled(false);
    }
    while (engine::Transform* player = player_.Get()) {
        const engine::Vector3 at = player->Position();
        const engine::Vector3 goal = target->Position();
        // Height is left out of the test; the snap sets it along with the rotation. The snap is
        // needed because steps that cover a share of the remaining way get ever closer without
        // landing on the goal.
        if (std::fabs(at.x - goal.x) <= kWalkInReach && std::fabs(at.z - goal.z) <= kWalkInReach) {
            player->SetPositionAndRotation(goal, target->Rotation());
            co_return;
        }
        if (ShouldCancel()) {
            CancelSequence();
            co_return;
        }
        // With a frame of 0.02 s and lerpSpeed 5 the share is 0.1, so a distance of 1 becomes 0.9,
        // then 0.81. The clamp keeps a long frame, such as 0.5 s giving 2.5, from overshooting.
        const float share = std::clamp(engine::Time::DeltaTime() * lerpSpeed, 0.0f, 1.0f);
        player->SetPositionAndRotation(
            engine::Vector3::Lerp(at, goal, share),
            engine::Quaternion::Lerp(player->Rotation(), target->Rotation(), share));
        co_await engine::NextFrame();
    }
}

// Waits out the clip's maximum duration by adding up frame times, not by asking the animation;
// with nothing to play it returns at once. The end clip passes cancellable as false, so an enemy
// in the trigger cannot cut its wait short.
engine::Routine TapAnimationSequence::PlayPlayerClip(const engine::ClipTransition& clip,
                                                     bool cancellable) {
    engine::AnimationPlayer* animation = playerAnimationPlayer_.Get();
    if (animation == nullptr || clip.clip.Get() == nullptr) {
        co_return;
    }
    animation->Play(clip);
    for (float waited = 0.0f; waited < clip.MaximumDuration();
         waited += engine::Time::DeltaTime()) {
        if (cancellable && ShouldCancel()) {
            CancelSequence();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void TapAnimationSequence::StartService() {
    if (isProgressStatic) {
        // Overwrites the configured value itself, so it stays 0 for later runs.
        decreaseTimeMultiplier = 0.0f;
    }
    tapAnimationService_->SetDecreasingProgress(!isProgressStatic);
    // Static progress resumes: a cancel while tapping at 0.4 makes the next run start at 0.4.
    // Decaying progress starts from 0.
    tapAnimationService_->Start(tapValueCurve, decreaseTimeMultiplier, interpolationValue,
                                isProgressStatic ? storedProgress_ : 0.0f);
}

engine::Routine TapAnimationSequence::Loop() {
    engine::AnimationPlayer* animation = playerAnimationPlayer_.Get();
    // Created without being played, so the first pass can already put the progress on it and read
    // its time for the idle test.
    playerLoopState_ = animation != nullptr && playerLoop.clip.Get() != nullptr
                           ? animation->CreateState(playerLoop)
                           : nullptr;
    // These pointers were recorded by an earlier run; the passes below fill the list again.
    targetLoopStates_.clear();
    while (tapAnimationService_->IsEnabled()) {
        const float progress = tapAnimationService_->CurrentProgress();
        if (playerLoopState_ != nullptr) {
            playerLoopState_->SetNormalizedTime(progress);
        }
        for (engine::AnimationState* state : targetLoopStates_) {
            state->SetNormalizedTime(progress);
        }
        bool idle = false;
        // Static progress does not sink when the taps stop, so its value cannot show idleness; a
        // timer that Update zeroes on a tap decides instead.
        if (isProgressStatic) {
            idleSwitchTimer_ += engine::Time::UnscaledDeltaTime();
            idle = idleSwitchTimer_ >= idleSwitchThreshold;
        } else {
            // Decaying progress is idle once the loop clip is back at its beginning: time 0 plays
            // the idle clip, 0.1 the loop clip.
            idle = playerLoopState_ == nullptr || playerLoopState_->NormalizedTime() <= 0.0f;
        }
        if (animation = playerAnimationPlayer_.Get(); animation != nullptr) {
            if (idle && playerIdle.clip.Get() != nullptr) {
                animation->Play(playerIdle);
            } else if (!idle && playerLoop.clip.Get() != nullptr) {
                playerLoopState_ = animation->Play(playerLoop);
                if (playerLoopState_ != nullptr) {
                    playerLoopState_->SetSpeed(0.0f);  // the progress sets its time
                }
            }
        }
        if (!idle) {
            // Each target state is recorded once, however many passes play it.
            PlayTargetClips(targetLoopTuples, 0.0f, true);
        }
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
}

// Speed 0 freezes the clips so that the progress can pose them, 1 plays them forward and -1
// backward. Tuples without a player or clip are skipped. A recorded state gets its time from Loop,
// beginning with the next pass.
void TapAnimationSequence::PlayTargetClips(const std::vector<AnimancerClipTuple>& tuples,
                                           float speed, bool record) {
    for (const AnimancerClipTuple& tuple : tuples) {
        engine::AnimationPlayer* player = tuple.AnimationPlayer.Get();
        if (player == nullptr || tuple.ClipTransition.clip.Get() == nullptr) {
            continue;
        }
        engine::AnimationState* state = player->Play(tuple.ClipTransition);
        if (state == nullptr) {
            continue;
        }
        state->SetSpeed(speed);
        if (record && std::find(targetLoopStates_.begin(), targetLoopStates_.end(), state) ==
                          targetLoopStates_.end()) {
            targetLoopStates_.push_back(state);
        }
    }
}

void TapAnimationSequence::Update() {
    if (!isActive_) {
        return;
    }
    // No progress is added here; a tap restarts the idle timer and is felt, even during the
    // walk-in.
    if (input_ != nullptr && input_->IsTapReceived()) {
        if (isProgressStatic) {
            idleSwitchTimer_ = 0.0f;
        }
        tapHaptic_.Play();
    }
    if (ShouldCancel()) {
        CancelSequence();
    }
}

void TapAnimationSequence::CompleteTapAnimation() {
    if (!isActive_) {
        return;
    }
    // Cleared first, so an enemy or a cancel request can no longer undo the run while the end
    // clips play.
    isActive_ = false;
    animEndHandle_ = StartRoutine(EndAnimations());
    // Ends Loop by disabling the service, and resets the progress, which would otherwise raise
    // completion again on a tick that still finds it at 1.
    tapAnimationService_->Stop();
    SetGameplayDialogsOpen(true);
    SetActive(objectsToDisableOnTapComplete, false);
}

// The target's clips are started but not waited for; the player's end clip sets the length. The
// event comes last, so listeners find the player already unparented, with its controller and
// combat back on.
engine::Routine TapAnimationSequence::EndAnimations() {
    PlayTargetClips(targetEndTuples, 1.0f, false);
    co_await PlayPlayerClip(playerEnd, false);
    if (isPlayerParentedToTarget && player_.Get() != nullptr) {
        player_->SetParent(nullptr, true);
    }
    ReleasePlayer();
    onEndAnimationsCompleted_.Raise();
}

void TapAnimationSequence::ReleasePlayer() {
    if (engine::CharacterController* controller = playerController_.Get()) {
        controller->SetEnabled(true);
    }
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        player->movement.PlayIdleAnimation();
        if (auto* combat = player->GetPlugin<IPlayerCombatPlugin>()) {
            combat->SetCombatEnabled(true);
        }
    }
}

void TapAnimationSequence::CancelSequence() {
    if (!isActive_) {
        return;
    }
    isActive_ = false;
    // Read before Stop, which zeroes the progress.
    storedProgress_ = tapAnimationService_->CurrentProgress();
    StopRoutine(sequenceHandle_);
    sequenceHandle_ = {};
    // An end routine may still be running from the previous run, because isActive_ is false while
    // it plays and StartAction is accepted again.
    StopRoutine(animEndHandle_);
    uiManager_->CloseDialog<TapAnimationDialog>();
    tapAnimationService_->Stop();
    if (isPlayerParentedToTarget && player_.Get() != nullptr) {
        player_->SetParent(nullptr, true);
    }
    SetActive(objectsToDisableDuringTapAnimation, true);
    ReleasePlayer();
    SetGameplayDialogsOpen(true);
    // Decaying targets run their loop clips backward; static ones keep the pose they had, as the
    // progress is kept too.
    if (!isProgressStatic) {
        PlayTargetClips(targetLoopTuples, -1.0f, false);
    }
}

// Takes the target to its finished state without player, dialog or tapping, and is ignored during
// a run. The event is raised at once, not after the clips.
void TapAnimationSequence::AutoComplete() {
    if (isActive_) {
        return;
    }
    PlayTargetClips(targetEndTuples, 1.0f, false);
    SetActive(objectsToDisableDuringTapAnimation, false);
    onEndAnimationsCompleted_.Raise();
}

void TapAnimationSequence::SetGameplayDialogsOpen(bool open) {
    if (open) {
        uiManager_->OpenDialog<GameplayDialog>();
        uiManager_->OpenDialog<OverlayDialog>();
    } else {
        uiManager_->CloseDialog<GameplayDialog>();
        uiManager_->CloseDialog<OverlayDialog>();
    }
}

void TapAnimationSequence::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                     bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (engine::GameObject* live = object.Get()) {
            live->SetActive(active);
        }
    }
}

}  // namespace game
