/*
 * Fills the road with zombie crowds as the car advances. Start sizes one flag per chunk,
 * FixedUpdate compares the car with each unfilled chunk, and SetUpChunk takes a crowd from the
 * pool, places it, fills it and announces it through the event. The flags are what keeps a chunk
 * from being filled twice.
 */
#include "minigames/driving/RoadZombiesSpawner.h"

#include <algorithm>

#include "assets/pools/GameObjectPool.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/driving/CarBehaviour.h"
#include "minigames/driving/ZombiesChunk.h"

namespace game {

void RoadZombiesSpawner::Describe(engine::Schema<RoadZombiesSpawner>& s) {
    s.Field("chunkLength", &RoadZombiesSpawner::chunkLength);
    s.Field("chunkAmount", &RoadZombiesSpawner::chunkAmount).InRange(0.0, 10000.0);
    s.Field("renderDist", &RoadZombiesSpawner::renderDist);
    s.Field("zombiesPool", &RoadZombiesSpawner::zombiesPool);
    s.Field("zombieDensitySummarizer", &RoadZombiesSpawner::zombieDensitySummarizer);
    s.Field("zombieDensityMultiplier", &RoadZombiesSpawner::zombieDensityMultiplier);
}

float RoadZombiesSpawner::DensityOf(int index) const {
    // With 0.6 and 0.2, chunk 0 gets 0.6 * 0.2 = 0.12 and chunk 2 gets 0.52; chunk 5 would reach
    // 1.12 and is cut to 1.
    return std::clamp(
        (zombieDensitySummarizer + static_cast<float>(index)) * zombieDensityMultiplier, 0.0f,
        1.0f);
}

void RoadZombiesSpawner::Start() {
    // A negative amount becomes 0, since the cast to an unsigned size would turn it into a huge
    // one. Changing chunkAmount later has no effect, because the loop runs over this vector.
    roadChunks_.assign(static_cast<std::size_t>(std::max(chunkAmount, 0)), false);
}

void RoadZombiesSpawner::FixedUpdate() {
    const CarBehaviour* car = CarBehaviour::Instance();
    if (car == nullptr) {
        return;
    }
    const engine::Vector3 carAt = car->transform()->Position();
    const engine::Vector3 road = transform()->Position();
    for (std::size_t i = 0; i < roadChunks_.size(); ++i) {
        // Chunk 2 with a length of 40 lies 80 along x from the spawner.
        const engine::Vector3 at =
            road + engine::Vector3(static_cast<float>(i) * chunkLength, 0.0f, 0.0f);
        if (!roadChunks_[i] &&
            engine::Vector3::Distance(carAt, at) < static_cast<float>(renderDist)) {
            // Marked before the setup, so a chunk that found no crowd is not tried again.
            roadChunks_[i] = true;
            SetUpChunk(static_cast<int>(i), at);
        }
    }
}

void RoadZombiesSpawner::SetUpChunk(int index, const engine::Vector3& at) {
    GameObjectPool* pool = zombiesPool.Get();
    ZombiesChunk* crowd = pool != nullptr ? pool->Take<ZombiesChunk>() : nullptr;
    if (crowd == nullptr) {
        if (!reportedNoPool_) {
            reportedNoPool_ = true;
            engine::log::Error("RoadZombiesSpawner on " + gameObject()->Name() +
                               ": no crowd to take from the pool; the road stays empty");
        }
        return;
    }
    // Placed and filled before the event, because listeners read the crowd's zombies straight
    // away.
    crowd->transform()->SetPosition(at);
    crowd->Setup(DensityOf(index));
    chunkCreated_(*crowd);
}

}  // namespace game
