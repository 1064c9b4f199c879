#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/ILift.h"

namespace game {

class IPlayerGameplayFacade;

// A cabin between two floors. A ride carries the player in the cabin (collider off) while the
// up or down clip plays; a ride asked for mid-ride flips the floor and plays the other clip, and
// the clip that ends lets the player go at the scene root. When the player spawns or is revived
// on the other floor (or between the floors) the empty cabin comes to them.
class Lift : public engine::Component, public engine::IInjectable, public ILift {
public:
    float firstFloorHeight = 0.0F;
    float secondFloorHeight = 0.0F;
    engine::Ref<engine::Transform> liftCabin;
    engine::Ref<engine::AnimationPlayer> animancer;
    engine::ClipTransition movementUp;
    engine::ClipTransition movementDown;

    static void Describe(engine::Schema<Lift>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IPlayerGameplayFacade& playerGameplay);

    void MoveWithPlayerInside() override;
    // Calls the empty cabin to the player's floor unless it is there.
    void MoveToCurrentPosition();
    bool IsOnFirstFloor() const override { return isOnFirstFloor_; }
    engine::Event<>& OnMovementStarted() override { return onMovementStarted_; }
    engine::Event<>& OnMovementCompleted() override { return onMovementCompleted_; }

protected:
    void Awake() override { isOnFirstFloor_ = true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Transform* PlayerTransform() const;
    void SetPlayerMovementState(bool isLiftMoving);
    void PlayMovementAnimation(bool isPlayerInsideLift);

    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    bool isOnFirstFloor_ = true;
    int ride_ = 0;  // the latest ride; an earlier clip's end is not its end
    engine::ScopedSubscription respawned_;
    engine::ScopedSubscription spawned_;
    engine::Event<> onMovementStarted_;
    engine::Event<> onMovementCompleted_;
};

}  // namespace game
