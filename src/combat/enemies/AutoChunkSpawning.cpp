/*
 * Delays the first spawn through two stages: the chunk must be initialised, then unlocked. A stage
 * already passed is skipped, otherwise a subscription waits for it.
 */
#include "combat/enemies/AutoChunkSpawning.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "world/map/MapChunk.h"

namespace game {

void AutoChunkSpawning::OnCreated() {
    MapChunk* chunk = GetComponentInParent<MapChunk>();
    if (chunk == nullptr) {
        engine::log::Error("AutoChunkSpawning on " + gameObject()->Name() +
                           " is in no map chunk; it spawns at once");
        SpawnNow();
        return;
    }
    // The lock state is asked only after initialisation.
    if (chunk->IsInitialized()) {
        SpawnWhenUnlocked(*chunk);
        return;
    }
    chunkInitialized_ = engine::ScopedSubscription(chunk->OnInit(), [this, chunk] {
        chunkInitialized_.Reset();
        SpawnWhenUnlocked(*chunk);
    });
}

void AutoChunkSpawning::SpawnWhenUnlocked(MapChunk& chunk) {
    if (chunk.IsChunkUnlocked()) {
        SpawnNow();
        return;
    }
    chunkUnlocked_ = engine::ScopedSubscription(chunk.OnChunkUnlocked(), [this] {
        // Detaches before spawning, so a repeated unlock event does not spawn again.
        chunkUnlocked_.Reset();
        SpawnNow();
    });
}

}  // namespace game
