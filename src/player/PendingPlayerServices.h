#pragma once

#include "engine/schema/Schema.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/player/IPlayerResourceStats.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/IPlayerPlugin.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"

// The player character services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No stats, power-ups or equipment yet: every stat reads 0 and nothing is ever equipped.
struct PlayerCoreFacade final
    : Placeholder<PlayerCoreFacade, WithAsyncInit, WithTick, Serves<IPlayerCoreFacade>,
                  Serves<IPlayerResourceStats>>,
      IPlayerStats,
      IPlayerEquipmentService {
    IPlayerStats* Stats() override { return this; }
    IPlayerEquipmentService& Equipment() override { return *this; }
    float GetStat(PlayerStatTypeId) const override { return 0.0F; }
    float GetSpeedPowerupMultiplier() const override { return 1.0F; }
    float DoubleResourceDamageChance() const override { return 0.0F; }
    float ExtraResourcesChance() const override { return 0.0F; }
    engine::Event<ItemType>& OnEquip() override { return equipped; }
    engine::Event<ItemType> equipped;
};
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
// The base health until the calculators count stats and equipment.
struct PlayerCalculatorFacade final
    : Placeholder<PlayerCalculatorFacade, Serves<IPlayerCalculatorFacade>> {
    static constexpr std::int32_t kBaseHealth = 100;
    std::int32_t GetTotalHealth() override { return kBaseHealth; }
};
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
    IDamageable* GetPlayer() override { return nullptr; }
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

// Player plugins, placed on the player's template under their own names.
// Holds the combat switch only: never in combat, no ultimate, no combat locomotion.
class PlayerCombat final : public ComponentPlaceholder<PlayerCombat>,
                           public IPlayerPlugin,
                           public IPlayerCombatPlugin,
                           public IPlayerCombatState {
public:
    static void Describe(engine::Schema<PlayerCombat>&) {}

    void Init(PlayerBehaviour&) override { SceneInstance<IPlayerCombatState>::Set(this); }
    bool CombatEnabled() const override { return combatEnabled_; }
    void SetCombatEnabled(bool value) override { combatEnabled_ = value; }
    void ToggleCombat(bool value) override { combatEnabled_ = value; }
    bool UltimateWeaponEngaged() const override { return false; }
    bool IsInFullCombat() const override { return false; }
    const engine::LinearMixerTransition* CombatLocomotion() const override { return nullptr; }
    engine::Event<>& OnCombatStart() override { return combatStart_; }
    engine::Event<>& OnCombatEnd() override { return combatEnd_; }
    bool InCombat() const override { return false; }

protected:
    void OnDestroy() override { SceneInstance<IPlayerCombatState>::Clear(this); }

private:
    bool combatEnabled_ = true;
    engine::Event<> combatStart_;
    engine::Event<> combatEnd_;
};
// Nothing equipped changes the speed.
class PlayerEquipment final : public ComponentPlaceholder<PlayerEquipment>,
                              public IPlayerPlugin,
                              public IPlayerEquipmentPlugin {
public:
    static void Describe(engine::Schema<PlayerEquipment>&) {}

    void Init(PlayerBehaviour&) override {}
    float GetMovementSpeedMultiplier() const override { return 1.0F; }
    // No stats until the player core lands.
    int GetEquipmentCP(const Equipment&) const override { return 0; }
};

// Scene services.
struct PlayerFactory final : Placeholder<PlayerFactory> {};
struct PlayerTeleport final : Placeholder<PlayerTeleport> {};
struct PlayerSpawnPoint final : Placeholder<PlayerSpawnPoint> {};

}  // namespace game::pending
