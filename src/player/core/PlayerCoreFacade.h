#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerRigAssetProvider.h"

namespace game {

// The player core's one face: hands out its services, starts them in a fixed order and is the
// only driver of the stats' frame step.
class PlayerCoreFacade final : public IPlayerCoreFacade,
                               public IAsyncInitializable,
                               public engine::ITickable {
public:
    using Deps =
        engine::Deps<IPlayerStats, IPlayerEquipmentService, IPlayerRigService, IPlayerSkinService,
                     IPlayerRigAssetProvider, IPlayerProviderService, IPlayerCoreCombatService>;
    using Contracts = engine::Contracts<IPlayerCoreFacade, IAsyncInitializable, engine::ITickable>;

    PlayerCoreFacade(IPlayerStats& stats, IPlayerEquipmentService& equipment,
                     IPlayerRigService& rig, IPlayerSkinService& skins,
                     IPlayerRigAssetProvider& rigAssetProvider,
                     IPlayerProviderService& playerProvider, IPlayerCoreCombatService& coreCombat)
        : rigAssetProvider_(rigAssetProvider),
          stats_(stats),
          equipment_(equipment),
          rig_(rig),
          skins_(skins),
          playerProvider_(playerProvider),
          coreCombat_(coreCombat) {}

    IPlayerStats& Stats() override { return stats_; }
    IPlayerEquipmentService& Equipment() override { return equipment_; }
    IPlayerRigService& Rig() override { return rig_; }
    IPlayerSkinService& Skins() override { return skins_; }
    IPlayerProviderService& PlayerProvider() override { return playerProvider_; }
    IPlayerCoreCombatService& CoreCombat() override { return coreCombat_; }

    // Rig assets, then the skin (which picks the rig strategy), then the stats; a failing step
    // faults the task and the later ones do not run.
    engine::Task<void> InitializeAsync() override;
    void Tick() override { stats_.Tick(); }

private:
    IPlayerRigAssetProvider& rigAssetProvider_;
    IPlayerStats& stats_;
    IPlayerEquipmentService& equipment_;
    IPlayerRigService& rig_;
    IPlayerSkinService& skins_;
    IPlayerProviderService& playerProvider_;
    IPlayerCoreCombatService& coreCombat_;
};

}  // namespace game
