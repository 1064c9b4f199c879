/*
 * Defines the storage block behind ConfigsService, for the sources that fill or read it. Single
 * records are shared pointers, unkeyed groups are plain arrays, and groups with an identifier pair
 * an array with a map over the same shared records.
 */
#pragma once

// What the configuration service holds once loaded (internal to the service's sources).

#include <map>
#include <stdexcept>
#include <string>

#include "config/ConfigsService.h"

namespace game {

// A group looked up by identifier: the group's array and a map over it.
template <typename Id, typename T>
struct KeyedConfigs {
    // Keeps the group's own order, which the map loses because std::map iterates by ascending Id.
    ConfigArray<T> all;
    // Has room for one record per identifier, which is why a duplicate makes Load throw. Read it
    // with find or at: operator[] would insert a null record for an unknown identifier.
    std::map<Id, ConfigPtr<T>> byId;
};

// A freshly constructed block has null pointers and empty arrays.
struct ConfigsService::Held {
    ConfigPtr<AssetCollectionConfig> assetCollectionConfig;
    KeyedConfigs<MapType, MapConfig> maps;
    // The array half has the type FindResourceBaseConfig takes for string keys; the map half
    // serves ResourceTypeId.
    KeyedConfigs<ResourceTypeId, ResourceBaseConfig> resources;
    ConfigArray<EnemyConfig2> enemyConfigs;
    ConfigPtr<game::MerchantSellResourcesConfig> merchantSellResourcesConfig;
    ConfigPtr<game::CarVisualsConfig> carVisualsConfig;
    ConfigPtr<game::MerchantItemsConfig> merchantItemsConfig;
    ConfigPtr<game::ScavengersConfig> scavengersConfig;
    std::vector<TradeOffer> tradeOffers;
    ConfigPtr<TrainTradeOfferConfig> trainTradeOffersConfig;
    ConfigPtr<game::GarageConfig> garageConfig;
    ConfigPtr<game::FontConfig> fontConfig;
    ConfigPtr<WeaponConfig> harvestingToolConfig;
    game::ExpeditionsConfig expeditionsConfig;
    ConfigPtr<game::LightConfig> lightConfig;
    ConfigPtr<game::TrinketsDatabase> trinketsDatabase;
    ConfigPtr<game::BattlepassConfig> battlepassConfig;
    ConfigPtr<game::BattlepassPurchaseWidgetConfig> battlepassPurchaseWidgetConfig;
    // Load throws without this record, so a block that was accepted has it.
    ConfigPtr<DatabaseConfig> database;
    ConfigPtr<game::NotificationsInfoConfig> notificationsInfoConfig;
    ConfigArray<TrinketConfig> trinketConfigs;
    KeyedConfigs<StatusTypeId, StatusConfig> statuses;
    KeyedConfigs<ArtifactTypeId, ArtifactConfig> artifacts;
    ConfigArray<EnemyAbilityConfig> enemyAbilityConfigs;
    ConfigPtr<game::WireMiniGameConfig> wireMiniGameConfig;
    KeyedConfigs<PieceGatherTypeId, PieceGatherConfig> pieceGathers;
    KeyedConfigs<TapAnimationWidgetType, TapAnimationConfig> tapAnimations;
    KeyedConfigs<FeatureTypeId, FeatureUnlockConfig> featureUnlocks;
    ConfigPtr<game::ZombieNestsVisualsConfig> zombieNestsVisualsConfig;
    // These three groups carry no identifier map, so the duplicate check of the keyed groups does
    // not cover them.
    ConfigArray<StoreProductConfig> storeProductConfigs;
    ConfigArray<OfferConfig> offerConfigs;
    ConfigArray<SkinConfig> skinConfigs;
    KeyedConfigs<SkinTypeId, SkinsBattlepassColumnConfig> skinsBattlepassColumns;
    KeyedConfigs<RaceEventPlaceTypeId, RaceEventPlaceRewardConfig> raceEventPlaceRewards;
    // Its order is not stable: GetRandomBodyEquipmentId shuffles the body equipment.
    ConfigArray<EquipmentConfig> bodyEquipmentConfigs;
    ConfigArray<EquipmentConfig> weaponEquipmentConfigs;
    KeyedConfigs<NpcTypeId, NpcConfig> npcs;
    KeyedConfigs<SpeechBubbleNewFeatureType, NewFeatureConfig> newFeatures;
    ConfigPtr<game::WorldGambleChestConfig> worldGambleChestConfig;
};

// The first resource config of the key (ordinal), logged when there is none.
ConfigPtr<ResourceBaseConfig> FindResourceBaseConfig(const ConfigArray<ResourceBaseConfig>& all,
                                                     const std::string& key);

}  // namespace game
