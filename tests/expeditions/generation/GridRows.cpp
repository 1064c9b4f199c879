/*
 * Writes a grid as one line of text by reading the chunk in each cell, so a test can compare a
 * whole layout with one string.
 */
#include "tests/expeditions/generation/GridRows.h"

namespace generation_test {

std::string Rows(const game::ExpeditionsGrid& grid) {
    std::string rows;
    for (int z = grid.Size() - 1; z >= 0; --z) {
        for (int x = 0; x < grid.Size(); ++x) {
            const engine::GameObject* chunk = grid.GetGridObject(x, z)->GetExpeditionChunk();
            rows += (x > 0 ? ", " : "") + (chunk != nullptr ? chunk->Name() : std::string("."));
        }
        rows += z > 0 ? " / " : "";
    }
    return rows;
}

}  // namespace generation_test
