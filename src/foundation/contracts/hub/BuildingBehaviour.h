#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class MapChunk;

// The base of the hub's buildings (and of resource piles), as the chunk that owns them sees
// it: known by its GUID, initialised once by its chunk.
class BuildingBehaviour : public engine::Component {
public:
    std::string Id;

    // The base only remembers the chunk.
    virtual void Init(MapChunk& chunk) { chunk_ = &chunk; }
    MapChunk* Chunk() const { return chunk_; }

private:
    MapChunk* chunk_ = nullptr;
};

}  // namespace game
