#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "expeditions/generation/ExpeditionsGrid.h"

namespace generation_test {

// The grid's rows from the top (z = size - 1) down, each cell named by its chunk ("." empty):
// "A, F, X / P2, P2, S2 / P2, P2, S3".
inline std::string Rows(const game::ExpeditionsGrid& grid) {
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
