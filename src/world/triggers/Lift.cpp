#include "world/triggers/Lift.h"

#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {
namespace {

void SetRiderCollider(engine::Transform& rider, bool enabled) {
    if (auto* collider = rider.gameObject()->GetComponent<engine::Collider>()) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

void Lift::Describe(engine::Schema<Lift>& s) {
    s.Implements<ILift>();
    s.Field("animancer", &Lift::animancer);
    s.Field("upClip", &Lift::upClip);
    s.Field("downClip", &Lift::downClip);
    s.Field("cabin", &Lift::cabin);
}

void Lift::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &Lift::Construct);
}

void Lift::Construct(IPlayerGameplayFacade& playerGameplay) {
    playerGameplay_ = &playerGameplay;
}

void Lift::MoveWithPlayerInside() {
    if (moving_) {
        return;
    }
    const IDamageable* player = playerGameplay_ != nullptr ? playerGameplay_->GetPlayer() : nullptr;
    engine::Transform* rider = player != nullptr ? player->GetTransform() : nullptr;
    engine::Transform* carrier = cabin.Get();
    if (rider == nullptr || carrier == nullptr) {
        engine::log::Error("[Lift] " + gameObject()->Name() +
                           (rider == nullptr ? " has no player to carry" : " has no cabin") +
                           "; it does not move");
        return;
    }
    moving_ = true;
    rider_ = rider;
    riderParent_ = rider->Parent();
    rider->SetParent(carrier, true);
    SetRiderCollider(*rider, false);

    const engine::ClipTransition& clip = isOnFirstFloor_ ? upClip : downClip;
    engine::AnimationPlayer* clips = animancer.Get();
    engine::AnimationState* state =
        clips != nullptr && clip.clip.Get() != nullptr ? clips->Play(clip) : nullptr;
    isOnFirstFloor_ = !isOnFirstFloor_;
    onMovementStarted_.Raise();
    if (state == nullptr) {
        // Without a clip there is nothing to wait for: the ride is over at once.
        engine::log::Error("[Lift] " + gameObject()->Name() + " has no clip for this ride");
        EndRide();
        return;
    }
    state->SetEndEvent([self = engine::Ref<Lift>(this)] {
        if (Lift* lift = self.Get()) {
            lift->EndRide();
        }
    });
}

void Lift::EndRide() {
    if (!moving_) {
        return;
    }
    moving_ = false;
    if (engine::Transform* rider = rider_.Get()) {
        rider->SetParent(riderParent_.Get(), true);
        SetRiderCollider(*rider, true);
    }
    rider_.Reset();
    riderParent_.Reset();
    onMovementCompleted_.Raise();
}

}  // namespace game
