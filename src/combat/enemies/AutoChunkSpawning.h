#pragma once

#include "combat/enemies/AutoSpawning.h"
#include "engine/core/Event.h"

namespace game {

class MapChunk;

// An auto-spawning point inside a map chunk: its first spawn waits until the chunk unlocks.
// A chunk learns whether it is locked only when it initialises, which in a hub comes after the
// points' start, so the point asks it then.
class AutoChunkSpawning final : public AutoSpawning {
public:
    static void Describe(engine::Schema<AutoChunkSpawning>& s) { s.Base<AutoSpawning>(); }

protected:
    void OnCreated() override;

private:
    void SpawnWhenUnlocked(MapChunk& chunk);

    engine::ScopedSubscription chunkInitialized_;
    engine::ScopedSubscription chunkUnlocked_;
};

}  // namespace game
