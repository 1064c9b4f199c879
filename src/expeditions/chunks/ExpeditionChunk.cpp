/*
 * Describes the chunk component's own four fields on top of those of its MapChunk base.
 */
#include "expeditions/chunks/ExpeditionChunk.h"

namespace game {

void ExpeditionChunk::Describe(engine::Schema<ExpeditionChunk>& s) {
    s.Base<MapChunk>();
    // ChunkGridFields reads this name and "shape" from templates, so a rename has to be made in
    // both places.
    s.Field("GridPositionPreference", &ExpeditionChunk::GridPositionPreference);
    s.Field("shape", &ExpeditionChunk::shape);
    s.Field("gizmoGridOriginOffsetX", &ExpeditionChunk::gizmoGridOriginOffsetX);
    s.Field("gizmoGridOriginOffsetZ", &ExpeditionChunk::gizmoGridOriginOffsetZ);
}

}  // namespace game
