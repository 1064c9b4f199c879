/*
 * Moves a cabin between two floors by playing a clip and flipping a floor flag as the ride starts.
 * A ride with the player comes from MoveWithPlayerInside, an empty one from the spawn and respawn
 * events, and both end up in PlayMovementAnimation. A ride counter ties each clip's end to its own
 * ride, so an overtaken clip cannot end a newer one.
 */
#include "world/triggers/Lift.h"

#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "world/triggers/CarriedPlayer.h"

namespace game {

void Lift::Describe(engine::Schema<Lift>& s) {
    s.Implements<ILift>();
    s.Field("firstFloorHeight", &Lift::firstFloorHeight);
    s.Field("secondFloorHeight", &Lift::secondFloorHeight);
    s.Field("liftCabin", &Lift::liftCabin);
    s.Field("animancer", &Lift::animancer);
    s.Field("movementUp", &Lift::movementUp);
    s.Field("movementDown", &Lift::movementDown);
}

void Lift::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &Lift::Construct);
}

void Lift::Construct(IPlayerGameplayFacade& playerGameplay) {
    playerGameplay_ = &playerGameplay;
}

void Lift::OnEnable() {
    // Construct only stores the facade and the subscriptions are made here, so injection has to
    // come before enabling.
    if (playerGameplay_ == nullptr) {
        return;
    }
    respawned_ = engine::ScopedSubscription(playerGameplay_->Combat().OnPlayerRespawn(), [this] {
        // A player revived mid-ride is let go as a ride's end does.
        engine::Transform* player = PlayerTransform();
        // The parent is compared with the cabin so that a player carried by something else is not
        // detached. The release comes before the cabin is moved, or the revived player would
        // travel with it.
        if (player != nullptr && player->Parent() != nullptr &&
            player->Parent() == liftCabin.Get()) {
            SetPlayerMovementState(false);
        }
        MoveToCurrentPosition();
    });
    spawned_ = engine::ScopedSubscription(playerGameplay_->Spawner().OnPlayerSpawned(),
                                          [this] { MoveToCurrentPosition(); });
}

void Lift::OnDisable() {
    respawned_.Reset();
    spawned_.Reset();
}

engine::Transform* Lift::PlayerTransform() const {
    IDamageable* player = playerGameplay_ != nullptr ? playerGameplay_->GetPlayer() : nullptr;
    return player != nullptr ? player->GetTransform() : nullptr;
}

void Lift::MoveWithPlayerInside() {
    if (PlayerTransform() == nullptr || liftCabin.Get() == nullptr) {
        engine::log::Error(
            "[Lift] " + gameObject()->Name() +
            (PlayerTransform() == nullptr ? " has no player to carry" : " has no cabin") +
            "; it does not move");
        return;
    }
    // The player is attached before the clip starts; with no clip the ride ends inside the next
    // call, and its release must come after this attachment.
    SetPlayerMovementState(true);
    PlayMovementAnimation(true);
}

void Lift::MoveToCurrentPosition() {
    const engine::Transform* player = PlayerTransform();
    if (player == nullptr || liftCabin.Get() == nullptr) {
        engine::log::Error("[Lift] " + gameObject()->Name() +
                           (player == nullptr ? " has no player" : " has no cabin") +
                           "; the cabin stays");
        return;
    }
    const float height = player->Position().y;
    // The cabin stays only when it is already at the player's end. With floors at 0 and 10, a
    // player at height 4 meets neither test, so the cabin leaves whichever floor it is on.
    if ((height <= firstFloorHeight && isOnFirstFloor_) ||
        (height >= secondFloorHeight && !isOnFirstFloor_)) {
        return;
    }
    PlayMovementAnimation(false);
}

void Lift::SetPlayerMovementState(bool isLiftMoving) {
    if (engine::Transform* player = PlayerTransform()) {
        SetPlayerCarried(*player, isLiftMoving ? liftCabin.Get() : nullptr);
    }
}

void Lift::PlayMovementAnimation(bool isPlayerInsideLift) {
    // Chosen from the floor being left, so it has to be read before the flag flips below.
    const engine::ClipTransition& clip = isOnFirstFloor_ ? movementUp : movementDown;
    engine::AnimationPlayer* clips = animancer.Get();
    engine::AnimationState* state =
        clips != nullptr && clip.clip.Get() != nullptr ? clips->Play(clip) : nullptr;
    // Flipped before the started event, so listeners that ask IsOnFirstFloor see the destination,
    // not the departure floor.
    isOnFirstFloor_ = !isOnFirstFloor_;
    const int ride = ++ride_;
    onMovementStarted_.Raise();
    const auto end = [this, isPlayerInsideLift] {
        SetPlayerMovementState(false);
        // An empty ride raises the started event but not the completed one.
        if (isPlayerInsideLift) {
            onMovementCompleted_.Raise();
        }
    };
    if (state == nullptr) {
        // Without a clip there is nothing to wait for: the ride is over at once.
        engine::log::Error("[Lift] " + gameObject()->Name() + " has no clip for this ride");
        end();
        return;
    }
    // The end may arrive after the lift is gone or after another ride began. If ride 1 is
    // overtaken by ride 2, the first clip's end finds ride_ at 2 and does nothing.
    state->SetEndEvent([self = engine::Ref<Lift>(this), ride, end] {
        if (Lift* lift = self.Get(); lift != nullptr && lift->ride_ == ride) {
            end();
        }
    });
}

}  // namespace game
