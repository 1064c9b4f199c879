#pragma once

#include <string>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/INpcSequenceElement.h"
#include "hub/npcs/NpcSequenceState.h"

namespace engine {
class Transform;
}

namespace game {

class IEnemyFacade;
class IObjectiveSystem;
class Npc;
class NpcSequence;
class NpcSequenceSpeechBubble;

// One step of a rescued NPC's script: once `objectiveToStart` is completed (and the step
// before is done) the NPC walks to the stand point and idles there; once `objectiveToEnd` is
// completed too it plays its completion clip and the next step takes over. The last step
// never completes. It keeps nothing saved: a load stands the NPC at the point of the last
// started step, without replaying a clip.
class NpcSequenceElement : public engine::Component,
                           public INpcSequenceElement,
                           public engine::IInjectable {
public:
    static constexpr float ENEMY_IN_RANGE_CHECK_INTERVAL = 2.0F;
    static constexpr float kTurnDelay = 0.2F;
    static constexpr float kTurnSeconds = 0.3F;

    engine::ClipTransition idleClipTransition;  // set in the scene
    engine::ClipTransition moveClipTransition;
    engine::ClipTransition completedClipTransition;  // optional
    engine::Ref<engine::Transform> standTransform;
    std::string objectiveToStart;
    std::string objectiveToEnd;
    engine::Ref<NpcSequenceSpeechBubble> speechBubble;  // optional
    bool teleportToIdlePosition = false;

    static void Describe(engine::Schema<NpcSequenceElement>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade);

    void Setup(Npc* npc, NpcSequence& sequence, IObjectiveSystem& objectiveSystem);
    // Once per frame, by the sequence.
    virtual void Process();
    void Reset() { currentState_ = NpcSequenceState::NotActive; }

    bool TargetReached() const override;
    engine::Event<>& OnTargetReached() override { return targetReached_; }

    Npc* GetNpc() const { return npc_.Get(); }
    NpcSequenceState CurrentState() const { return currentState_; }
    bool IsInProgress() const;
    bool IsCompleted() const;
    bool CompletionAnimationShowed() const { return completionAnimationShowed_; }

protected:
    void OnEnable() override;

    virtual void LoadInitialState();
    virtual void LoadIdleSequenceState();
    virtual void SetIdleState();
    virtual void SetCompletedState();

    void SetState(NpcSequenceState state) { currentState_ = state; }
    // Snaps the NPC to `point` and plays the idle clip once.
    void StandAt(const engine::Transform& point);
    // After a short pause the NPC turns to face the stand point's direction.
    void TurnToStandPoint(bool raiseTargetReached);
    // The idle of the standing kinds: snapped to the point when teleporting, else the first
    // element idles once and the others keep their NPC's locomotion; then the turn.
    void SetStandingIdleState(bool raiseTargetReached);
    void MarkDone();
    bool IsFirstElement() const;
    bool CompletionProcessing() const { return isCompletionAnimationProcessing_; }

private:
    void CheckDanger();
    bool EnemyInRange() const;
    void StartWalking();

    IEnemyFacade* enemyFacade_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    NpcSequence* npcSequence_ = nullptr;
    engine::Ref<Npc> npc_;
    float dangerStateTimer_ = 0.0F;
    bool scared_ = false;
    bool completionAnimationShowed_ = false;
    bool isCompletionAnimationProcessing_ = false;
    bool isStateStarted_ = false;
    NpcSequenceState currentState_ = NpcSequenceState::NotActive;
    engine::Event<> targetReached_;
};

}  // namespace game
