#pragma once

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

// One recorded load of a key, shared by every caller of that key: it completes once and can
// be awaited any number of times. Held by shared pointer, so waiters keep it alive.
class AssetHandle {
public:
    // Starts the registry's load of the key.
    AssetHandle(engine::AssetRegistry& registry, std::string key);
    // A load that has already finished.
    AssetHandle(engine::AssetRegistry& registry, std::string key, engine::LoadedAsset asset);
    AssetHandle(const AssetHandle&) = delete;
    AssetHandle& operator=(const AssetHandle&) = delete;

    // The loaded asset; rethrows the load's failure, or cancels when the token is cancelled
    // first. When the last waiting caller cancels a load still under way, the load is
    // abandoned.
    engine::Task<engine::LoadedAsset> Wait(engine::CancellationToken token);

    bool IsCompleted() const { return load_.IsCompleted(); }
    // Failed, cancelled or abandoned: a later load of the key must start afresh.
    bool Failed() const { return abandoned_ || load_.IsFaulted() || load_.IsCancelled(); }
    engine::LoadedAsset Result() const { return load_.Result(); }
    // Drops the registry's copy; what callers hold stays valid.
    void Release();

private:
    engine::AssetRegistry& registry_;
    std::string key_;
    engine::CancellationTokenSource abandon_;
    engine::Task<engine::LoadedAsset> load_;
    int waiters_ = 0;
    bool abandoned_ = false;
};

}  // namespace game
