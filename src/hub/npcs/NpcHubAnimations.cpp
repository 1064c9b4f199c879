/*
 * Walks an NPC to a place after a delay and reports when it gets there. MoveToDestination stores
 * the request, Update counts down, StartMoving hands the run to the NPC, and the NPC's arrival
 * event leads to OnTargetReached. Start takes the short way when the target objective is already
 * done: it places the NPC directly. Subclasses hook in through the objective id, OnStartMoving and
 * OnObjectiveCompleted.
 */
#include "hub/npcs/NpcHubAnimations.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "hub/npcs/Npc.h"

namespace game {

namespace {
// Below this distance the direction to the goal is too short to normalise into a usable facing.
constexpr float kSamePlace = 0.00001F;
}

void NpcHubAnimations::Describe(engine::Schema<NpcHubAnimations>& s) {
    s.Base<NpcAnimations>();
    s.Field("destinationTransform", &NpcHubAnimations::destinationTransform);
}

void NpcHubAnimations::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NpcHubAnimations::Construct);
}

void NpcHubAnimations::Init(Npc& npc) {
    NpcAnimations::Init(npc);
    npcArrival_ = engine::ScopedSubscription(npc.OnDestinationReached(), [this] {
        // The NPC reports the end of every run, also those begun elsewhere, so only a walk started
        // here counts. The flag is cleared first, so a listener may start the next walk from
        // within the event.
        if (walking_) {
            walking_ = false;
            OnTargetReached();
        }
    });
}

engine::Transform& NpcHubAnimations::Body() {
    Npc* npc = OwnerNpc();
    return npc != nullptr ? *npc->transform() : *transform();
}

// The scene is ready by the first frame: the NPC is known and the saved objectives are read.
void NpcHubAnimations::Start() {
    // An owner set by an earlier Init is kept; otherwise the nearest Npc up the hierarchy is
    // taken.
    if (OwnerNpc() == nullptr) {
        if (Npc* npc = gameObject()->GetComponentInParent<Npc>(true)) {
            Init(*npc);
        }
    }
    const std::string objective = GetTargetObjectiveGuid();
    if (objective.empty() || objectives_ == nullptr ||
        !objectives_->IsObjectiveCompleted(objective)) {
        return;
    }
    if (const engine::Transform* place = destinationTransform.Get()) {
        Body().SetPosition(place->Position());
        Body().SetRotation(place->Rotation());
    } else {
        engine::log::Error("NpcHubAnimations: '" + gameObject()->Name() +
                           "' has no destinationTransform to stand at");
    }
    // Runs even when the place is missing, so a subclass still gets its finished look.
    OnObjectiveCompleted();
}

void NpcHubAnimations::MoveToDestination() {
    engine::Transform* place = destinationTransform.Get();
    if (place == nullptr) {
        ++moveRequests_;
        engine::log::Error("NpcHubAnimations: '" + gameObject()->Name() +
                           "' has no destinationTransform to walk to");
        return;
    }
    MoveToDestination(*place, kMoveDelaySeconds, true);
}

void NpcHubAnimations::MoveToDestination(engine::Transform& destination, float delay,
                                         bool forceRotation) {
    // A new request overwrites one still waiting, so only the latest is walked, though each is
    // counted.
    ++moveRequests_;
    destination_ = &destination;
    forceRotation_ = forceRotation;
    moveIn_ = delay;
    if (delay <= 0.0F) {
        StartMoving();
    }
}

void NpcHubAnimations::Update() {
    if (!moveIn_) {
        return;
    }
    *moveIn_ -= engine::Time::UnscaledDeltaTime();
    // Unscaled time keeps the countdown going while the game's time scale is zero. A delay of 1 s
    // with frames of 0.25 s starts the walk on the fourth Update.
    if (*moveIn_ <= 0.0F) {
        StartMoving();
    }
}

void NpcHubAnimations::StartMoving() {
    // Emptying the countdown first makes each request start once. If the goal was destroyed during
    // the wait, the request is dropped.
    moveIn_.reset();
    engine::Transform* destination = destination_.Get();
    Npc* npc = OwnerNpc();
    if (destination == nullptr || npc == nullptr) {
        return;
    }
    if (forceRotation_) {
        const engine::Vector3 toward = destination->Position() - npc->transform()->Position();
        if (toward.Magnitude() >= kSamePlace) {
            npc->transform()->SetForward(toward.Normalized());
        }
    }
    // Set before the run is requested, so that its arrival is recognised as this figure's own.
    walking_ = true;
    npc->RunToSafety(destination->Position(), false);
    OnStartMoving();
}

void NpcHubAnimations::TurnTo(const engine::Transform& target) {
    engine::Transform& body = Body();
    engine::TweenManager::Current().KillTarget(&body);
    engine::DoRotate(body, target.EulerAngles(), kTurnSeconds);
}

void NpcHubAnimations::OnTargetReached() {
    ResetParameter();
    if (const engine::Transform* destination = destination_.Get()) {
        TurnTo(*destination);
    }
    // TurnTo only starts the 0.3 s turn, so listeners are told while the body may still be
    // turning.
    reachedDestination_.Raise();
}

}  // namespace game
