#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

// The player character services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct PlayerCoreFacade final : Placeholder<PlayerCoreFacade, WithAsyncInit, WithTick> {};
struct PlayerStats final : Placeholder<PlayerStats> {};
struct PlayerEquipmentService final : Placeholder<PlayerEquipmentService> {};
struct PlayerRigService final : Placeholder<PlayerRigService> {};
struct PlayerSkinService final : Placeholder<PlayerSkinService> {};
struct PlayerRigStrategyFactory final : Placeholder<PlayerRigStrategyFactory> {};
struct PlayerRigAssetProvider final : Placeholder<PlayerRigAssetProvider> {};
struct PlayerProviderService final : Placeholder<PlayerProviderService> {};
struct PlayerCoreCombatService final : Placeholder<PlayerCoreCombatService> {};
using PlayerCoreFacadeInstaller =
    FeatureInstaller<PlayerCoreFacade, PlayerStats, PlayerEquipmentService, PlayerRigService,
                     PlayerSkinService, PlayerRigStrategyFactory, PlayerRigAssetProvider,
                     PlayerProviderService, PlayerCoreCombatService>;
struct SkinsFacade final : Placeholder<SkinsFacade> {};
struct SkinsUnlockService final : Placeholder<SkinsUnlockService> {};
struct SkinsOfferService final : Placeholder<SkinsOfferService> {};
using SkinsInstaller = FeatureInstaller<SkinsFacade, SkinsUnlockService, SkinsOfferService>;
struct PlayerCalculatorFacade final : Placeholder<PlayerCalculatorFacade> {};
struct PlayerHealthCalculatorService final : Placeholder<PlayerHealthCalculatorService> {};
struct PlayerCombatPowerCalculatorService final : Placeholder<PlayerCombatPowerCalculatorService> {
};
struct PlayerAttackCalculatorService final : Placeholder<PlayerAttackCalculatorService> {};
using PlayerCalculatorInstaller =
    FeatureInstaller<PlayerCalculatorFacade, PlayerHealthCalculatorService,
                     PlayerCombatPowerCalculatorService, PlayerAttackCalculatorService>;
struct PlayerGameplayFacade final
    : Placeholder<PlayerGameplayFacade, WithAsyncInit, Serves<IPlayerGameplayFacade>>,
      IPlayerCombatService,
      IPlayerSpawnerService,
      IPlayerReviveService {
    IPlayerCombatService& Combat() override { return *this; }
    IPlayerSpawnerService& Spawner() override { return *this; }
    IPlayerReviveService& Reviving() override { return *this; }
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    void StartSpawnSequence() override {}
    void SetStrategy(ReviveStrategy) override {}
    engine::Event<> respawn;
};
struct PlayerCombatService final : Placeholder<PlayerCombatService> {};
struct PlayerExpeditionService final : Placeholder<PlayerExpeditionService> {};
struct PlayerSpawnerService final : Placeholder<PlayerSpawnerService> {};
struct PlayerSpawnStrategyFactory final : Placeholder<PlayerSpawnStrategyFactory> {};
struct PlayerReviveService final : Placeholder<PlayerReviveService> {};
using PlayerGameplayInstaller =
    FeatureInstaller<PlayerGameplayFacade, PlayerCombatService, PlayerExpeditionService,
                     PlayerSpawnerService, PlayerSpawnStrategyFactory, PlayerReviveService>;

// Scene services.
struct PlayerFactory final : Placeholder<PlayerFactory> {};
struct PlayerTeleport final : Placeholder<PlayerTeleport> {};
struct PlayerSpawnPoint final : Placeholder<PlayerSpawnPoint> {};

}  // namespace game::pending
