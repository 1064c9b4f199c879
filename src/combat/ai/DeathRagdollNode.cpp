/*
 * Plays out an enemy's death: the body falls as a ragdoll, settles, sinks and goes back to the
 * pool. Awake collects the parts, start switches the body over to physics, update counts the
 * settling time, and the end of the sinking tween puts the enemy away. Update returns Running
 * throughout, so the node is ended from outside, and OnEnd then undoes the changes for the next
 * use.
 */
#include "combat/ai/DeathRagdollNode.h"

#include <algorithm>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IActorSkin.h"
#include "combat/ai/TreeActor.h"
#include "combat/damage/RagdollPush.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ActorConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

using engine::behaviour::TaskStatus;

void DeathRagdollNode::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DeathRagdollNode::Construct);
}

void DeathRagdollNode::OnAwake() {
    ActorView* view = ActorViewOf(*this);
    // Leaves the members unfilled; the later steps test the parts for null before using them.
    if (view == nullptr) {
        return;
    }
    actorHealth_ = view->Get<IActorHealth>();
    actorAnimation_ = view->Get<IActorAnimation>();
    view->TryGet(actorSkin_);
    characterConfig_ = view->GetConfig<CharacterConfig>();
    enemy_ = view->GetComponent<ActorEnemy>();
    colliders_ = gameObject()->GetComponentsInChildren<engine::Collider>(true);
    // The first body found is the root's; the rest are the limbs. A carried weapon's body waits
    // inactive in the model until it is dropped, so it is no limb.
    const auto bodies = gameObject()->GetComponentsInChildren<engine::Rigidbody>();
    // Keeps a repeated awake from listing the same limbs twice.
    limbs_.Clear();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (i == 0) {
            root_ = bodies[i];
            continue;
        }
        limbs_.Add(*bodies[i]);
    }
}

void DeathRagdollNode::OnStart() {
    isActive_ = false;
    timelapsed_ = 0.0F;
    if (actorSkin_ != nullptr && actorSkin_->Model() != nullptr) {
        // Saved because sinking moves the model; OnEnd puts it back here.
        modelLocalPosition_ = actorSkin_->Model()->LocalPosition();
    }
    if (!colliders_.empty()) {
        // Only the first collider found goes off now; the others wait until the settling time is
        // over.
        colliders_.front()->SetEnabled(false);
    }
    if (root_ != nullptr) {
        // Read before the next line overwrites it, so OnEnd can restore the root's own setting.
        rootWasKinematic_ = root_->IsKinematic();
        root_->SetKinematic(true);
    }
    if (DebugDialog::ToggleRagdolls()) {
        limbs_.SetKinematic(false);
        // The conditional yields a temporary that the reference keeps alive, so this is a copy of
        // the last blow, or default values without a health part.
        const DamageArgs& blow =
            actorHealth_ != nullptr ? actorHealth_->LastDamageArgs() : DamageArgs{};
        Activate(blow.damageOrigin, blow.deathKnockbackForce);
    } else {
        // Without the push the body still settles, sinks and goes back to the pool.
        isActive_ = true;
    }
}

void DeathRagdollNode::Activate(const engine::Vector3& origin, float force) {
    timelapsed_ = 0.0F;
    // Switched off first, so the animation does not pose limbs that physics is about to move.
    if (actorAnimation_ != nullptr) {
        actorAnimation_->SetActorEnabled(false);
    }
    limbs_.SetKinematic(false);
    limbs_.SetSolid(true);
    const float resistance =
        characterConfig_ != nullptr ? characterConfig_->knockBackResistance : 0.0F;
    // Comes after the limbs stop being kinematic, as a kinematic body does not react to forces.
    // Without a configuration the resistance is 0.
    PushRandomBody(limbs_.Bodies(),
                   RagdollImpulse(transform()->Position(), origin, force, resistance));
    isActive_ = true;
}

TaskStatus DeathRagdollNode::OnUpdate() {
    if (!isActive_) {
        return TaskStatus::Running;
    }
    timelapsed_ += engine::Time::DeltaTime();
    // Runs once per start, since isActive_ is cleared below; from then on the node only idles
    // while the tween works.
    if (timelapsed_ >= kSettleTime) {
        for (engine::Collider* collider : colliders_) {
            collider->SetEnabled(false);
        }
        // Stops physics from moving the limbs on their own, so they go down with the model; with
        // the colliders off, the ground does not hold them.
        limbs_.SetKinematic(true);
        StartSinking();
        isActive_ = false;
    }
    return TaskStatus::Running;
}

void DeathRagdollNode::StartSinking() {
    engine::Transform* model = actorSkin_ != nullptr ? actorSkin_->Model() : nullptr;
    ActorEnemy* enemy = enemy_;
    IEnemyFacade* facade = enemyFacade_;
    // Captures by value because the tween calls it long after this method has returned. The object
    // reference is tested first: if the object is gone, the raw enemy pointer is not used.
    auto putAway = [enemy, facade, self = engine::Ref<engine::GameObject>(gameObject())] {
        if (self.Get() != nullptr && facade != nullptr && enemy != nullptr) {
            facade->Pool().Put(enemy);
        }
    };
    // With nothing to sink, the enemy goes back to the pool at once.
    if (model == nullptr) {
        putAway();
        return;
    }
    const float y = model->Position().y;
    // The lower of two heights, so the body ends at least the sink depth below zero. If the depth
    // were 1, a model at 2 would go to -1 and one at -3 to -4.
    engine::DoMoveY(*model, std::min(y - kSinkDepth, -kSinkDepth), kSinkDuration)
        .SetDelay(kSinkDelay)
        .OnComplete(putAway);
}

// The pool hands the body out again: limbs, model and colliders as they were.
void DeathRagdollNode::OnEnd() {
    limbs_.Restore();
    for (engine::Collider* collider : colliders_) {
        collider->SetEnabled(true);
    }
    if (root_ != nullptr) {
        root_->SetKinematic(rootWasKinematic_);
    }
    if (actorSkin_ != nullptr && actorSkin_->Model() != nullptr) {
        // Must precede the reset of the position, or a sink still under way would go on moving the
        // model.
        engine::TweenManager::Current().KillTarget(actorSkin_->Model());
        actorSkin_->Model()->SetLocalPosition(modelLocalPosition_);
    }
    if (actorAnimation_ != nullptr) {
        actorAnimation_->SetActorEnabled(true);
    }
    isActive_ = false;
}

}  // namespace game
