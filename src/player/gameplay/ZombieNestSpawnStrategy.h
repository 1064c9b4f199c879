#pragma once

#include "assets/IAssets.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/contracts/player/IPlayerSpawnStrategy.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/core/IPlayerCoreFacade.h"

// Its collaborators are complete here: the container makes the strategy wherever a spawner is
// told to set it.
namespace game {

// A nest run: a player who holds mutagen comes back at the revive point nearest the next
// barrel; a fresh run enters at the nest's spawn point and slides down its ladder.
class ZombieNestSpawnStrategy final : public IPlayerSpawnStrategy {
public:
    static constexpr float Y_ROTATION_TO_ENTRANCE_LADDER = 90.0F;
    static constexpr const char* kNoNestError =
        "[ZombieNestSpawnStrategy] No nest run is built; the player goes to the origin";

    using Deps = engine::Deps<IPlayerSpawnerService, IZombieNestsCoreGameplay, IPlayerCoreFacade,
                              IAssets, IBoostsService>;

    ZombieNestSpawnStrategy(IPlayerSpawnerService& spawner, IZombieNestsCoreGameplay& nestsCore,
                            IPlayerCoreFacade& playerCore, IAssets& assets,
                            IBoostsService& boostsService)
        : spawner_(spawner),
          nestsCore_(nestsCore),
          playerCore_(playerCore),
          assets_(assets),
          boostsService_(boostsService) {}

    engine::Vector3 GetCurrentSpawnSpot() override;
    void StartSpawnSequence() override;

private:
    // The run's collected mutagen; 0 without a run.
    int CollectedMutagen();

    IPlayerSpawnerService& spawner_;
    IZombieNestsCoreGameplay& nestsCore_;
    IPlayerCoreFacade& playerCore_;
    IAssets& assets_;
    IBoostsService& boostsService_;
};

}  // namespace game
