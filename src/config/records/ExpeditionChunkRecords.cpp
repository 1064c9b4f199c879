/*
 * Binds the chunk shape's grid to its saved field name.
 */
#include "config/records/ExpeditionChunkRecords.h"

namespace game {

void ChunkShape::Describe(engine::Schema<ChunkShape>& s) {
    s.Field("Value", &ChunkShape::Value);
}

}  // namespace game
