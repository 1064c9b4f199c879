#pragma once

#include <vector>

#include "assets/pools/IPoolable.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class Smashable;

// A pooled crowd of road zombies: set up on a road chunk, it scatters its zombies by
// Poisson-disc sampling, denser along the road, and goes back to the pool once the car is
// well past it.
class ZombiesChunk : public engine::Component, public IPoolable {
public:
    static constexpr float kRenderDistanceBehindCar = 25.0f;
    static constexpr int kRejectionSamples = 4;
    static constexpr float kMinimumDensity = 0.4f;

    float radius = 1.0f;  // zombie spacing at full density
    engine::Vector2 regionSize{1.0f, 1.0f};
    float minZombiesRotationAngle = 0.0f;
    float maxZombiesRotationAngle = 0.0f;

    static void Describe(engine::Schema<ZombiesChunk>& s);

    // Shows ceil(count × density) + 1 zombies, placed from the crowd's corner; placement stops
    // at the first zombie without a point. A crowd without zombies or a radius of 0 or less is
    // logged and left as it is.
    void Setup(float zombieDensity);
    const std::vector<engine::Ref<Smashable>>& Zombies() const { return zombies_; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Place(Smashable& zombie, const engine::Vector2& point);

    std::vector<engine::Ref<Smashable>> zombies_;
};

}  // namespace game
