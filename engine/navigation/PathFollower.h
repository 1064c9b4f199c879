#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class Schema;

// An agent that walks its object to a destination along paths of the active navigation
// system, moved in the frame's update. It plans again whenever the destination changes.
// Speeds are per scaled second; the object turns towards where it walks (about the world
// up axis) at rotationSpeed degrees per second.
class PathFollower : public Component {
public:
    float maxSpeed = 1.0f;
    float rotationSpeed = 360.0f;
    // The walk ends once the object is this close to the end of its path.
    float endReachedDistance = 0.2f;
    // While turning, walk at the share of maxSpeed that points where the object faces.
    bool slowWhenNotFacing = true;
    bool enableRotation = true;
    bool canMove = true;
    bool isStopped = false;

    static constexpr float kNoDestination = std::numeric_limits<float>::infinity();

    Vector3 Destination() const { return destination_; }
    // A non-finite component is refused with a logged error (the old destination stays);
    // (kNoDestination, ...) clears it.
    void SetDestination(const Vector3& destination);
    bool HasDestination() const { return std::isfinite(destination_.x); }

    bool ReachedEndOfPath() const { return reached_; }
    void ClearReachedEndOfPath() { reached_ = false; }
    // Raised once per destination, when its end is reached.
    Event<> DestinationReached;

    Vector3 Velocity() const { return velocity_; }
    Vector3 Position() const;
    bool HasPath() const { return !path_.empty(); }
    const std::vector<Vector3>& PathPoints() const { return path_; }

    // Puts the object there. With clearPath the path and the reached flag are dropped and a
    // new path is planned from there on the next update.
    void Teleport(const Vector3& position, bool clearPath = true);
    // Plans again on the next update.
    void SearchPath() { planned_ = false; }

    static void Describe(Schema<PathFollower>& s);

protected:
    void Update() override;

private:
    void Plan();
    void Turn(const Vector3& direction, float deltaTime);
    void Walk(const Vector3& start, float deltaTime);
    void Arrive();

    Vector3 destination_{kNoDestination, kNoDestination, kNoDestination};
    bool planned_ = false;
    bool complained_ = false;  // the planning error for this destination was logged
    bool reached_ = false;
    std::vector<Vector3> path_;
    std::size_t next_ = 0;
    Vector3 velocity_;
};

}  // namespace engine
