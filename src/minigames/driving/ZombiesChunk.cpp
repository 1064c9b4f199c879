/*
 * Scatters a crowd of zombies over a rectangle and switches the crowd off once the car has left it
 * behind. Awake collects the zombies, so it has to run before Setup, which may then be called
 * again for each reuse. Setup picks how many to show and hands each a sampled point, and Place
 * resets and moves that zombie.
 */
#include "minigames/driving/ZombiesChunk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/PoissonSampling.h"
#include "minigames/driving/CarBehaviour.h"
#include "minigames/driving/Smashable.h"
#include "minigames/driving/SmashableAnimator.h"

namespace game {

void ZombiesChunk::Describe(engine::Schema<ZombiesChunk>& s) {
    s.Field("radius", &ZombiesChunk::radius);
    s.Field("regionSize", &ZombiesChunk::regionSize);
    s.Field("minZombiesRotationAngle", &ZombiesChunk::minZombiesRotationAngle);
    s.Field("maxZombiesRotationAngle", &ZombiesChunk::maxZombiesRotationAngle);
}

void ZombiesChunk::Awake() {
    // The true argument is meant to include inactive children, since Setup itself deactivates
    // zombies that a later, denser Setup may show again.
    for (Smashable* zombie : gameObject()->GetComponentsInChildren<Smashable>(true)) {
        zombies_.emplace_back(zombie);
    }
}

void ZombiesChunk::Setup(float zombieDensity) {
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (zombies_.empty() || !(radius > 0.0f)) {
        engine::log::Error(
            "ZombiesChunk " + gameObject()->Name() +
            (zombies_.empty() ? " has no Smashable zombies" : " has a radius of 0 or less") +
            "; the crowd is not scattered");
        return;
    }
    // Lower density widens the spacing: radius 1 at density 0.5 samples 2 apart. The clamp stops
    // this at 2.5 for densities under 0.4, which also rules out dividing by zero.
    const std::vector<engine::Vector2> points = PoissonDiscSampling::GeneratePoints(
        radius / std::clamp(zombieDensity, kMinimumDensity, 1.0f), regionSize, kRejectionSamples);
    // Uses the density unclamped, unlike the spacing. Ten zombies at 0.5 give 5, and the test
    // below then keeps indices 0 to 5 visible.
    const auto count =
        static_cast<std::size_t>(std::ceil(static_cast<float>(zombies_.size()) * zombieDensity));
    for (std::size_t i = 0; i < zombies_.size(); ++i) {
        Smashable* zombie = zombies_[i].Get();
        if (zombie == nullptr) {
            continue;
        }
        zombie->HiddenInChunk = i > count;
        zombie->gameObject()->SetActive(!zombie->HiddenInChunk);
        if (zombie->HiddenInChunk) {
            continue;
        }
        if (i >= points.size()) {
            return;
        }
        Place(*zombie, points[i]);
    }
}

// Undoes the effects of an earlier run before moving the zombie, because the same objects are used
// again on each Setup.
void ZombiesChunk::Place(Smashable& zombie, const engine::Vector2& point) {
    zombie.isSmashed = false;
    if (SmashableAnimator* animator = zombie.Animator()) {
        animator->Restore();
    }
    const engine::Vector3 crowd = transform()->Position();
    engine::Transform& at = *zombie.transform();
    // The sampled point is flat, so its y becomes an offset along world z, while the zombie keeps
    // its own height.
    at.SetPosition(engine::Vector3(crowd.x + point.x, at.Position().y, crowd.z + point.y));
    const float facing = engine::Random::Range(minZombiesRotationAngle, maxZombiesRotationAngle);
    at.SetEulerAngles(engine::Vector3(0.0f, facing - 90.0f, 0.0f));
}

void ZombiesChunk::FixedUpdate() {
    const CarBehaviour* car = CarBehaviour::Instance();
    if (car == nullptr) {
        return;
    }
    const float carX = car->transform()->Position().x;
    const float crowdX = transform()->Position().x;
    // Progress is measured along x only, with the car driving towards larger x. A crowd at x = 100
    // is switched off once the car is beyond 125.
    if (crowdX < carX && carX - crowdX > kRenderDistanceBehindCar) {
        gameObject()->SetActive(false);
    }
}

}  // namespace game
