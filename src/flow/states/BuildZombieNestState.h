#pragma once

#include <cstdint>
#include <string>

#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "expeditions/run/IResourceHandleService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

class IZombieNestBarrel;
class MTRandomModule;

// Builds the nest level from the run's seed over several frames behind the progress curtain:
// chunks, the barrels the level keeps, the mutagen in them (each barrel's saved amount again
// on a continued run), the player, what the interrupted run had done; then play follows.
class BuildZombieNestState final : public IState, public IEnter {
public:
    using Deps =
        engine::Deps<IGameStateMachine, IZombieNestsGameplayServices, IZombieNestsCoreFacade,
                     IPlayerGameplayFacade, IConfigsService, IMap, ILightService,
                     IResourceHandleService, IEnemyFacade, ILoadingProgressCurtain>;

    BuildZombieNestState(IGameStateMachine& stateMachine, IZombieNestsGameplayServices& gameplay,
                         IZombieNestsCoreFacade& core, IPlayerGameplayFacade& playerGameplay,
                         IConfigsService& configsService, IMap& map, ILightService& lightService,
                         IResourceHandleService& resourceHandleService, IEnemyFacade& enemyFacade,
                         ILoadingProgressCurtain& progressCurtain);

    void Enter() override;

private:
    engine::Task<void> RunBuild();
    // Throws naming what failed: a chunk list without a needed pick, a chunk that cannot load.
    engine::Task<void> BuildLevel();
    void OnBuildFailed(const std::string& reason);
    // Leaves the allowance of regular barrels, one removal per frame.
    engine::Task<void> RemoveExcessBarrels(MTRandomModule& mtRandom);
    void CheckForDestroyedBarrels();
    void SetupRegularBarrelsMutagenDrops();
    void SetupFinalBarrelsMutagenDrops();
    // The saved amount, else the computed one (then saved), split into stages of a
    // stagesInAmount-th of it (at least 1 each).
    void SetupBarrelDrops(IZombieNestBarrel& barrel, int computedAmount, float stagesInAmount);
    void AddMissingMutagen();
    // The nest's own strategy places the player.
    void SpawnPlayer();
    void AddDropStage(int mutagenInThisStage, IZombieNestBarrel& barrel);
    void AddResourcesFromSaveData();
    int RegularBarrelsInLevel() const;

    IGameStateMachine& stateMachine_;
    IZombieNestsGameplayServices& gameplay_;
    IZombieNestsCoreFacade& core_;
    IPlayerGameplayFacade& playerGameplay_;
    IConfigsService& configsService_;
    IMap& map_;
    ILightService& lightService_;
    IResourceHandleService& resourceHandleService_;
    IEnemyFacade& enemyFacade_;
    ILoadingProgressCurtain& progressCurtain_;
    int mutagenOnLevel_ = 0;
    std::uint32_t seed_ = 0;
};

}  // namespace game
