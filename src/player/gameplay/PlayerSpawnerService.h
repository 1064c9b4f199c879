/*
 * Holds the one current spawn strategy, the flag that tells whether the player has been placed,
 * and the event raised on placement. Callers start a spawn or ask for the spot here, and both
 * requests go to the strategy. The protected members give the base interface the factory and the
 * storage it needs to replace a strategy.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"

namespace game {

class IBuildingVisibilityService;
class IPlayerCoreFacade;
class ISceneService;

// Places the player by the current strategy for the whole run; a scene change forgets that the
// player was placed but keeps the strategy until the next scene sets its own.
class PlayerSpawnerService final : public IPlayerSpawnerService, public engine::IDisposable {
public:
    static constexpr const char* kNoStrategyError = "No spawn strategy set";

    using Deps = engine::Deps<IPlayerSpawnStrategyFactory, IPlayerCoreFacade, ISceneService,
                              IBuildingVisibilityService>;
    using Contracts = engine::Contracts<IPlayerSpawnerService, engine::IDisposable>;

    PlayerSpawnerService(IPlayerSpawnStrategyFactory& strategyFactory,
                         IPlayerCoreFacade& playerCore, ISceneService& sceneService,
                         IBuildingVisibilityService& buildingVisibility);

    bool PlayerHasSpawned() const override { return playerHasSpawned_; }
    // Null until a strategy is kept and again after it is disposed of. The service keeps
    // ownership, so the pointer must not be held across a change of strategy.
    IPlayerSpawnStrategy* Strategy() override { return strategy_.get(); }
    engine::Event<>& OnPlayerSpawned() override { return playerSpawned_; }
    void SpawnAt(const engine::Vector3& position) override;
    void StartSpawnSequence() override;
    engine::Vector3 GetCurrentSpawnSpot() override;
    void Dispose() override;

protected:
    IPlayerSpawnStrategyFactory& StrategyFactory() override { return strategyFactory_; }
    void DisposeStrategy() override { strategy_.reset(); }
    // Takes ownership; a strategy still held at this point is destroyed by the assignment.
    void KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy> strategy) override {
        strategy_ = std::move(strategy);
    }

private:
    IPlayerSpawnStrategyFactory& strategyFactory_;
    IPlayerCoreFacade& playerCore_;
    IBuildingVisibilityService& buildingVisibility_;
    std::unique_ptr<IPlayerSpawnStrategy> strategy_;
    bool playerHasSpawned_ = false;
    engine::Event<> playerSpawned_;
    // Declared last, so it is built after the flag its callback writes and is destroyed before the
    // other members.
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
