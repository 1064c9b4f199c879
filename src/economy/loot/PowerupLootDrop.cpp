/*
 * Runs a pooled power-up from setup to its return to the pool. SetupPowerup picks the kind, sprite
 * and waypoint; OnDrop waits, then StartHoming lets Update steer the drop to the player. On
 * arrival Update grants the bonus, restores physics and calls PickUp, and OnPickupDone puts the
 * object back in the factory. As the object is used again, state left from an earlier flight has
 * to be reset along the way.
 */
#include "economy/loot/PowerupLootDrop.h"

#include <algorithm>

#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/Helper.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void PowerupLootDrop::Describe(engine::Schema<PowerupLootDrop>& s) {
    s.Base<LootDrop>();
    s.Field("speedPowerupSprite", &PowerupLootDrop::speedPowerupSprite);
    s.Field("damagePowerupSprite", &PowerupLootDrop::damagePowerupSprite);
}

void PowerupLootDrop::InjectFrom(engine::IInstantiator& instantiator) {
    LootDrop::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PowerupLootDrop::ConstructPowerup);
}

void PowerupLootDrop::ConstructPowerup(IItemsFactory& itemsFactory, IPlayerCoreFacade& playerCore,
                                       IWaypointManagerProvider& waypointManagerProvider,
                                       ICoroutineRunner& coroutineRunner) {
    itemsFactory_ = &itemsFactory;
    playerCore_ = &playerCore;
    waypointManagerProvider_ = &waypointManagerProvider;
    coroutineRunner_ = &coroutineRunner;
}

// Once per object: a pooled power-up keeps its waypoint tag for all its uses.
void PowerupLootDrop::Awake() {
    waypointIdentifier_ = engine::Guid::NewGuid().ToString();
    collider_ = GetComponent<engine::Collider>();
}

void PowerupLootDrop::SetupPowerup(const engine::Vector3& position) {
    // One roll decides both flags, so exactly one of them is true after setup.
    isSpeedPowerup_ = Helper::RollChance(0.5F);
    isDamagePowerup_ = !isSpeedPowerup_;
    const SpriteAddress& sprite = isSpeedPowerup_ ? speedPowerupSprite : damagePowerupSprite;
    if (spriteRenderer) {
        spriteRenderer->SetSprite(sprite.empty() ? nullptr
                                                 : std::make_shared<const engine::Sprite>(
                                                       engine::Sprite{sprite, {}, 100.0F}));
    }
    if (IWaypointManager* manager = waypointManagerProvider_->WaypointManager()) {
        manager->AddWaypoint(waypointIdentifier_, transform(), WaypointType::Npc, nullptr, false);
        // Subscribed only when a waypoint was added. The scoped handle is a member, so the
        // captured this is not called after the drop is destroyed.
        waypointRemoval_ =
            engine::ScopedSubscription(OnPickup(), [this](LootDrop&) { RemoveWaypoint(); });
    }
    SetupCommon(position);
}

// Real time, as the run's end slows the game down.
void PowerupLootDrop::OnDrop() {
    coroutineRunner_->Delay(kHomingDelay, [self = engine::Ref<PowerupLootDrop>(this)] {
        // The drop may have been destroyed or collected during the wait; in either case homing
        // must not start.
        if (PowerupLootDrop* drop = self.Get(); drop != nullptr && !drop->Collected()) {
            drop->StartHoming();
        }
    });
}

void PowerupLootDrop::StartHoming() {
    moveTowardsPlayer_ = true;
    // A reused drop still has the speed of its last flight, so each flight starts again from 1.
    speed_ = 1.0F;
    // With the collider off and the body kinematic, contacts and forces do not disturb the path
    // that Update writes into the transform.
    if (collider_ != nullptr) {
        collider_->SetEnabled(false);
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetKinematic(true);
    }
    blockCollisionPickup_ = true;
}

void PowerupLootDrop::StopHoming() {
    moveTowardsPlayer_ = false;
    // Physics is restored before the caller runs PickUp, so the object does not enter the pool
    // with a disabled collider or a kinematic body.
    if (collider_ != nullptr) {
        collider_->SetEnabled(true);
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetKinematic(false);
    }
    blockCollisionPickup_ = true;
}

void PowerupLootDrop::Update() {
    if (!moveTowardsPlayer_) {
        return;
    }
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player == nullptr) {
        // Nobody to grant it to: back to the pool, or the pool loses it.
        StopHoming();
        PickUp();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 target = player->transform()->Position();
    const engine::Vector3 from = transform()->Position();
    const engine::Vector3 line = target - from;
    const float distance = line.Magnitude();
    // Capped at the remaining distance, so a long frame does not overshoot: speed 10 and a frame
    // of 0.1 would move 1.0, but with 0.4 left the step is 0.4.
    const float step = std::min(speed_ * dt, distance);
    transform()->SetPosition(distance > 0.0F ? from + line * (step / distance) : target);
    const float left = (target - transform()->Position()).Magnitude();
    // At exactly 3.0 left the near rate applies. With a frame of 0.02 the speed grows by 0.05 far
    // away and by 1.0 close by.
    speed_ += (left > kNearDistance ? kFarAcceleration : kNearAcceleration) * dt;
    if (left <= kGrantDistance) {
        playerCore_->Stats().PickupPowerup(isDamagePowerup_, isSpeedPowerup_);
        StopHoming();
        PickUp();
    }
}

void PowerupLootDrop::OnPickupDone() {
    LootDrop::OnPickupDone();
    // Put comes last, since the factory may hand the object out again from then on.
    itemsFactory_->Put(*this);
}

void PowerupLootDrop::RemoveWaypoint() {
    waypointRemoval_.Reset();
    if (IWaypointManager* manager = waypointManagerProvider_->WaypointManager()) {
        manager->RemoveWaypoint(waypointIdentifier_, true);
    }
}

}  // namespace game
