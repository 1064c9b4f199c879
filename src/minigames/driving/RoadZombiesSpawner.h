#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class GameObjectPool;
class ZombiesChunk;

// Lines the road with crowds: the road is cut into equal chunks along x, and as the car comes
// within `renderDist` of a chunk a crowd from the pool is scattered over it, denser further
// down the road. Each chunk gets its crowd once.
class RoadZombiesSpawner : public engine::Component {
public:
    using Contracts = engine::Contracts<>;

    float chunkLength = 40.0f;
    int chunkAmount = 0;
    int renderDist = 40;
    engine::Ref<GameObjectPool> zombiesPool;  // set in the scene
    float zombieDensitySummarizer = 0.6f;
    float zombieDensityMultiplier = 0.2f;

    static void Describe(engine::Schema<RoadZombiesSpawner>& s);

    // The crowd density of chunk `index`, in [0, 1].
    float DensityOf(int index) const;
    const std::vector<bool>& RoadChunks() const { return roadChunks_; }
    engine::Event<ZombiesChunk&>& OnChunkCreated() { return chunkCreated_; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void SetUpChunk(int index, const engine::Vector3& at);

    std::vector<bool> roadChunks_;
    bool reportedNoPool_ = false;
    engine::Event<ZombiesChunk&> chunkCreated_;
};

}  // namespace game
