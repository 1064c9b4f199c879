/*
 * Gives the composition a type to bind for each of these features and fixes which lifecycle steps
 * and interfaces each one has. A struct passes itself to Placeholder, followed by capability tags
 * and by Serves entries for the interfaces that other code calls. Served calls answer at once with
 * a fixed result: a finished task, false, a small number, or nothing. The installer aliases group
 * a facade with its inner services for BootstrapMonoInstaller, which runs a FeatureInstaller in a
 * sub-container and a PlainInstaller in the project container. ZonesFacade stands apart, as it
 * depends on another service, the save data.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/composition/Placeholders.h"
#include "foundation/neighbours/IAnalyticsService.h"
#include "foundation/neighbours/ICrashReporterService.h"
#include "foundation/neighbours/IDiagnosisOverlay.h"
#include "foundation/neighbours/IInfoPopupService.h"
#include "foundation/neighbours/ILevelEventsService.h"
#include "foundation/neighbours/INavigationService.h"
#include "foundation/neighbours/IObjectiveSystem.h"
#include "foundation/neighbours/IPlayerGameplayFacade.h"
#include "foundation/neighbours/IPremiumFacade.h"
#include "foundation/neighbours/IZombieNestsCoreFacade.h"
#include "foundation/neighbours/IZonesFacade.h"
#include "persistence/neighbours/ICheckpointService.h"
#include "persistence/neighbours/ICompletedObjectives.h"
#include "persistence/neighbours/IHarvestToolUpgrade.h"
#include "persistence/neighbours/IZombieNestCalculatorService.h"
#include "persistence/neighbours/IZombieNestsLevelsService.h"
#include "persistence/save/ISaveDataService.h"
#include "shop/IStoreFacade.h"
#include "ui/neighbours/ISounds.h"

// The project's services that later subsystems build, as do-nothing stand-ins with the
// lifecycle capabilities of their rows in the project composition.
namespace game::pending {

// Pools and factories.
struct EquipmentFactory final : Placeholder<EquipmentFactory> {};
// The tags after the struct's own name choose its lifecycle steps: ItemsFactory has an init step,
// while RigFactory on the next line has none. The tags decide which steps a type joins, and the
// binding order in BootstrapMonoInstaller decides its place in them.
struct ItemsFactory final : Placeholder<ItemsFactory, WithInit> {};
struct RigFactory final : Placeholder<RigFactory> {};
struct IndicatorsPool final : Placeholder<IndicatorsPool, WithInit> {};
struct EffectAreaFactory final : Placeholder<EffectAreaFactory, WithInit> {};
struct ProjectilePool final : Placeholder<ProjectilePool, WithInit> {};

// UI framework and HUD.
struct InfoPopupService final : Placeholder<InfoPopupService, Serves<IInfoPopupService>> {
    // The task is already finished when it is returned, so a caller that awaits it goes straight
    // on and no popup delays the flow.
    engine::Task<void> TryShowInfoPopup() override { return engine::CompletedTask(); }
};
struct AlertService final : Placeholder<AlertService> {};

// World and map.
struct RepairableFacade final : Placeholder<RepairableFacade> {};
// Only the tick capability is asked for, so the type holds a place in the tick order without an
// init step.
struct LightService final : Placeholder<LightService, WithTick> {};
struct BuildingVisibilityService final : Placeholder<BuildingVisibilityService, WithTick> {};
struct WaypointManagerProvider final : Placeholder<WaypointManagerProvider> {};
struct MapProvider final : Placeholder<MapProvider> {};
struct WorldGambleChestRepository final : Placeholder<WorldGambleChestRepository> {};
struct WorldChestsService final : Placeholder<WorldChestsService> {};
struct WorldChestFactory final : Placeholder<WorldChestFactory, WithInit> {};
// The three compass types are grouped by a PlainInstaller and installed directly into the project
// container. The service's tick and the factory's init therefore sit among the project's own
// steps, at the position of BindCompass.
struct CompassService final : Placeholder<CompassService, WithTick> {};
struct CompassFactory final : Placeholder<CompassFactory, WithInit> {};
struct CompassRepository final : Placeholder<CompassRepository> {};
using CompassInstaller = PlainInstaller<CompassService, CompassFactory, CompassRepository>;

// Player character.
struct PlayerCoreFacade final : Placeholder<PlayerCoreFacade, WithAsyncInit, WithTick> {};
// An inner service of PlayerCoreFacadeInstaller, like the types down to PlayerCoreCombatService.
// They carry no tags; the facade, first in the installer's list, has the async init and the tick
// for the whole feature.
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
// Has no lifecycle tag, yet the composition binds it NonLazy, so it is created at start without
// taking part in any later step.
struct SkinsFacade final : Placeholder<SkinsFacade> {};
struct SkinsUnlockService final : Placeholder<SkinsUnlockService> {};
struct SkinsOfferService final : Placeholder<SkinsOfferService> {};
using SkinsInstaller = FeatureInstaller<SkinsFacade, SkinsUnlockService, SkinsOfferService>;
// First in its installer's list because it is the type the composition resolves from the
// sub-container; the three calculators after it are its inner services.
struct PlayerCalculatorFacade final : Placeholder<PlayerCalculatorFacade> {};
struct PlayerHealthCalculatorService final : Placeholder<PlayerHealthCalculatorService> {};
struct PlayerCombatPowerCalculatorService final : Placeholder<PlayerCombatPowerCalculatorService> {
};
struct PlayerAttackCalculatorService final : Placeholder<PlayerAttackCalculatorService> {};
using PlayerCalculatorInstaller =
    FeatureInstaller<PlayerCalculatorFacade, PlayerHealthCalculatorService,
                     PlayerCombatPowerCalculatorService, PlayerAttackCalculatorService>;
// One object plays the facade and the three services it hands out. Those three are plain bases and
// not Serves entries, so callers are meant to reach them through the accessors below. Struct
// inheritance is public by default, which lets each accessor return the object itself.
struct PlayerGameplayFacade final
    : Placeholder<PlayerGameplayFacade, WithAsyncInit, Serves<IPlayerGameplayFacade>>,
      IPlayerCombatService,
      IPlayerSpawnerService,
      IPlayerReviveService {
    // The accessors return this same object, so the references are never null and stay valid as
    // long as the facade lives.
    IPlayerCombatService& Combat() override { return *this; }
    IPlayerSpawnerService& Spawner() override { return *this; }
    IPlayerReviveService& Reviving() override { return *this; }
    // Hands out the member itself, so subscribers stay attached for the facade's whole lifetime.
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    // Returns without raising respawn, so a caller can't count on the event following this call.
    void StartSpawnSequence() override {}
    // The strategy is dropped and not stored; a later StartSpawnSequence behaves the same
    // whichever one was set.
    void SetStrategy(ReviveStrategy) override {}
    engine::Event<> respawn;
};
// Not the object that Combat() returns: the facade answers that itself. This type and
// PlayerSpawnerService and PlayerReviveService below implement none of the similarly named
// interfaces and only fill their places in the sub-container.
struct PlayerCombatService final : Placeholder<PlayerCombatService> {};
struct PlayerExpeditionService final : Placeholder<PlayerExpeditionService> {};
struct PlayerSpawnerService final : Placeholder<PlayerSpawnerService> {};
struct PlayerSpawnStrategyFactory final : Placeholder<PlayerSpawnStrategyFactory> {};
struct PlayerReviveService final : Placeholder<PlayerReviveService> {};
using PlayerGameplayInstaller =
    FeatureInstaller<PlayerGameplayFacade, PlayerCombatService, PlayerExpeditionService,
                     PlayerSpawnerService, PlayerSpawnStrategyFactory, PlayerReviveService>;

// Combat and enemies.
struct BossFacade final : Placeholder<BossFacade, WithAsyncInit, WithDispose> {};
// One of the inner services of BossFacadeInstaller. Async init and dispose are declared on
// BossFacade alone, so these five have no lifecycle step of their own.
struct BossTokensService final : Placeholder<BossTokensService> {};
struct BossFightCalculatorService final : Placeholder<BossFightCalculatorService> {};
struct BossRewardsService final : Placeholder<BossRewardsService> {};
struct BossDataProviderService final : Placeholder<BossDataProviderService> {};
struct BossesConfigsService final : Placeholder<BossesConfigsService> {};
using BossFacadeInstaller =
    FeatureInstaller<BossFacade, BossTokensService, BossFightCalculatorService, BossRewardsService,
                     BossDataProviderService, BossesConfigsService>;
struct StatusFacade final : Placeholder<StatusFacade> {};
struct StatusFactory final : Placeholder<StatusFactory> {};
using StatusesInstaller = FeatureInstaller<StatusFacade, StatusFactory>;
// The async init tag gives damage a place among the asynchronous initializations; StatusFacade
// above has none, although both are bound NonLazy next to each other.
struct DamageFacade final : Placeholder<DamageFacade, WithAsyncInit> {};
struct DamageModifierFactory final : Placeholder<DamageModifierFactory> {};
using DamagingInstaller = FeatureInstaller<DamageFacade, DamageModifierFactory>;
struct ActorRepositoryService final : Placeholder<ActorRepositoryService> {};
// Declares dispose besides async init, so it takes part in the teardown as well as in the start.
struct EnemyFacade final : Placeholder<EnemyFacade, WithAsyncInit, WithDispose> {};
struct EnemyCombatService final : Placeholder<EnemyCombatService> {};
struct EnemySpawningService final : Placeholder<EnemySpawningService> {};
struct EnemyGuidanceService final : Placeholder<EnemyGuidanceService> {};
struct EnemyUnlockService final : Placeholder<EnemyUnlockService> {};
struct EnemyRegistryService final : Placeholder<EnemyRegistryService> {};
struct EnemyPool final : Placeholder<EnemyPool> {};
using EnemyInstaller =
    FeatureInstaller<EnemyFacade, EnemyCombatService, EnemySpawningService, EnemyGuidanceService,
                     EnemyUnlockService, EnemyRegistryService, EnemyPool>;
// Grouped with combat here but bound in BindTrading, straight after the trading services. The
// order of types in this header has no bearing on the order of bindings.
struct IndicatorsService final : Placeholder<IndicatorsService> {};
struct RicochetService final : Placeholder<RicochetService> {};
// Ticks in both the ordinary and the fixed step, so a single type holds a place in two separate
// orders.
struct ActorsService final : Placeholder<ActorsService, WithTick, WithFixedTick> {};
struct AstarService final : Placeholder<AstarService, WithFixedTick, Serves<INavigationService>> {
    // Reports a finished rescan at once, so a loading sequence that awaits it isn't held up.
    engine::Task<void> GlobalRescan() override { return engine::CompletedTask(); }
};

// Items, inventory and crafting.
struct Inventory final : Placeholder<Inventory, WithAsyncInit> {};
// Alone in its group in having an async init; the initializer, data, upgrade and calculator
// services that follow are inner services without tags.
struct TrinketsFacade final : Placeholder<TrinketsFacade, WithAsyncInit> {};
struct TrinketsInitializer final : Placeholder<TrinketsInitializer> {};
struct TrinketsDataProviderService final : Placeholder<TrinketsDataProviderService> {};
struct TrinketsUpgradeService final : Placeholder<TrinketsUpgradeService> {};
struct TrinketsCalculatorService final : Placeholder<TrinketsCalculatorService> {};
struct CharmsUpgradeService final : Placeholder<CharmsUpgradeService> {};
struct CharmsCalculatorService final : Placeholder<CharmsCalculatorService> {};
using TrinketsInstaller =
    FeatureInstaller<TrinketsFacade, TrinketsInitializer, TrinketsDataProviderService,
                     TrinketsUpgradeService, TrinketsCalculatorService, CharmsUpgradeService,
                     CharmsCalculatorService>;
struct EquipmentRefundFacade final : Placeholder<EquipmentRefundFacade> {};
// Wrapped in AndSelf in the installer's list, the counterpart of BindInterfacesAndSelfTo in the
// project installer: it can be asked for by its own class. Keep the wrapper when changing the
// list, or requests by class lose their binding.
struct RefundStrategyFactory final : Placeholder<RefundStrategyFactory> {};
using EquipmentRefundInstaller =
    FeatureInstaller<EquipmentRefundFacade, AndSelf<RefundStrategyFactory>>;
struct InventoryCollectingTrackerFactory final : Placeholder<InventoryCollectingTrackerFactory> {};
struct ArtifactsFacade final : Placeholder<ArtifactsFacade> {};
struct ArtifactsSaveService final : Placeholder<ArtifactsSaveService> {};
using ArtifactsInstaller = FeatureInstaller<ArtifactsFacade, ArtifactsSaveService>;

// Economy.
struct RewardService final : Placeholder<RewardService> {};
struct TradeOffersCreator final : Placeholder<TradeOffersCreator> {};
// Bound through a PlainInstaller, so its async init and tick take their places directly in the
// project's order, between the feature facades and IndicatorsService.
struct TradeService final : Placeholder<TradeService, WithAsyncInit, WithTick> {};
struct TradeDataConverter final : Placeholder<TradeDataConverter> {};
using TradingInstaller = PlainInstaller<TradeOffersCreator, TradeService, TradeDataConverter>;
struct LootDropService final : Placeholder<LootDropService> {};

// Expeditions.
// The current hub is the saved one, by the scene table.
class ZonesFacade final : public Placeholder<ZonesFacade, Serves<IZonesFacade>>, IMapsService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    // Deps above names what the container passes here, so its list and the constructor's
    // parameters must change together, in the same types and order.
    explicit ZonesFacade(ISaveDataService& saveDataService) : saveDataService_(saveDataService) {}
    // IMapsService is a private base, since a class inherits privately unless told otherwise. The
    // conversion is allowed inside this member, so outside code gets the maps service through this
    // call and not by converting the facade.
    IMapsService& MapsService() override { return *this; }
    // Both arguments are ignored: the answer is no for every zone and every level, and callers
    // have to manage without a level config.
    bool HasZoneLevelConfig(ExpeditionZoneName, int) override { return false; }
    // The config is not kept, so the shared pointer's reference is released when the call ends.
    void SetCurrentMap(std::shared_ptr<const MapConfig>) override {}
    // Follows the save data and not SetCurrentMap, which stores nothing; setting a map therefore
    // leaves this name unchanged.
    std::string GetCurrentHubSceneName() override;

private:
    // Held by reference and not owned, so the save service must outlive the facade.
    ISaveDataService& saveDataService_;
};

// Objectives, cinematics and tutorials.
struct ObjectiveHighlight final : Placeholder<ObjectiveHighlight> {};
// No checkpoint is ever completed yet.
struct CheckpointService final : Placeholder<CheckpointService, Serves<ICheckpointService>> {
    bool IsCheckpointCompleted(const std::string&) override { return false; }
    // Records nothing: after completing some id, IsCheckpointCompleted still returns false for
    // that same id.
    void CompleteCheckpoint(const std::string&) override {}
};
// No objective is ever completed yet.
struct ObjectiveSystem final
    : Placeholder<ObjectiveSystem, Serves<IObjectiveSystem>, Serves<ICompletedObjectives>> {
    // Subscribing works, but this type never raises the event, in keeping with
    // IsObjectiveCompleted, which is false for every id.
    engine::Event<>& OnObjectiveCompleted() override { return objectiveCompleted; }
    // One override answers for completed objectives whichever of the two served interfaces a
    // caller holds, if both declare it.
    bool IsObjectiveCompleted(const std::string&) override { return false; }
    engine::Event<> objectiveCompleted;
};
struct TutorialService final : Placeholder<TutorialService> {};
struct CinematicsService final : Placeholder<CinematicsService> {};

// Hub.
// The tool stays at its first level.
struct HarvestToolUpgrade final
    : Placeholder<HarvestToolUpgrade, WithAsyncInit, Serves<IHarvestToolUpgrade>> {
    // The answer is a constant, so it is the same before and after the async init and needs no
    // loaded save.
    int GetToolLevel() override { return 1; }
};
struct GarageProgressService final : Placeholder<GarageProgressService> {};
struct GarageObjectivesService final : Placeholder<GarageObjectivesService> {};
struct NpcService final : Placeholder<NpcService> {};
// Carries the feature's async init. The composition binds it without NonLazy, so it is created
// when something first resolves it.
struct ScavengersFacade final : Placeholder<ScavengersFacade, WithAsyncInit> {};
struct ScavengersStateService final : Placeholder<ScavengersStateService> {};
struct ScavengersUpgradesService final : Placeholder<ScavengersUpgradesService> {};
struct ScavengersLootService final : Placeholder<ScavengersLootService> {};
struct ScavengersBalanceCalculator final : Placeholder<ScavengersBalanceCalculator> {};
struct ScavengersIdleLootService final : Placeholder<ScavengersIdleLootService> {};
struct ScavengersOffersService final : Placeholder<ScavengersOffersService> {};
using ScavengersInstaller =
    FeatureInstaller<ScavengersFacade, ScavengersStateService, ScavengersUpgradesService,
                     ScavengersLootService, ScavengersBalanceCalculator, ScavengersIdleLootService,
                     ScavengersOffersService>;
// The first of five notification services that go into the project container together through a
// PlainInstaller. Each of them ticks, and as there is no facade in front of them, each is bound
// there in its own right.
struct HarvestToolNotificationService final
    : Placeholder<HarvestToolNotificationService, WithTick> {};
struct GarageNotificationService final : Placeholder<GarageNotificationService, WithTick> {};
struct TraderNotificationService final : Placeholder<TraderNotificationService, WithTick> {};
struct TrainNotificationService final : Placeholder<TrainNotificationService, WithTick> {};
// The only one of the five with an async init besides its tick, so it also has a place among the
// asynchronous initializations.
struct ScavengersNotificationService final
    : Placeholder<ScavengersNotificationService, WithAsyncInit, WithTick> {};
using NotificationServicesInstaller =
    PlainInstaller<HarvestToolNotificationService, GarageNotificationService,
                   TraderNotificationService, TrainNotificationService,
                   ScavengersNotificationService>;

// Zombie nests.
// No nest run is ever unfinished until the mode exists.
// No nest level is ever completed yet, so none holds mutagen to collect.
struct ZombieNestsCoreFacade final
    : Placeholder<ZombieNestsCoreFacade, WithAsyncInit, WithDispose, Serves<IZombieNestsCoreFacade>,
                  Serves<IZombieNestsLevelsService>, Serves<IZombieNestCalculatorService>>,
      IZombieNestsGlobalProgressService {
    // The facade itself is the progress service. That interface is a plain base, while the level
    // and calculator interfaces are Serves entries and can be requested from the container
    // directly.
    IZombieNestsGlobalProgressService& GlobalProgress() override { return *this; }
    // With no level completed, the first uncompleted one is number 1; levels are counted from one
    // here, not from zero.
    int GetLastUncompletedLevelNumber() override { return 1; }
    // The argument makes no difference: 1 and 10 both give 0, which agrees with the level number
    // above, as no completed level exists to collect from.
    int CalculateTotalMutagensToCollect(int) override { return 0; }
    // Goes together with the empty ContinueZombieNest: as long as this says false, a caller that
    // checks first has no run to continue. A change to one of them has to take in the other.
    bool HasUnfinishedNestData() override { return false; }
    void ContinueZombieNest() override {}
};
// Despite the matching names, the inner services from here on implement none of the facade's
// interfaces; the facade answers those calls itself without passing them on.
struct ZombieNestsGlobalProgressService final : Placeholder<ZombieNestsGlobalProgressService> {};
struct ZombieNestsSaveService final : Placeholder<ZombieNestsSaveService> {};
struct ZombieNestCalculatorService final : Placeholder<ZombieNestCalculatorService> {};
struct ZombieNestsLevelsService final : Placeholder<ZombieNestsLevelsService> {};
struct ZombieNestsPiggyBankService final : Placeholder<ZombieNestsPiggyBankService> {};
struct ZombieNestsGasMasksService final : Placeholder<ZombieNestsGasMasksService> {};
struct ZombieNestsAnalyticsService final : Placeholder<ZombieNestsAnalyticsService> {};
using ZombieNestsCoreInstaller =
    FeatureInstaller<ZombieNestsCoreFacade, ZombieNestsGlobalProgressService,
                     ZombieNestsSaveService, ZombieNestCalculatorService, ZombieNestsLevelsService,
                     ZombieNestsPiggyBankService, ZombieNestsGasMasksService,
                     ZombieNestsAnalyticsService>;
// Bound as transient, so it must not be relied on to keep state between two requests.
struct OpenGetMoreGasMasksCommand final : Placeholder<OpenGetMoreGasMasksCommand> {};

// Live-ops.
struct ChallengesFacade final : Placeholder<ChallengesFacade, WithTick> {};
struct ChallengeFactory final : Placeholder<ChallengeFactory> {};
// The only type here with a late tick, so it has a step after the ordinary tick that no other
// service in this list shares.
struct BattlepassService final : Placeholder<BattlepassService, WithAsyncInit, WithLateTick> {};
struct PerkService final : Placeholder<PerkService> {};
// Has no tags but is bound NonLazy, so creation is its one part in the start. The five services
// after it are resolved inside its sub-container.
struct SkinsBattlepassFacade final : Placeholder<SkinsBattlepassFacade> {};
struct SkinsBattlepassPageService final : Placeholder<SkinsBattlepassPageService> {};
struct SkinsBattlepassLevelRewardService final : Placeholder<SkinsBattlepassLevelRewardService> {};
struct SkinsBattlepassPageRewardService final : Placeholder<SkinsBattlepassPageRewardService> {};
struct SkinsBattlepassCalculatorService final : Placeholder<SkinsBattlepassCalculatorService> {};
struct SkinsBattlepassSaveService final : Placeholder<SkinsBattlepassSaveService> {};
using SkinsBattlepassInstaller =
    FeatureInstaller<SkinsBattlepassFacade, SkinsBattlepassPageService,
                     SkinsBattlepassLevelRewardService, SkinsBattlepassPageRewardService,
                     SkinsBattlepassCalculatorService, SkinsBattlepassSaveService>;
struct PremiumFacade final
    : Placeholder<PremiumFacade, WithAsyncInit, WithDispose, Serves<IPremiumFacade>> {
    // Does nothing, so callers may call it at any time and as often as they like without changing
    // state.
    void RefreshBanner() override {}
};
struct PremiumSaveService final : Placeholder<PremiumSaveService> {};
struct PremiumTimeService final : Placeholder<PremiumTimeService> {};
using PremiumInstaller = FeatureInstaller<PremiumFacade, PremiumSaveService, PremiumTimeService>;
struct FeatureUnlockService final : Placeholder<FeatureUnlockService> {};
// Takes part in async init, tick and dispose, the full run from start to teardown, on behalf of
// inner services that have no tags.
struct RaceEventFacade final : Placeholder<RaceEventFacade, WithAsyncInit, WithTick, WithDispose> {
};
// Like the six types after it, listed with AndSelf, so the race event's inner services can ask for
// one another by class and not only through an interface.
struct RaceEventPlayerService final : Placeholder<RaceEventPlayerService> {};
struct RaceEventAnalyticsService final : Placeholder<RaceEventAnalyticsService> {};
struct RaceEventSaveDataService final : Placeholder<RaceEventSaveDataService> {};
struct RaceEventProgressService final : Placeholder<RaceEventProgressService> {};
struct RaceEventParticipantsFactory final : Placeholder<RaceEventParticipantsFactory> {};
struct RaceEventTimeService final : Placeholder<RaceEventTimeService> {};
struct RaceEventBotSkinsService final : Placeholder<RaceEventBotSkinsService> {};
using RaceEventInstaller =
    FeatureInstaller<RaceEventFacade, AndSelf<RaceEventPlayerService>,
                     AndSelf<RaceEventAnalyticsService>, AndSelf<RaceEventSaveDataService>,
                     AndSelf<RaceEventProgressService>, AndSelf<RaceEventParticipantsFactory>,
                     AndSelf<RaceEventTimeService>, AndSelf<RaceEventBotSkinsService>>;
// Not part of RaceEventInstaller: the composition binds it in the project container, right after
// the facade, so other services can request it there.
struct ShowRaceEventOfferCommand final : Placeholder<ShowRaceEventOfferCommand> {};
struct BoostsService final : Placeholder<BoostsService, WithTick> {};

// Shop, store and offers.
struct ShopManager final : Placeholder<ShopManager, WithAsyncInit> {};
struct SoftPurchaseService final : Placeholder<SoftPurchaseService> {};
struct ShopCrateManager final : Placeholder<ShopCrateManager> {};
struct ShopSaveService final : Placeholder<ShopSaveService> {};
using ShopManagerInstaller =
    FeatureInstaller<ShopManager, SoftPurchaseService, ShopCrateManager, ShopSaveService>;
// Bound NonLazy with an async init and a dispose, so it exists from the start even if no screen
// asks for an offer.
struct OfferFacade final : Placeholder<OfferFacade, WithAsyncInit, WithDispose> {};
struct OffersTimeService final : Placeholder<OffersTimeService> {};
struct OfferInfoService final : Placeholder<OfferInfoService> {};
struct OfferSaveService final : Placeholder<OfferSaveService> {};
struct OffersFactory final : Placeholder<OffersFactory> {};
using OffersInstaller = FeatureInstaller<OfferFacade, OffersTimeService, OfferInfoService,
                                         OfferSaveService, OffersFactory>;
struct GameStartOffersService final : Placeholder<GameStartOffersService, WithAsyncInit> {};
struct PaidProductsFacade final : Placeholder<PaidProductsFacade> {};
// Doubles as its own purchase service, in the same way as the player and nest facades above. Only
// IStoreFacade is a Serves entry, so the purchase service is reached through Purchaser().
struct StoreFacade final : Placeholder<StoreFacade, WithAsyncInit, Serves<IStoreFacade>>,
                           IStorePurchaseService {
    IStorePurchaseService& Purchaser() override { return *this; }
    // Constantly false, so code that waits for a pending purchase to end goes on at once.
    bool IsPurchasePending() const override { return false; }
    // The event lives in the facade and is not raised here; a subscriber gets a valid reference
    // but no product id.
    engine::Event<StoreProductTypeId>& OnPurchased() override { return purchased; }
    engine::Event<StoreProductTypeId> purchased;
};
struct StoreSaveService final : Placeholder<StoreSaveService> {};
struct StorePlatformPurchaseService final : Placeholder<StorePlatformPurchaseService> {};
struct StoreExtensionService final : Placeholder<StoreExtensionService> {};
struct StoreInfoService final : Placeholder<StoreInfoService> {};
struct StoreTimeService final : Placeholder<StoreTimeService> {};
struct StoreResetService final : Placeholder<StoreResetService> {};
// Separate from the IStorePurchaseService that Purchaser() returns: this type doesn't implement
// that interface and only takes its place among the inner services.
struct StorePurchaseService final : Placeholder<StorePurchaseService> {};
struct StoreFactory final : Placeholder<StoreFactory> {};
using StoreInstaller = FeatureInstaller<StoreFacade, StoreSaveService, StorePlatformPurchaseService,
                                        StoreExtensionService, StoreInfoService, StoreTimeService,
                                        StoreResetService, StorePurchaseService, StoreFactory>;
// Has an async init like StoreFacade and OfferFacade, but its binding lacks NonLazy, so it isn't
// created until something resolves it.
struct SandwichOfferFacade final : Placeholder<SandwichOfferFacade, WithAsyncInit> {};
struct SandwichOfferTimeService final : Placeholder<SandwichOfferTimeService> {};
struct SandwichOfferSaveService final : Placeholder<SandwichOfferSaveService> {};
struct SandwichOfferTypeService final : Placeholder<SandwichOfferTypeService> {};
struct SandwichOfferResetService final : Placeholder<SandwichOfferResetService> {};
using SandwichOfferInstaller =
    FeatureInstaller<SandwichOfferFacade, SandwichOfferTimeService, SandwichOfferSaveService,
                     SandwichOfferTypeService, SandwichOfferResetService>;
struct ShowSandwichOfferCommand final : Placeholder<ShowSandwichOfferCommand> {};

// Platform services.
struct RewardedSkipService final : Placeholder<RewardedSkipService> {};
struct AnalyticsService final : Placeholder<AnalyticsService, Serves<IAnalyticsService>> {
    // The Send calls have empty bodies and return nothing, so callers can report at any moment,
    // even before the async init, and can't tell that no data left the game.
    void SendResourceStateChanged() override {}
    void SendGameLoadTime() override {}
    void SendBuildNumber() override {}
    void SendLogin() override {}
};
// The one inner service in a FeatureInstaller list that has a lifecycle tag of its own; elsewhere
// the tags sit on the facade. The async init therefore belongs to the sender and not to
// AnalyticsService.
struct AnalyticsSenderService final : Placeholder<AnalyticsSenderService, WithAsyncInit> {};
struct ResourceMovementAnalyticsService final : Placeholder<ResourceMovementAnalyticsService> {};
struct EquipmentStateAnalyticsService final : Placeholder<EquipmentStateAnalyticsService> {};
struct ResourceStateAnalyticsService final : Placeholder<ResourceStateAnalyticsService> {};
using AnalyticsInstaller = FeatureInstaller<
    AnalyticsService, AndSelf<AnalyticsSenderService>, AndSelf<ResourceMovementAnalyticsService>,
    AndSelf<EquipmentStateAnalyticsService>, AndSelf<ResourceStateAnalyticsService>>;
struct WatchedAdsTrackService final : Placeholder<WatchedAdsTrackService, WithAsyncInit> {};
struct LevelEventsService final : Placeholder<LevelEventsService, Serves<ILevelEventsService>> {
    void SendCurrentLevelEventStart() override {}
    // The same index whatever level is played, so it can't be used to tell two levels apart.
    int GetCurrentEventLevelIndex() override { return 0; }
};
// Initialize below comes from the served interface and not from a WithInit tag. The type has no
// lifecycle step, so whoever holds the interface has to make the call.
struct CrashReporterService final
    : Placeholder<CrashReporterService, Serves<ICrashReporterService>> {
    // Finishes at once and can't report a failure, so startup code awaiting it simply continues.
    engine::Task<void> Initialize() override { return engine::CompletedTask(); }
};

// Audio and visual effects.
struct Sounds final : ComponentPlaceholder<Sounds, Serves<ISounds>> {
    // Returns a reference to the member, so it is valid only while the component exists. Sounds is
    // added to a game object with AddComponent, hence its base ComponentPlaceholder in place of
    // Placeholder.
    const SoundEvents& Events() const override { return events; }
    void InitVolumes() override {}
    // The volume is discarded: setting 0.5 stores nothing that a later call could read back. The
    // same holds for the music volume.
    void SetSoundVolume(float) override {}
    void SetMusicVolume(float) override {}
    void SetSoundSettings() override {}
    void SetMusicSettings() override {}
    SoundEvents events;
};
// Resolved from a sub-container together with a player and a pool, and bound without NonLazy, so
// none of it is needed until the first request.
struct ParticleBurstService final : Placeholder<ParticleBurstService> {};
struct ParticleBurstPlayer final : Placeholder<ParticleBurstPlayer> {};
struct ParticleBurstPool final : Placeholder<ParticleBurstPool> {};
using ParticleBurstInstaller =
    FeatureInstaller<ParticleBurstService, ParticleBurstPlayer, ParticleBurstPool>;
struct EaseService final : Placeholder<EaseService> {};
struct ShakeHandlerService final : Placeholder<ShakeHandlerService> {};

// Mini-games and driving.
struct MiniGamesFacade final : Placeholder<MiniGamesFacade, WithTick, WithDispose> {};
// Listed with AndSelf like the other four inner services of the mini-games, so each can be
// requested by its class. Tick and dispose belong to MiniGamesFacade.
struct MiniGameAssets final : Placeholder<MiniGameAssets> {};
struct WaterPipeMiniGameService final : Placeholder<WaterPipeMiniGameService> {};
struct CircuitBoardMiniGameService final : Placeholder<CircuitBoardMiniGameService> {};
struct WireMiniGameService final : Placeholder<WireMiniGameService> {};
struct WireMiniGameFactory final : Placeholder<WireMiniGameFactory> {};
using MiniGamesInstaller =
    FeatureInstaller<MiniGamesFacade, AndSelf<MiniGameAssets>, AndSelf<WaterPipeMiniGameService>,
                     AndSelf<CircuitBoardMiniGameService>, AndSelf<WireMiniGameService>,
                     AndSelf<WireMiniGameFactory>>;

// Debug and diagnostics tools.
struct DiagnosisOverlay final : ComponentPlaceholder<DiagnosisOverlay, Serves<IDiagnosisOverlay>> {
};
// An ordinary service bound in BindDiagnostics, whereas DiagnosisOverlay above is a component that
// CreateDiagnosisOverlay puts on an object of its own.
struct DiagnosisRepository final : Placeholder<DiagnosisRepository> {};

}  // namespace game::pending
