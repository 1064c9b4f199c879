/*
 * Walks an object along a planned path, one step per update. A new destination only resets the
 * state; the next Update() plans through the active navigation system, then checks for arrival,
 * walks and checks again. path_ and next_ carry the walk from frame to frame, with next_ the point
 * being headed for. Arrival is measured on the ground plane, while the walk itself follows the
 * points in full 3D.
 */
#include "engine/navigation/PathFollower.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void PathFollower::Describe(Schema<PathFollower>& s) {
    s.Field("maxSpeed", &PathFollower::maxSpeed);
    s.Field("rotationSpeed", &PathFollower::rotationSpeed);
    s.Field("endReachedDistance", &PathFollower::endReachedDistance);
    s.Field("slowWhenNotFacing", &PathFollower::slowWhenNotFacing);
    s.Field("enableRotation", &PathFollower::enableRotation);
    s.Field("canMove", &PathFollower::canMove);
    s.Field("isStopped", &PathFollower::isStopped);
}

Vector3 PathFollower::Position() const {
    return transform()->Position();
}

void PathFollower::SetDestination(const Vector3& destination) {
    // The x component alone decides, matching HasDestination(); the other two are then overwritten
    // with the same marker.
    const bool clears = destination.x == kNoDestination;
    if (!clears && !(std::isfinite(destination.x) && std::isfinite(destination.y) &&
                     std::isfinite(destination.z))) {
        log::Error("Path follower on \"" + Name() + "\" refused a non-finite destination");
        return;
    }
    // Repeating the current destination changes nothing: no new plan, and reached_ stays set, so
    // the event is not raised again.
    if (destination == destination_ && (clears || HasDestination())) {
        return;
    }
    destination_ = clears ? Vector3{kNoDestination, kNoDestination, kNoDestination} : destination;
    planned_ = false;
    complained_ = false;
    reached_ = false;
    path_.clear();
}

// Without clearPath the path and next_ stay, so the object walks on from its new place towards the
// same point.
void PathFollower::Teleport(const Vector3& position, bool clearPath) {
    transform()->SetPosition(position);
    velocity_ = Vector3::zero;
    if (clearPath) {
        path_.clear();
        reached_ = false;
        planned_ = false;
    }
}

void PathFollower::Plan() {
    planned_ = true;
    path_.clear();
    next_ = 0;
    NavigationSystem* system = NavigationSystem::Active();
    const NavigationPath path =
        system != nullptr ? system->FindPath(Position(), destination_) : NavigationPath{};
    if (!path.found) {
        if (!complained_) {
            log::Error("Path follower on \"" + Name() + "\" cannot plan: " +
                       (system == nullptr ? std::string("no navigation graph") : path.error) +
                       "; it stays put");
            complained_ = true;
        }
        // Without a system or a graph yet, try again next frame; a search that found no
        // path waits for a new destination or SearchPath().
        planned_ = system != nullptr && system->HasGraph();
        return;
    }
    path_ = path.points;
    // Point 0 is where the walk begins, so it heads for point 1; a path of one point heads for
    // that one.
    next_ = path_.size() > 1 ? 1 : 0;
}

void PathFollower::Update() {
    // Reset first, so that every early return below reports an object at rest.
    velocity_ = Vector3::zero;
    if (!HasDestination()) {
        return;
    }
    if (!planned_) {
        Plan();
    }
    const float dt = Time::DeltaTime();
    // Planning above still happens while time stands still, but walking divides by dt and needs it
    // positive.
    if (path_.empty() || reached_ || dt <= 0.0f) {
        return;
    }
    // Read once: nothing moves the object before the walk starts from here.
    const Vector3 start = Position();
    // Tested before canMove and isStopped, so a halted follower already close enough still
    // arrives.
    if (Vector3::Distance(Flat(start), Flat(path_.back())) <= endReachedDistance) {
        Arrive();
        return;
    }
    if (!canMove || isStopped) {
        return;
    }
    Walk(start, dt);
    if (Vector3::Distance(Flat(Position()), Flat(path_.back())) <= endReachedDistance) {
        Arrive();
    }
}

void PathFollower::Turn(const Vector3& direction, float deltaTime) {
    // A direction that is almost straight up or down gives no heading to turn to.
    if (!enableRotation || Flat(direction).SqrMagnitude() < 1e-10f) {
        return;
    }
    const Quaternion wanted = Quaternion::LookRotation(Flat(direction).Normalized());
    transform()->SetRotation(
        Quaternion::RotateTowards(transform()->Rotation(), wanted, rotationSpeed * deltaTime));
}

void PathFollower::Walk(const Vector3& start, float deltaTime) {
    Vector3 position = start;
    // Turning comes before the speed is worked out, so the share below uses the new facing. Facing
    // 60 degrees off gives half speed; 90 or more gives none, and the object turns on the spot.
    Turn(path_[next_] - position, deltaTime);
    float speed = maxSpeed;
    if (slowWhenNotFacing && enableRotation) {
        const Vector3 heading = Flat(path_[next_] - position).Normalized();
        speed *= Mathf::Clamp01(Vector3::Dot(Flat(transform()->Forward()).Normalized(), heading));
    }
    // The distance left for this frame, carried across corners. With 3 to spend and points 2 and
    // then 5 further on, it reaches the first, has 1 left and covers a fifth of the next stretch.
    float budget = speed * deltaTime;
    while (budget > 0.0f && next_ < path_.size()) {
        const Vector3 toNext = path_[next_] - position;
        const float distance = toNext.Magnitude();
        if (distance <= budget) {
            position = path_[next_];
            budget -= distance;
            ++next_;
        } else {
            position += toNext * (budget / distance);
            budget = 0.0f;
        }
    }
    // Past the last point, next_ goes back to it so that path_[next_] stays valid in a later walk.
    if (next_ >= path_.size()) {
        next_ = path_.size() - 1;
    }
    transform()->SetPosition(position);
    velocity_ = (position - start) / deltaTime;
}

// State is settled before the event is raised, so a handler sees the arrival and may set a new
// destination without it being overwritten here.
void PathFollower::Arrive() {
    reached_ = true;
    velocity_ = Vector3::zero;
    DestinationReached.Raise();
}

}  // namespace engine
