#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

namespace game {

class ZombieNestChunk;

// Creates nest chunk templates in the nest scene, under the scene's chunks parent.
class IZombieNestsChunkFactory {
public:
    virtual ~IZombieNestsChunkFactory() = default;
    virtual void SetGeneratedChunksParent(engine::Transform& parent) = 0;
    // Null until the scene's chunks parent is injected.
    virtual engine::Transform* ChunksParent() const = 0;
    // The chunk at `at` under parent; throws naming the address when its template does not
    // load or its root carries no ZombieNestChunk.
    virtual engine::Task<ZombieNestChunk*> CreateChunk(engine::Vector3 at, std::string address,
                                                       engine::Transform* parent) = 0;
};

}  // namespace game
