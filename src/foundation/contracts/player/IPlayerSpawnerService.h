#pragma once

#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/di/ExtraArgs.h"
#include "engine/math/Vector3.h"
#include "foundation/contracts/player/IPlayerSpawnStrategy.h"
#include "foundation/contracts/player/IPlayerSpawnStrategyFactory.h"

namespace game {

// Places the scene's player, by the strategy the scene set.
class IPlayerSpawnerService {
public:
    virtual ~IPlayerSpawnerService() = default;

    // Since the last SpawnAt of the current scene.
    virtual bool PlayerHasSpawned() const = 0;
    // Null until a strategy is set.
    virtual IPlayerSpawnStrategy* Strategy() = 0;
    // Raised after every SpawnAt, never by a respawn.
    virtual engine::Event<>& OnPlayerSpawned() = 0;
    // Without a player: logged, nothing happens.
    virtual void SpawnAt(const engine::Vector3& position) = 0;
    // Without a strategy: logged, nobody is placed.
    virtual void StartSpawnSequence() = 0;
    // Without a strategy: logged, the origin.
    virtual engine::Vector3 GetCurrentSpawnSpot() = 0;

    // Disposes the current strategy, then makes a T with the extra arguments and keeps it;
    // no sequence starts.
    template <typename T>
    T& SetStrategy(engine::ExtraArgs args = {}) {
        DisposeStrategy();
        std::unique_ptr<T> made = StrategyFactory().Create<T>(args);
        T& strategy = *made;
        KeepStrategy(std::move(made));
        return strategy;
    }

protected:
    virtual IPlayerSpawnStrategyFactory& StrategyFactory() = 0;
    virtual void DisposeStrategy() = 0;
    virtual void KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy> strategy) = 0;
};

}  // namespace game
