/*
 * Holds what a scene sets up for a tap animation together with the state of the run in progress.
 * Describe exposes the public fields to the schema, Construct fills the service pointers, and
 * StartAction refreshes the player references for each run. The routines are private, so outside
 * code steers a run through StartAction, CancelSequence and AutoComplete and learns of its end
 * from the event.
 */
#pragma once

#include <vector>

#include "config/MediumImpactHaptic.h"
#include "config/records/TapAnimationConfig.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "foundation/contracts/audiofx/ITapAnimationSequence.h"
#include "foundation/utils/AnimancerClipTuple.h"

namespace engine {
class AnimationPlayer;
class AnimationState;
class CharacterController;
class GameObject;
class IHaptics;
class Transform;
}  // namespace engine

namespace game {

class IConfigsService;
class IEnemyTrigger;
class IInputService;
class ISceneService;
class ITapAnimationService;
class IUIManager;
class TapAnimationDialog;

// Stages one tap animation: walks the player onto the target, plays the start clip, opens the
// tap dialog and drives the player's and the target's clips from the tap progress; completion
// plays the end clips, cancellation (asked for, an alive enemy in the trigger, a scene change)
// restores everything.
class TapAnimationSequence : public engine::Component,
                             public engine::IInjectable,
                             public ITapAnimationSequence {
public:
    static constexpr float kWalkInReach = 0.025f;  // on x and z
    static constexpr const char* kNoHapticsTable =
        "[TapAnimationSequence] No haptics table in the database: taps are not felt";

    TapAnimationWidgetType tapAnimationWidgetType = TapAnimationWidgetType::Lock;
    bool isPlayerParentedToTarget = false;
    engine::Ref<engine::Transform> playerParent;
    // True keeps the tapped progress: it does not decay, and a cancel stores it for the next
    // start. False lets it sink between taps and begins each run at 0.
    bool isProgressStatic = false;
    float idleSwitchThreshold = 1.0f;
    // Progress lost per second of decay: at 0.2, half a second takes 0.1 off the target.
    float decreaseTimeMultiplier = 0.0f;
    // Share of the gap between shown and target progress that one service tick closes, clamped to
    // 0..1; at 0 the shown progress would not move.
    float interpolationValue = 0.5f;
    // Progress added by a tap, looked up at the progress shown at that moment. The default is
    // flat, so a tap adds 0.1 anywhere.
    engine::AnimationCurve tapValueCurve = engine::AnimationCurve::Linear(0, 0.1f, 1, 0.1f);
    std::vector<engine::Ref<engine::GameObject>> objectsToDisableDuringTapAnimation;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisableOnTapComplete;
    engine::Ref<engine::Transform> targetTransform;
    float lerpSpeed = 5.0f;
    engine::ClipTransition playerStart;
    engine::ClipTransition playerIdle;
    engine::ClipTransition playerLoop;
    engine::ClipTransition playerEnd;
    std::vector<AnimancerClipTuple> targetLoopTuples;
    std::vector<AnimancerClipTuple> targetEndTuples;
    engine::Ref<IEnemyTrigger> cancellationTrigger;

    static void Describe(engine::Schema<TapAnimationSequence>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITapAnimationService& tapAnimationService, IUIManager& uiManager,
                   ISceneService& sceneService, IInputService& input, engine::IHaptics& haptics,
                   IConfigsService& configs);

    void StartAction() override;
    void AutoComplete() override;
    void CancelSequence() override;
    bool IsActive() const override { return isActive_; }
    // Raised after the player's end clip, or straight from AutoComplete; a cancelled run does not
    // raise it.
    engine::Event<>& OnEndAnimationsCompleted() override { return onEndAnimationsCompleted_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool ShouldCancel() const;
    bool FindPlayer();
    engine::Routine Sequence();
    engine::Routine WalkIn();
    engine::Routine PlayPlayerClip(const engine::ClipTransition& clip, bool cancellable);
    engine::Routine Loop();
    engine::Routine EndAnimations();
    void StartService();
    void CompleteTapAnimation();
    void ReleasePlayer();
    void SetGameplayDialogsOpen(bool open);
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
    void PlayTargetClips(const std::vector<AnimancerClipTuple>& tuples, float speed, bool record);
    void Unsubscribe();

    ITapAnimationService* tapAnimationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    IInputService* input_ = nullptr;
    MediumImpactHaptic tapHaptic_{kNoHapticsTable};
    engine::Ref<engine::Transform> player_;
    engine::Ref<engine::CharacterController> playerController_;
    engine::Ref<engine::AnimationPlayer> playerAnimationPlayer_;
    // Never deleted here. Loop sets it anew at the start of its run, and null means there is no
    // loop clip to pose.
    engine::AnimationState* playerLoopState_ = nullptr;
    std::vector<engine::AnimationState*> targetLoopStates_;
    engine::RoutineHandle sequenceHandle_;
    engine::RoutineHandle animEndHandle_;
    // Written by CancelSequence and read back only in static mode.
    float storedProgress_ = 0.0f;
    float idleSwitchTimer_ = 0.0f;
    // True from an accepted StartAction until completion or cancel, so it is already false while
    // the end clips play.
    bool isActive_ = false;
    engine::Event<> onEndAnimationsCompleted_;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription completed_;
};

}  // namespace game
