/*
 * Ends a hermit's step with a vanishing act and a run to a second place. SetCompletedState marks
 * the step done, moves him to the second effect and sends him running; his arrival event leads to
 * OnArrivedAtTeleportPosition, which halts and turns him. LoadIdleSequenceState skips all this and
 * stands him at the goal at once.
 */
#include "hub/npcs/NpcHermitTeleportSequenceElement.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "hub/npcs/Npc.h"

namespace game {

void NPCHermitTeleportWithVFXOnCompleteSequenceElement::Describe(
    engine::Schema<NPCHermitTeleportWithVFXOnCompleteSequenceElement>& s) {
    using C = NPCHermitTeleportWithVFXOnCompleteSequenceElement;
    s.Base<NpcHermitSequenceElement>();
    s.Field("disappearStartVFX", &C::disappearStartVFX);
    s.Field("disappearEndVFX", &C::disappearEndVFX);
    s.Field("teleportPosition", &C::teleportPosition);
}

void NPCHermitTeleportWithVFXOnCompleteSequenceElement::LoadIdleSequenceState() {
    if (!IsInProgress()) {
        return;
    }
    if (const engine::Transform* target = teleportPosition.Get()) {
        StandAt(*target);
        return;
    }
    engine::log::Error("NPCHermitTeleportWithVFXOnCompleteSequenceElement " + gameObject()->Name() +
                       " has no teleport position; he stands at his point");
    NpcHermitSequenceElement::LoadIdleSequenceState();
}

void NPCHermitTeleportWithVFXOnCompleteSequenceElement::SetCompletedState() {
    // Completion waits for the walk to this step's own point; until then a call changes nothing.
    if (!TargetReached()) {
        return;
    }
    SetState(NpcSequenceState::Completed);
    MarkDone();
    Npc* npc = GetNpc();
    const engine::Transform* target = teleportPosition.Get();
    if (engine::GameObject* start = disappearStartVFX.Get()) {
        start->SetActive(true);
    }
    engine::GameObject* end = disappearEndVFX.Get();
    // He takes the effect's place and facing before it is switched on, so it plays where he
    // appears. Without this effect he runs on from where he stands.
    if (end != nullptr) {
        npc->transform()->SetEulerAngles(end->transform()->EulerAngles());
        npc->transform()->SetPosition(end->transform()->Position());
        end->SetActive(true);
    }
    if (target == nullptr) {
        return;
    }
    // Listening starts before the run is requested, so its arrival cannot be missed.
    arrival_ = engine::ScopedSubscription(npc->OnDestinationReached(),
                                          [this] { OnArrivedAtTeleportPosition(); });
    npc->RunToSafety(target->Position(), true);
}

void NPCHermitTeleportWithVFXOnCompleteSequenceElement::OnArrivedAtTeleportPosition() {
    // One arrival is enough: later runs of the same NPC must not halt and turn him here again.
    arrival_ = {};
    Npc* npc = GetNpc();
    const engine::Transform* target = teleportPosition.Get();
    if (npc == nullptr || target == nullptr) {
        return;
    }
    npc->canMove = false;
    npc->isStopped = true;
    npc->enableRotation = false;
    engine::Transform& body = *npc->transform();
    // An older tween on the same transform would compete with this turn, so it is ended first.
    engine::TweenManager::Current().KillTarget(&body);
    engine::DoRotate(body, target->EulerAngles(), kTurnSeconds)
        .SetDelay(kArrivalTurnDelay)
        .OnComplete([walker = engine::Ref<Npc>(npc)] {
            // The callback holds a reference to the NPC and not to this step, so it needs no
            // living step and does nothing if the NPC is gone.
            if (Npc* halted = walker.Get()) {
                halted->enableRotation = true;
                halted->canMove = true;
            }
        });
}

}  // namespace game
