#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class RoadZombiesSpawner;
class Smashable;

// The car's bumper: the zombies near it are shown, and each moving frame every unsmashed one
// close enough whose ground position lies in the rectangle of the four corners is hit.
class SmashTrigger : public engine::Component, public engine::IInjectable {
public:
    float minimalDistanceToConsiderCollision = 4.0f;
    float minimalDistanceToDisplay = 40.0f;
    engine::Ref<engine::Transform> point1;  // the corners, in order around the rectangle
    engine::Ref<engine::Transform> point2;
    engine::Ref<engine::Transform> point3;
    engine::Ref<engine::Transform> point4;

    static void Describe(engine::Schema<SmashTrigger>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(RoadZombiesSpawner& roadZombiesSpawner);

    const engine::Vector3& MovementDirection() const { return movementDirection_; }
    engine::Event<Smashable&>& OnCollisionHappen() { return collisionHappen_; }
    const std::vector<engine::Ref<Smashable>>& ZombiesToSmash() const { return zombiesToSmash_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void UpdateDirection();
    void Collide();
    bool Hits(const Smashable& zombie);
    bool ReportMissingCorner();

    RoadZombiesSpawner* roadZombiesSpawner_ = nullptr;
    std::vector<engine::Ref<Smashable>> zombiesToSmash_;
    engine::Vector3 lastPosition_;
    engine::Vector3 movementDirection_;
    bool reportedCorner_ = false;
    engine::ScopedSubscription chunkCreated_;
    engine::Event<Smashable&> collisionHappen_;
};

}  // namespace game
