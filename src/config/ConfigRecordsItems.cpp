/*
 * Enters the item, trade and store records into the given registry, one row per type. It is one of
 * the parts called by RegisterConfigTypes and has no effect beyond that registry. A new record of
 * this group needs a row here and its header included, or its name will not resolve.
 */
#include "config/ConfigRecords.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/UltimateKindConfigs.h"
#include "config/records/UltimateWeaponConfig.h"

namespace game {

// The records of resources, equipment, trading and the store.
void RegisterItemAndEconomyConfigTypes(engine::TypeRegistry& types) {
    // The string is the name used for lookup and is written apart from the type, so the compiler
    // does not notice a misspelled one. Keep both the same when renaming a record.
    types.Register<ResourceConfig>("ResourceConfig");
    types.Register<CurrencyResourceConfig>("CurrencyResourceConfig");
    types.Register<MaterialResourceConfig>("MaterialResourceConfig");
    types.Register<TokenResourceConfig>("TokenResourceConfig");
    types.Register<LootTableConfig>("LootTableConfig");
    types.Register<ResourcePackConfig>("ResourcePackConfig");
    types.Register<MerchantSellResourcesConfig>("MerchantSellResourcesConfig");
    types.Register<MerchantItemsConfig>("MerchantItemsConfig");
    types.Register<TradeOffersConfig>("TradeOffersConfig");
    types.Register<TrainTradeOfferConfig>("TrainTradeOfferConfig");
    types.Register<WeaponConfig>("WeaponConfig");
    types.Register<TrinketsDatabase>("TrinketsDatabase");
    types.Register<QualityConfig>("QualityConfig");
    types.Register<ConverterConfig>("ConverterConfig");
    types.Register<ResourceConverterConfig>("ResourceConverterConfig");
    types.Register<ProduceConverterConfig>("ProduceConverterConfig");
    types.Register<BodyEquipmentConfig>("BodyEquipmentConfig");
    // Refers to animation clips, whose types RegisterConfigTypes adds only after this function has
    // returned.
    types.Register<CombatWeaponConfig>("CombatWeaponConfig");
    types.Register<MergeRulesConfig>("MergeRulesConfig");
    types.Register<TrinketConfig>("TrinketConfig");
    types.Register<ArtifactConfig>("ArtifactConfig");
    types.Register<StoreProductConfig>("StoreProductConfig");
    types.Register<OfferConfig>("OfferConfig");
    types.Register<SkinConfig>("SkinConfig");
    // Each kind of ultimate below has its own name beside this one, so catalog data can ask for
    // the exact type.
    types.Register<UltimateWeaponConfig>("UltimateWeaponConfig");
    types.Register<GrenadeUltimateWeaponConfig>("GrenadeUltimateWeaponConfig");
    types.Register<PlantedExplosiveUltimateWeaponConfig>("PlantedExplosiveUltimateWeaponConfig");
    types.Register<AdrenalineUltimateWeaponConfig>("AdrenalineUltimateWeaponConfig");
    types.Register<DroneUltimateWeaponConfig>("DroneUltimateWeaponConfig");
}

}  // namespace game
