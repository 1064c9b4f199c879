/*
 * Describes a nest chunk's authored points and measures its ground, which the level generator uses
 * to size the path-finding grid.
 */
#include "nests/generator/ZombieNestChunk.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/Constants.h"

namespace game {

void ZombieNestChunk::Describe(engine::Schema<ZombieNestChunk>& s) {
    s.Base<MapChunk>();
    s.Field("enterPoint", &ZombieNestChunk::enterPoint);
    s.Field("exitPoint", &ZombieNestChunk::exitPoint);
}

engine::Bounds ZombieNestChunk::CalculateChunkBounds() const {
    // Starts as a point and not as an empty box, so the chunk's own position is inside the result
    // even when its ground lies elsewhere.
    engine::Bounds bounds(transform()->Position(), engine::Vector3::zero);
    for (const engine::Renderer* renderer :
         gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer->Layer() == Constants::GROUND_LAYER) {
            bounds.Encapsulate(renderer->WorldBounds());
        }
    }
    return bounds;
}

}  // namespace game
