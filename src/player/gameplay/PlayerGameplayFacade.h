#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class IPlayerCoreFacade;

// The one entry to the player's in-play services; the player itself is asked of the core's
// provider on every call, so a new scene's player is found without being told.
class PlayerGameplayFacade final : public IPlayerGameplayFacade, public IAsyncInitializable {
public:
    using Deps = engine::Deps<IPlayerCombatService, IPlayerExpeditionService, IPlayerSpawnerService,
                              IPlayerReviveService, IPlayerCoreFacade>;
    using Contracts = engine::Contracts<IPlayerGameplayFacade, IAsyncInitializable>;

    PlayerGameplayFacade(IPlayerCombatService& combat, IPlayerExpeditionService& expedition,
                         IPlayerSpawnerService& spawner, IPlayerReviveService& reviving,
                         IPlayerCoreFacade& playerCore)
        : playerCore_(playerCore),
          combat_(combat),
          expedition_(expedition),
          spawner_(spawner),
          reviving_(reviving) {}

    IPlayerCombatService& Combat() override { return combat_; }
    IPlayerExpeditionService& Expedition() override { return expedition_; }
    IPlayerSpawnerService& Spawner() override { return spawner_; }
    IPlayerReviveService& Reviving() override { return reviving_; }
    IDamageable* GetPlayer() override;
    engine::Vector3 GetPlayerPosition() override;
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }

private:
    IPlayerCoreFacade& playerCore_;
    IPlayerCombatService& combat_;
    IPlayerExpeditionService& expedition_;
    IPlayerSpawnerService& spawner_;
    IPlayerReviveService& reviving_;
};

}  // namespace game
