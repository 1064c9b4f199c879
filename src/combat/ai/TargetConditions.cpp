/*
 * Conditions on the enemy's combat target, which is read from ICombat anew at each check, so a
 * change of target counts at once. CanSeeTargetNode and IsInMinMaxRange return their status from
 * OnUpdate, while the others only answer CanExecute for their AbilityConditional base. The ability
 * range and field of view tests take their limits from the ability's configuration. A missing
 * part, target or configuration makes a test fail.
 */
#include "combat/ai/TargetConditions.h"

#include <cmath>

#include "combat/actors/ICombat.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAbilityOwner.h"
#include "combat/ai/TreeActor.h"
#include "config/records/EnemyConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "world/IBuildingVisibilityService.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

// The distance from the task's enemy to its target, when it has one.
bool DistanceToTarget(const engine::behaviour::Task& task, const ICombat* combat, float& distance) {
    // `distance` is written only when the result is true, so callers must test the result before
    // they read it; the && chains below do so by their order.
    const IDamageable* target = combat != nullptr ? combat->Target() : nullptr;
    if (target == nullptr || target->GetTransform() == nullptr || task.transform() == nullptr) {
        return false;
    }
    distance =
        engine::Vector3::Distance(task.transform()->Position(), target->GetTransform()->Position());
    return true;
}

}  // namespace

void CanSeeTargetNode::OnAwake() {
    owner_ = ActorPartOf<IAbilityOwner>(*this);
}

TaskStatus CanSeeTargetNode::OnUpdate() {
    const ICombat* combat = owner_ != nullptr ? owner_->Combat() : nullptr;
    const IDamageable* target = combat != nullptr ? combat->Target() : nullptr;
    // A target can only have come through owner_, so the first test also covers the dereference of
    // owner_.
    return target != nullptr && AbilityUtils::CanSeeTarget(*owner_, *target) ? TaskStatus::Success
                                                                             : TaskStatus::Failure;
}

void IsInMinMaxRange::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}

TaskStatus IsInMinMaxRange::OnUpdate() {
    float distance = 0.0F;
    // When minRange lies above maxRange no distance passes.
    return DistanceToTarget(*this, combat_, distance) && minRange.Value() <= distance &&
                   distance <= maxRange.Value()
               ? TaskStatus::Success
               : TaskStatus::Failure;
}

void IsInAbilityRangeNode::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}

bool IsInAbilityRangeNode::CanExecute() {
    const EnemyAbilityConfig* config = GetEnemyAbilityConfig();
    float distance = 0.0F;
    // Range() holds the nearest distance in x and the farthest in y: with (2, 6) a target at 1.5 m
    // is too close and one at 6 m still passes.
    return config != nullptr && DistanceToTarget(*this, combat_, distance) &&
           config->Range().x <= distance && distance <= config->Range().y;
}

void IsInAbilityFOVNode::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}

bool IsInAbilityFOVNode::CanExecute() {
    const EnemyAbilityConfig* config = GetEnemyAbilityConfig();
    const IDamageable* target = combat_ != nullptr ? combat_->Target() : nullptr;
    if (config == nullptr || target == nullptr || target->GetTransform() == nullptr) {
        return false;
    }
    const engine::Transform& self = *transform();
    const engine::Vector3 toTarget = target->GetTransform()->Position() - self.Position();
    // Dropping the sign treats left and right alike. The angle is then raised to at least 5
    // degrees, which matters for narrow cones: a field of view of 10 gives a half of 5, and 5 < 5
    // is false, so there only the distance test can pass.
    const float angle = engine::Mathf::Clamp(
        std::fabs(engine::Vector3::SignedAngle(self.Forward(), toTarget, engine::Vector3::up)),
        kMinimumAngle, 360.0F);
    // Half the field of view lies on each side, the edge excluded: with 90 degrees, 44 passes and
    // 45 does not. The distance test admits a target close by even behind the enemy, or at the
    // same spot, where no direction exists.
    return angle < config->FieldOfView() / 2.0F || toTarget.Magnitude() < kCloseDistance;
}

void IsTargetInBuilding::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &IsTargetInBuilding::Construct);
}

void IsTargetInBuilding::Construct(IBuildingVisibilityService& buildingVisibilityService) {
    buildingVisibilityService_ = &buildingVisibilityService;
}

void IsTargetInBuilding::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}

bool IsTargetInBuilding::CanExecute() {
    const IDamageable* target = combat_ != nullptr ? combat_->Target() : nullptr;
    const engine::Transform* at = target != nullptr ? target->GetTransform() : nullptr;
    // Without the service the answer is false, the same as for a target outdoors.
    return at != nullptr && buildingVisibilityService_ != nullptr &&
           buildingVisibilityService_->IsInBuilding(*at);
}

}  // namespace game
