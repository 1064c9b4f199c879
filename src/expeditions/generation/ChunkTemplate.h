#pragma once

#include <memory>
#include <string>

#include "config/records/ExpeditionChunkRecords.h"
#include "engine/scenefile/Template.h"
#include "foundation/utils/Array2D.h"

namespace game {

// A loaded chunk template as the generator reads it: the template to copy and the grid fields
// of the ExpeditionChunk on its root.
struct ChunkTemplate {
    std::shared_ptr<const engine::Template> prefab;
    GridPositionPreference preference = GridPositionPreference::LeftBottomCorner;
    Array2DBool shape;

    // Side of the square shape.
    int ShapeSide() const { return static_cast<int>(shape.cells.size()); }
    // Cell (a, b) of the shape; a short or missing row reads as unset.
    bool IsSet(int a, int b) const;
    int SetCellsCount() const;
    // The name of the template's first root, for logs and tests.
    std::string Name() const;

    // None when no root of the template carries an ExpeditionChunk, or its fields do not read.
    static std::shared_ptr<const ChunkTemplate> Read(
        std::shared_ptr<const engine::Template> prefab);
};

}  // namespace game
