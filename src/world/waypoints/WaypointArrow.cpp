/*
 * Turns an arrow towards the service's current target each frame, keeping its heading in the plane
 * of the ground beneath. Update fetches the target, hides the arrow when there is none, blends the
 * arrow's up vector with the ground normal, projects the target direction onto that plane and
 * eases the rotation towards it. The rotation is kept in currentRotation_ between frames, so
 * turning resumes from the last heading after the arrow was hidden.
 */
#include "world/waypoints/WaypointArrow.h"

#include <algorithm>
#include <limits>

#include "engine/di/Instantiator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

namespace {
// Compared with a squared length, so it stands for a direction shorter than about 0.00001.
constexpr float kFlatDirection = 1e-10F;
}  // namespace

WaypointArrow::~WaypointArrow() = default;

void WaypointArrow::Describe(engine::Schema<WaypointArrow>& s) {
    s.Field("arrowParent", &WaypointArrow::arrowParent);
    s.Field("rotationSpeed", &WaypointArrow::rotationSpeed);
}

void WaypointArrow::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WaypointArrow::Construct);
}

void WaypointArrow::Construct(IWaypointArrowService& waypointArrowService) {
    waypointArrowService_ = &waypointArrowService;
}

void WaypointArrow::Update() {
    engine::Transform* arrow = arrowParent.Get();
    if (arrow == nullptr || waypointArrowService_ == nullptr) {
        return;
    }
    currentTarget_ = waypointArrowService_->GetTarget();
    engine::Transform* target = currentTarget_.Get();
    arrow->gameObject()->SetActive(target != nullptr);
    if (target == nullptr) {
        return;
    }
    // The share of the remaining turn made this frame. At speed 5, a 0.02 s frame gives 0.1, while
    // a 0.25 s frame gives 1.25 and is clamped to 1 so the blend cannot overshoot.
    const float step = std::clamp(engine::Time::DeltaTime() * rotationSpeed, 0.0F, 1.0F);
    const engine::Vector3 up =
        engine::Vector3::Lerp(arrow->Up(), GroundNormal().Normalized(), step);
    const engine::Vector3 toTarget = target->Position() - arrow->Position();
    // A zero ground normal at step 1 can leave up with no length, which defines no plane, so the
    // raw direction is used. Otherwise, with up (0, 1, 0), a target offset of (3, 4, 0) becomes
    // (3, 0, 0).
    engine::Vector3 direction = up.SqrMagnitude() < std::numeric_limits<float>::min()
                                    ? toTarget
                                    : engine::Vector3::ProjectOnPlane(toTarget, up);
    if (direction.SqrMagnitude() < kFlatDirection) {
        // The target lies along up, so the projection vanished and gives no heading; the arrow
        // then points vertically, up or down by the sign of y.
        direction = {0.0F, toTarget.y, 0.0F};
    }
    currentRotation_ = engine::Quaternion::Lerp(currentRotation_,
                                                engine::Quaternion::LookRotation(direction), step);
    arrow->SetRotation(currentRotation_);
}

// Straight down onto the arrow's ground layer; zero when nothing is under it.
engine::Vector3 WaypointArrow::GroundNormal() const {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(GetWorld());
    engine::RaycastHit hit;
    // The ray starts at this component's own transform, not at arrowParent.
    if (physics == nullptr || !physics->Raycast(transform()->Position(), engine::Vector3::down, hit,
                                                kGroundRay, kGroundMask)) {
        return engine::Vector3::zero;
    }
    return hit.normal;
}

}  // namespace game
