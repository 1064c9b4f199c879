/*
 * Sends a flock out of a plant when it is hit. Init subscribes to the plant's hits, OnPlantHit
 * applies the cooldown, the chance and the full health test, and ReleaseFlock takes birds from the
 * pool one by one and gives each to Fly. Fly builds a tween sequence that puts the bird back into
 * the pool on completion. Construct must have supplied the pool before a flock can fly, and
 * currentSequences_ holds the flights so that a new flock or OnDestroy can stop them.
 */
#include "world/props/BirdsInTrees.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/Helper.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/props/BirdFlight.h"
#include "world/props/FlyingBird.h"
#include "world/props/IFlyingBirdPool.h"

namespace game {

void BirdsInTrees::Describe(engine::Schema<BirdsInTrees>& s) {
    s.Field("minAmountOfBirds", &BirdsInTrees::minAmountOfBirds);
    s.Field("maxAmountOfBirds", &BirdsInTrees::maxAmountOfBirds);
    s.Field("chanceForBirds", &BirdsInTrees::chanceForBirds);
    s.Field("minFlightDuration", &BirdsInTrees::minFlightDuration);
    s.Field("maxFlightDuration", &BirdsInTrees::maxFlightDuration);
    s.Field("birdSize", &BirdsInTrees::birdSize);
    s.Field("birdFlyDistance", &BirdsInTrees::birdFlyDistance);
    s.Field("birdsCooldown", &BirdsInTrees::birdsCooldown);
    s.Field("startPosOffset", &BirdsInTrees::startPosOffset);
    s.Field("flySpeedCurve", &BirdsInTrees::flySpeedCurve);
}

void BirdsInTrees::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BirdsInTrees::Construct);
}

// Only a pointer is kept, so the pool must outlive this component and the flights that end in it.
void BirdsInTrees::Construct(IFlyingBirdPool& flyingBirdsPooler) {
    flyingBirdsPooler_ = &flyingBirdsPooler;
}

void BirdsInTrees::Init(ResourceBehaviour& targetResource) {
    resourceBehaviour_ = &targetResource;
    // The handler captures this, so the subscription must not outlast the component; OnDestroy
    // resets it.
    plantHit_ = engine::ScopedSubscription(targetResource.OnHit(), [this] { OnPlantHit(); });
    // Far enough back that a cooldown of up to 1000 seconds never holds off the first hit.
    lastHitTime_ = -1000.0;
}

// Finished flights stay in the list until StopFlights clears it, so only the active ones are
// counted.
std::size_t BirdsInTrees::FlyingBirds() const {
    return static_cast<std::size_t>(
        std::count_if(currentSequences_.begin(), currentSequences_.end(),
                      [](const engine::Sequence& sequence) { return sequence.IsActive(); }));
}

void BirdsInTrees::OnDestroy() {
    // Unsubscribing comes first, so no hit can release a new flock while the flights are being
    // stopped.
    plantHit_.Reset();
    StopFlights();
}

void BirdsInTrees::OnPlantHit() {
    const double now = engine::Time::TimeSinceStart();
    // With a cooldown of 10, hits at 5, 12 and 15 seconds count, are ignored and count again: 15 -
    // 5 is not below 10.
    if (now - lastHitTime_ < birdsCooldown) {
        return;
    }
    lastHitTime_ = now;
    const ResourceBehaviour* plant = resourceBehaviour_.Get();
    // The chance is rolled before the health is looked at, so a hit on a damaged plant uses up a
    // roll too.
    if (Helper::RollChance(chanceForBirds) && plant != nullptr &&
        plant->CurrentHealth() == plant->MaxHealth()) {
        ReleaseFlock().Forget();
    }
}

engine::Task<void> BirdsInTrees::ReleaseFlock() {
    StopFlights();
    const engine::Ref<BirdsInTrees> self(this);
    if (flyingBirdsPooler_ == nullptr) {
        engine::log::Error("[BirdsInTrees] " + gameObject()->Name() +
                           " has no bird pool; no birds fly");
        co_return;
    }
    if (minAmountOfBirds < 0 || maxAmountOfBirds < minAmountOfBirds ||
        maxAmountOfBirds > kMostBirds) {
        engine::log::Error("[BirdsInTrees] " + gameObject()->Name() + ": a flock of " +
                           std::to_string(minAmountOfBirds) + " up to " +
                           std::to_string(maxAmountOfBirds) + " birds is out of range; none fly");
        co_return;
    }
    // The upper end is exclusive: 2 and 5 give two, three or four birds.
    const int amount = engine::Random::Range(minAmountOfBirds, maxAmountOfBirds);
    for (int i = 0; i < amount; ++i) {
        FlyingBird* bird = co_await flyingBirdsPooler_->Take();
        // The component may be destroyed while the pool is awaited. The reference lives in the
        // coroutine's own frame, so it can be tested before any member is touched.
        if (!self) {
            co_return;
        }
        if (bird == nullptr) {
            engine::log::Error("[BirdsInTrees] " + gameObject()->Name() +
                               ": the bird pool gave no bird; the flock stops");
            co_return;
        }
        const engine::Vector3 direction = BirdFlightDirection(engine::Random::InsideUnitSphere());
        Fly(*bird, transform()->Position() + startPosOffset, direction);
    }
}

void BirdsInTrees::Fly(FlyingBird& bird, const engine::Vector3& start,
                       const engine::Vector3& direction) {
    engine::Transform& body = *bird.transform();
    body.SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up));
    body.SetPosition(start);
    // With the default size of 4 the bird starts at scale 1 and grows to 4 within 0.08 seconds.
    body.SetLocalScale(engine::Vector3::one * (birdSize * kInitialScale));
    bird.gameObject()->SetActive(true);

    const float delay = engine::Random::Range(kMinFlyDelay, kMaxFlyDelay);
    const float duration = engine::Random::Range(minFlightDuration, maxFlightDuration);
    // The defaults cover 100 units in 3 to 4 seconds, an average of about 25 to 33 units per
    // second.
    engine::Tween move = engine::DoMove(body, start + direction * birdFlyDistance, duration);
    // A curve without keys leaves the tween's own ease in place.
    if (!flySpeedCurve.Keys().empty()) {
        move.SetEase(flySpeedCurve);
    }
    engine::Sequence flight = engine::TweenManager::Current().CreateSequence();
    // Growth starts at once and the move after the delay, so a delay of 0.2 and a duration of 3.5
    // end the flight at 3.7 seconds.
    flight.Insert(0.0F, engine::DoScale(body, engine::Vector3::one * birdSize, kScaleUpDuration))
        .Insert(delay, move)
        .SetLink(bird.Watch())
        .OnComplete([pool = flyingBirdsPooler_, bird = engine::Ref<FlyingBird>(&bird)] {
            // The callback captures the pool and a reference to the bird, not this component; a
            // bird that is gone is not put back.
            if (FlyingBird* flown = bird.Get()) {
                pool->Put(flown);
            }
        });
    currentSequences_.push_back(flight);
}

void BirdsInTrees::StopFlights() {
    for (engine::Sequence& flight : currentSequences_) {
        if (flight.IsActive()) {
            flight.Kill(true);
        }
    }
    currentSequences_.clear();
}

}  // namespace game
