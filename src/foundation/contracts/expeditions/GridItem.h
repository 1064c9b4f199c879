#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// One cell of the expedition grid and the placed chunk copy that occupies it, if any; the
// expeditions subsystem places chunks, the grid stores the items without reading them.
struct GridItem {
    int X = 0;
    int Z = 0;
    engine::Ref<engine::GameObject> placedExpeditionChunk;

    bool IsAvailable() const { return !placedExpeditionChunk; }
    void SetExpeditionChunk(engine::GameObject* chunk) { placedExpeditionChunk = chunk; }
    engine::GameObject* GetExpeditionChunk() const { return placedExpeditionChunk.Get(); }
};

}  // namespace game
