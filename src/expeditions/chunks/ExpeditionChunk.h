#pragma once

#include <cstdint>

#include "config/records/ExpeditionChunkRecords.h"
#include "engine/schema/Schema.h"
#include "world/map/MapChunk.h"

namespace game {

// The root of a chunk template: where on the expedition grid it would rather stand and which
// cells it covers from its anchor. Expedition chunks are never locked.
class ExpeditionChunk final : public MapChunk {
public:
    game::GridPositionPreference GridPositionPreference =
        game::GridPositionPreference::LeftBottomCorner;
    ChunkShape shape;
    // Only place the editor outline, 15 world units per cell.
    std::int32_t gizmoGridOriginOffsetX = 0;
    std::int32_t gizmoGridOriginOffsetZ = 2;

    static void Describe(engine::Schema<ExpeditionChunk>& s);

    bool IsChunkUnlocked() const override { return true; }
};

}  // namespace game
