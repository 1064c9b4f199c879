/*
 * Keeps the chunk's address without owning it; a later Init replaces it.
 */
#include "foundation/contracts/hub/BuildingBehaviour.h"

namespace game {

void BuildingBehaviour::Init(MapChunk& chunk) {
    chunk_ = &chunk;
}

}  // namespace game
