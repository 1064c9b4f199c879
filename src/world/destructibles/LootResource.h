#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

class ResourceConfig;

// A pickable resource lying in the world, as its chunk and the world queries see it.
class LootResource : public engine::Component {
public:
    engine::AssetRef<ResourceConfig> resourceConfig;

    static void Describe(engine::Schema<LootResource>& s);

    // Called once by the chunk that owns it.
    virtual void Init() {}
};

}  // namespace game
