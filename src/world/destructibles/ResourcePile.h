#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"

namespace game {

class ResourceConfig;

// A pile of one resource in a hub, given for watching a rewarded advertisement. Its chunk hides
// it for the scene when no such advertisement is ready at start. The offer, the taking and the
// saved respawn come with the hub's piles; here is what the scene sets.
class ResourcePile : public BuildingBehaviour {
public:
    static constexpr const char* kRewardedPlacement = "AD_REWARDED_RESOURCE_PILE";

    engine::Vector3 floatingInfoOrigin;  // where the offer floats, from the position
    engine::AssetRef<ResourceConfig> resourceConfig;
    std::int32_t resourceRewardAmount = 0;

    static void Describe(engine::Schema<ResourcePile>& s);

    // A pile does not remember its chunk.
    void Init(MapChunk&) override {}
};

}  // namespace game
