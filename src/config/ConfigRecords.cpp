#include "config/ConfigRecords.h"

namespace game {

void RegisterConfigTypes(engine::TypeRegistry& types) {
    types.Register<AssetCollectionConfig>("AssetCollectionConfig");
    types.Register<MapConfig>("MapConfig");
    types.Register<ResourceConfig>("ResourceConfig");
    types.Register<CurrencyResourceConfig>("CurrencyResourceConfig");
    types.Register<MaterialResourceConfig>("MaterialResourceConfig");
    types.Register<TokenResourceConfig>("TokenResourceConfig");
    types.Register<EnemyConfig2>("EnemyConfig2");
    types.Register<EnemyAbilityConfig>("EnemyAbilityConfig");
    types.Register<LootTableConfig>("LootTableConfig");
    types.Register<MerchantSellResourcesConfig>("MerchantSellResourcesConfig");
    types.Register<CarVisualsConfig>("CarVisualsConfig");
    types.Register<MerchantItemsConfig>("MerchantItemsConfig");
    types.Register<ScavengersConfig>("ScavengersConfig");
    types.Register<TradeOffersConfig>("TradeOffersConfig");
    types.Register<TrainTradeOfferConfig>("TrainTradeOfferConfig");
    types.Register<GarageConfig>("GarageConfig");
    types.Register<FontConfig>("FontConfig");
    types.Register<WeaponConfig>("WeaponConfig");
    types.Register<ExpeditionZoneConfigEditor>("ExpeditionZoneConfigEditor");
    types.Register<LightConfig>("LightConfig");
    types.Register<TrinketsDatabase>("TrinketsDatabase");
    types.Register<BattlepassConfig>("BattlepassConfig");
    types.Register<BattlepassPurchaseWidgetConfig>("BattlepassPurchaseWidgetConfig");
    types.Register<DatabaseConfig>("DatabaseConfig");
    types.Register<HapticsDb>("HapticsDb");
    types.Register<DecorationConfig>("DecorationConfig");
    types.Register<QualityConfig>("QualityConfig");
    types.Register<PlayerBonusDatabase>("PlayerBonusDatabase");
    types.Register<ConverterConfig>("ConverterConfig");
    types.Register<BodyEquipmentConfig>("BodyEquipmentConfig");
    types.Register<CombatWeaponConfig>("CombatWeaponConfig");
    types.Register<MergeRulesConfig>("MergeRulesConfig");
    types.Register<ChallengeConfig>("ChallengeConfig");
    types.Register<NotificationsInfoConfig>("NotificationsInfoConfig");
    types.Register<TrinketConfig>("TrinketConfig");
    types.Register<StatusConfig>("StatusConfig");
    types.Register<ArtifactConfig>("ArtifactConfig");
    types.Register<WireMiniGameConfig>("WireMiniGameConfig");
    types.Register<PieceGatherConfig>("PieceGatherConfig");
    types.Register<TapAnimationConfig>("TapAnimationConfig");
    types.Register<FeatureUnlockConfig>("FeatureUnlockConfig");
    types.Register<ZombieNestsVisualsConfig>("ZombieNestsVisualsConfig");
    types.Register<StoreProductConfig>("StoreProductConfig");
    types.Register<OfferConfig>("OfferConfig");
    types.Register<SkinConfig>("SkinConfig");
    types.Register<SkinsBattlepassColumnConfig>("SkinsBattlepassColumnConfig");
    types.Register<RaceEventPlaceRewardConfig>("RaceEventPlaceRewardConfig");
    types.Register<NpcConfig>("NpcConfig");
    types.Register<NewFeatureConfig>("NewFeatureConfig");
    types.Register<WorldGambleChestConfig>("WorldGambleChestConfig");
    types.Register<CameraFollowTargetConfig>("CameraFollowTargetConfig");
}

}  // namespace game
