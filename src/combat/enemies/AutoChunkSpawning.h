#pragma once

#include "combat/enemies/AutoSpawning.h"
#include "engine/core/Event.h"

namespace game {

class MapChunk;

// An auto-spawning point inside a map chunk: its first spawn waits until the chunk unlocks.
class AutoChunkSpawning final : public AutoSpawning {
public:
    static void Describe(engine::Schema<AutoChunkSpawning>& s) { s.Base<AutoSpawning>(); }

protected:
    void OnCreated() override;

private:
    engine::ScopedSubscription chunkUnlocked_;
};

}  // namespace game
