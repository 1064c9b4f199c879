/*
 * Tracks the zombies on the road and reports those the bumper runs into. The list is filled by a
 * search of the world once the scene is ready, and by each crowd the spawner announces while this
 * component is enabled. Update first derives the direction of travel from the change in position,
 * then walks the list to set visibility and raise the collision event. Listeners read that
 * direction while handling the event.
 */
#include "minigames/driving/SmashTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/CustomPhysics.h"
#include "minigames/driving/RoadZombiesSpawner.h"
#include "minigames/driving/Smashable.h"
#include "minigames/driving/ZombiesChunk.h"

namespace game {

void SmashTrigger::Describe(engine::Schema<SmashTrigger>& s) {
    s.Field("minimalDistanceToConsiderCollision",
            &SmashTrigger::minimalDistanceToConsiderCollision);
    s.Field("minimalDistanceToDisplay", &SmashTrigger::minimalDistanceToDisplay);
    s.Field("point1", &SmashTrigger::point1);
    s.Field("point2", &SmashTrigger::point2);
    s.Field("point3", &SmashTrigger::point3);
    s.Field("point4", &SmashTrigger::point4);
}

void SmashTrigger::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &SmashTrigger::Construct);
}

void SmashTrigger::Construct(RoadZombiesSpawner& roadZombiesSpawner) {
    roadZombiesSpawner_ = &roadZombiesSpawner;
    // OnEnable does nothing without a spawner, so if the component was enabled before injection
    // the subscription is made up for here.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void SmashTrigger::OnEnable() {
    if (roadZombiesSpawner_ == nullptr) {
        return;
    }
    chunkCreated_ = engine::ScopedSubscription(
        roadZombiesSpawner_->OnChunkCreated(), [this](ZombiesChunk& crowd) {
            // Added as Refs; entries whose zombie is gone stay in the list and are skipped in
            // Collide.
            zombiesToSmash_.insert(zombiesToSmash_.end(), crowd.Zombies().begin(),
                                   crowd.Zombies().end());
        });
}

void SmashTrigger::OnDisable() {
    chunkCreated_.Reset();
}

void SmashTrigger::Start() {
    lastPosition_ = transform()->Position();
    movementDirection_ = engine::Vector3::zero;
    // The callback may run after this component is gone, so it holds a Ref and checks it instead
    // of capturing this.
    Scene::Ready([self = engine::Ref<SmashTrigger>(this)] {
        SmashTrigger* trigger = self.Get();
        if (trigger == nullptr) {
            return;
        }
        // Emptied first, because the search also finds zombies that crowds added earlier, and a
        // double entry would be tested twice.
        trigger->zombiesToSmash_.clear();
        for (Smashable* zombie : trigger->GetWorld().FindObjectsOfType<Smashable>(true)) {
            trigger->zombiesToSmash_.emplace_back(zombie);
        }
    });
}

void SmashTrigger::Update() {
    if (!Scene::IsReady()) {
        return;
    }
    // Must come before Collide, which needs this frame's direction both for its own check and for
    // the listeners.
    UpdateDirection();
    Collide();
}

void SmashTrigger::UpdateDirection() {
    const engine::Vector3 at = transform()->Position();
    const engine::Vector3 moved = at - lastPosition_;
    // A unit vector, so the knock-back length does not depend on speed or frame time. Moves of
    // 1e-5 or less count as standing still and give zero, which avoids normalising a vector of
    // almost no length.
    movementDirection_ = moved.Magnitude() > 1e-5f ? moved.Normalized() : engine::Vector3::zero;
    lastPosition_ = at;
}

void SmashTrigger::Collide() {
    const engine::Vector3 at = transform()->Position();
    // Hits may grow the list (a crowd set up in a handler); indices stay valid.
    for (std::size_t i = 0; i < zombiesToSmash_.size(); ++i) {
        Smashable* zombie = zombiesToSmash_[i].Get();
        if (zombie == nullptr) {
            continue;
        }
        const float distance = engine::Vector3::Distance(at, zombie->transform()->Position());
        // Set before the tests below, so ActiveInHierarchy already reflects this frame's decision.
        // With the default 40, a zombie 35 away is shown unless its chunk hides it.
        zombie->gameObject()->SetActive(distance <= minimalDistanceToDisplay &&
                                        !zombie->HiddenInChunk);
        if (movementDirection_.SqrMagnitude() < 1e-10f) {
            return;
        }
        // Simple rejections come before the rectangle test. The isSmashed check is what limits a
        // zombie to one hit, provided a listener sets the flag, as SmashHandler does.
        if (distance > minimalDistanceToConsiderCollision ||
            !zombie->gameObject()->ActiveInHierarchy() || zombie->isSmashed) {
            continue;
        }
        if (Hits(*zombie)) {
            collisionHappen_(*zombie);
        }
    }
}

bool SmashTrigger::Hits(const Smashable& zombie) {
    const engine::Transform* a = point1.Get();
    const engine::Transform* b = point2.Get();
    const engine::Transform* c = point3.Get();
    const engine::Transform* d = point4.Get();
    if (a == nullptr || b == nullptr || c == nullptr || d == nullptr) {
        return ReportMissingCorner();
    }
    const engine::Vector3 at = zombie.transform()->Position();
    // Only x and z of the zombie are passed, so its height plays no part.
    return CustomPhysics::PointIntersectsRotatedRectangle(a->Position(), b->Position(),
                                                          c->Position(), d->Position(), at.x, at.z);
}

bool SmashTrigger::ReportMissingCorner() {
    // Hits can fail this way for many zombies per frame; the flag keeps the log to one entry.
    if (!reportedCorner_) {
        reportedCorner_ = true;
        engine::log::Error("SmashTrigger on " + gameObject()->Name() +
                           " misses a corner of its rectangle; it hits nothing");
    }
    return false;
}

}  // namespace game
