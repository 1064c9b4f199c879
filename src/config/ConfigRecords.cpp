#include "config/ConfigRecords.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/render/RenderTypes.h"

namespace game {

// Registered from three sources, so no one compile instantiates every record's schema.
void RegisterConfigTypes(engine::TypeRegistry& types) {
    RegisterWorldConfigTypes(types);
    RegisterItemAndEconomyConfigTypes(types);
    RegisterProgressConfigTypes(types);
    // The enemy looks refer to textures and meshes.
    engine::RegisterRenderTypes(types);
    // The combat weapons refer to their clips.
    engine::RegisterAnimationTypes(types);
}

}  // namespace game
