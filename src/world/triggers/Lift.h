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

// A cabin between two floors. A ride carries the player in the cabin (its collider off) while
// the up or down clip plays, and lets it go where the clip ends. A ride asked for during a
// ride is ignored.
class Lift : public engine::Component, public engine::IInjectable, public ILift {
public:
    engine::Ref<engine::AnimationPlayer> animancer;
    engine::ClipTransition upClip;
    engine::ClipTransition downClip;
    engine::Ref<engine::Transform> cabin;

    static void Describe(engine::Schema<Lift>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IPlayerGameplayFacade& playerGameplay);

    void MoveWithPlayerInside() override;
    bool IsOnFirstFloor() const override { return isOnFirstFloor_; }
    bool IsMoving() const { return moving_; }
    engine::Event<>& OnMovementStarted() override { return onMovementStarted_; }
    engine::Event<>& OnMovementCompleted() override { return onMovementCompleted_; }

protected:
    void Awake() override { isOnFirstFloor_ = true; }

private:
    void EndRide();

    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    bool isOnFirstFloor_ = true;
    bool moving_ = false;
    engine::Ref<engine::Transform> riderParent_;
    engine::Ref<engine::Transform> rider_;
    engine::Event<> onMovementStarted_;
    engine::Event<> onMovementCompleted_;
};

}  // namespace game
