#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/map/MapChunk.h"

namespace engine {
class Transform;
}

namespace game {

// The root of a nest chunk template: the previous chunk's exit meets its entry point, and the
// next chunk's entry is placed on its exit point. Nest chunks are never locked.
class ZombieNestChunk final : public MapChunk {
public:
    engine::Ref<engine::Transform> enterPoint;
    engine::Ref<engine::Transform> exitPoint;

    static void Describe(engine::Schema<ZombieNestChunk>& s);

    bool IsChunkUnlocked() const override { return true; }

    engine::Transform* EnterPoint() const { return enterPoint.Get(); }
    engine::Transform* ExitPoint() const { return exitPoint.Get(); }
    void SetEnterPoint(engine::Transform& point) { enterPoint = &point; }
    void SetExitPoint(engine::Transform& point) { exitPoint = &point; }

    // Around every ground-layer renderer of the chunk, inactive ones included; a point at the
    // chunk's position when it has none.
    engine::Bounds CalculateChunkBounds() const;
};

}  // namespace game
