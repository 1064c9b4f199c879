#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "world/destructibles/IResourcePlugin.h"

namespace game {

class FlyingBird;
class IFlyingBirdPool;
class ResourceBehaviour;

// Birds in a tree or bush: a hit on the unharmed plant may send a flock flying off. Hits within
// the cooldown of the last counted one are ignored, whether or not that one released birds.
class BirdsInTrees final : public engine::Component,
                           public engine::IInjectable,
                           public IResourcePlugin {
public:
    static constexpr float kMinFlyDelay = 0.0F;
    static constexpr float kMaxFlyDelay = 0.4F;
    static constexpr float kScaleUpDuration = 0.08F;
    static constexpr float kInitialScale = 0.25F;  // of birdSize
    // A template asking for more (or for a range upside down) is refused, logged.
    static constexpr std::int32_t kMostBirds = 32;

    std::int32_t minAmountOfBirds = 0;
    std::int32_t maxAmountOfBirds = 0;  // exclusive
    float chanceForBirds = 0.3F;
    float minFlightDuration = 3.0F;
    float maxFlightDuration = 4.0F;
    float birdSize = 4.0F;
    float birdFlyDistance = 100.0F;
    float birdsCooldown = 0.0F;
    engine::Vector3 startPosOffset;
    engine::AnimationCurve flySpeedCurve;

    static void Describe(engine::Schema<BirdsInTrees>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IFlyingBirdPool& flyingBirdsPooler);

    void Init(ResourceBehaviour& targetResource) override;

    // The flights of the last flock still under way.
    std::size_t FlyingBirds() const;

protected:
    void OnDestroy() override;

private:
    void OnPlantHit();
    engine::Task<void> ReleaseFlock();
    void Fly(FlyingBird& bird, const engine::Vector3& start, const engine::Vector3& direction);
    void StopFlights();

    IFlyingBirdPool* flyingBirdsPooler_ = nullptr;
    engine::Ref<ResourceBehaviour> resourceBehaviour_;
    engine::ScopedSubscription plantHit_;
    std::vector<engine::Sequence> currentSequences_;
    double lastHitTime_ = -1000.0;
};

}  // namespace game
