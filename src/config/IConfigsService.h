#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecords.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/hub/RepairableBuildingType.h"

namespace game {

template <typename T>
using ConfigPtr = std::shared_ptr<const T>;
template <typename T>
using ConfigArray = std::vector<ConfigPtr<T>>;

// The single access point to the shipped configuration assets and the remote game
// configuration. Load fills everything once; from then on the held records never change.
// Arrays keep their group's order and may hold null for an asset of the wrong type; lookups
// that miss log the identifier and answer null. Type names are written game:: here because
// most operations share their record's name.
class IConfigsService {
public:
    virtual ~IConfigsService() = default;

    virtual const std::vector<TradeOffer>& TradeOffers() const = 0;
    virtual ConfigPtr<game::TrainTradeOfferConfig> TrainTradeOffersConfig() const = 0;
    // Load once per address, in the release category "common".
    virtual engine::Task<ConfigPtr<CameraFollowTargetConfig>>
    GetDefaultCameraFollowTargetConfig() = 0;
    virtual engine::Task<ConfigPtr<CameraFollowTargetConfig>>
    GetObjectiveCameraFollowTargetConfig() = 0;
    virtual ConfigPtr<DatabaseConfig> Database() const = 0;
    virtual const game::ExpeditionsConfig& ExpeditionsConfig() const = 0;
    virtual ConfigPtr<game::GarageConfig> GarageConfig() const = 0;
    virtual ConfigPtr<game::MerchantSellResourcesConfig> MerchantSellResourcesConfig() const = 0;
    // The remote record in place now.
    virtual game::RemoteGameConfig& RemoteGameConfig() = 0;
    virtual ConfigPtr<game::CarVisualsConfig> CarVisualsConfig() const = 0;
    virtual ConfigPtr<WeaponConfig> HarvestingToolConfig() const = 0;
    virtual ConfigPtr<game::MerchantItemsConfig> MerchantItemsConfig() const = 0;
    virtual ConfigPtr<game::ScavengersConfig> ScavengersConfig() const = 0;
    virtual ConfigPtr<game::LightConfig> LightConfig() const = 0;
    virtual ConfigPtr<game::TrinketsDatabase> TrinketsDatabase() const = 0;
    virtual ConfigPtr<ResourceBaseConfig> GetResourceBaseConfig(const std::string& key) const = 0;
    virtual ConfigPtr<game::BattlepassConfig> BattlepassConfig() const = 0;
    virtual ConfigPtr<game::NotificationsInfoConfig> NotificationsInfoConfig() const = 0;
    virtual const ConfigArray<TrinketConfig>& TrinketConfigs() const = 0;
    virtual const ConfigArray<EnemyAbilityConfig>& EnemyAbilityConfigs() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual ConfigPtr<game::WireMiniGameConfig> WireMiniGameConfig() const = 0;
    virtual ConfigPtr<game::BattlepassPurchaseWidgetConfig> BattlepassPurchaseWidgetConfig()
        const = 0;
    virtual ConfigPtr<game::ZombieNestsVisualsConfig> ZombieNestsVisualsConfig() const = 0;
    virtual const ConfigArray<EquipmentConfig>& BodyEquipmentConfigs() const = 0;
    virtual const ConfigArray<EquipmentConfig>& WeaponEquipmentConfigs() const = 0;
    virtual ConfigPtr<game::FontConfig> FontConfig() const = 0;
    virtual ConfigPtr<game::WorldGambleChestConfig> WorldGambleChestConfig() const = 0;
    virtual const ConfigArray<EnemyConfig2>& EnemyConfigs() const = 0;
    // Whole seconds.
    virtual int GetRepairDurationFor(RepairableBuildingType type) const = 0;
    virtual ConfigArray<ResourceConfig> GetMaterialResources() const = 0;
    virtual SpriteAddress GetBackground(const QualityGrade& quality,
                                        const IItemConfig* itemConfig) const = 0;
    virtual SpriteAddress GetBackground(const IItemConfig* itemConfig) const = 0;
    // Merges the remote price overrides into the remote record's list and returns that list.
    virtual std::vector<ResourcePrice>& GetResourcePrices() = 0;
    // Throws (logged) when a group key is missing, a keyed group holds one identifier twice
    // or the database cannot be loaded; then nothing is held and IsLoaded stays false.
    virtual void Load() = 0;
    virtual std::string GetEquipmentName(const std::string& configId) const = 0;
    // Shuffles the body equipment list.
    virtual std::optional<std::string> GetRandomBodyEquipmentId(ItemType itemType) = 0;
    virtual std::optional<std::string> GetRandomWeaponId() const = 0;
    // From minLevel up to, not including, the last tool level.
    virtual int GetRandomToolLevel(int minLevel) const = 0;
    virtual ConfigPtr<TrinketConfig> GetTrinketConfigByType(TrinketType type) const = 0;
    virtual engine::Task<ConfigPtr<EnemyConfig2>> GetEnemyConfigByType(
        EnemyType type, engine::CancellationToken token = {}) const = 0;
    // Callers pass a type that matches at least one weighted config.
    virtual engine::Task<EnemyType> GetEnemyByWeights(
        EnemyType enemyType, engine::CancellationToken token = {}) const = 0;
    virtual ConfigPtr<LootTableConfig> GetLootTableConfig(EnemyType enemyType) const = 0;
    virtual ConfigPtr<PieceGatherConfig> GetPieceGatherConfig(PieceGatherTypeId id) const = 0;
    virtual const ConfigArray<PieceGatherConfig>& GetAllPieceGatherConfigs() const = 0;
    virtual const ConfigArray<TapAnimationConfig>& GetAllTapAnimationConfigs() const = 0;
    virtual const ConfigArray<FeatureUnlockConfig>& GetAllFeatureUnlockConfigs() const = 0;
    virtual const ConfigArray<RaceEventPlaceRewardConfig>& GetAllRaceEventPlaceRewardConfigs()
        const = 0;
    virtual ConfigPtr<FeatureUnlockConfig> GetFeatureUnlockConfig(FeatureTypeId id) const = 0;
    virtual ConfigPtr<ResourceBaseConfig> GetRandomEquipmentConfig(
        ItemQuality itemQuality) const = 0;
    virtual ConfigPtr<RaceEventPlaceRewardConfig> GetRaceEventPlaceRewardConfig(
        RaceEventPlaceTypeId id) const = 0;
    // Only plain resources and currencies count.
    virtual ConfigPtr<ResourceConfig> GetResourceConfig(const std::string& key) const = 0;
    virtual ConfigPtr<StoreProductConfig> GetStoreProductConfigByType(
        StoreProductTypeId type) const = 0;
    virtual const ConfigArray<StoreProductConfig>& GetStoreProductConfigs() const = 0;
    virtual ConfigArray<StoreProductConfig> GetStoreProductsByType(
        const std::vector<StoreProductTypeId>& types) const = 0;
    virtual ConfigPtr<OfferConfig> GetOfferConfigByType(OfferTypeId type) const = 0;
    virtual const ConfigArray<OfferConfig>& GetOfferConfigs() const = 0;
    virtual ConfigPtr<SkinConfig> GetSkinConfig(SkinTypeId type) const = 0;
    virtual const ConfigArray<SkinConfig>& GetSkinConfigs() const = 0;
    // The skin must have a column (std::out_of_range otherwise).
    virtual ConfigPtr<SkinsBattlepassColumnConfig> GetSkinsBattlepassColumnConfig(
        SkinTypeId type) const = 0;
    virtual ConfigPtr<NpcConfig> GetNpcConfig(NpcTypeId type) const = 0;
    // Null, without a log, for an unknown GUID.
    virtual ConfigPtr<NpcConfig> GetNpcConfig(const std::string& npcGuid) const = 0;
    virtual ConfigPtr<NewFeatureConfig> GetNewFeatureConfig(
        SpeechBubbleNewFeatureType type) const = 0;
    virtual const ConfigArray<NpcConfig>& GetAllNpcConfigs() const = 0;
    virtual const ConfigArray<NewFeatureConfig>& GetAllNewFeatureConfigs() const = 0;
    virtual ConfigPtr<MapConfig> GetMapConfig(MapType type) const = 0;
    // In ascending map type order.
    virtual const ConfigArray<MapConfig>& GetAllMapConfigs() const = 0;
    virtual ConfigPtr<StatusConfig> GetStatusConfig(StatusTypeId type) const = 0;
    virtual ConfigPtr<ArtifactConfig> GetArtifactConfig(ArtifactTypeId type) const = 0;
    virtual const ConfigArray<ArtifactConfig>& GetAllArtifactConfigs() const = 0;
    virtual ConfigPtr<ResourceBaseConfig> GetResourceConfig(ResourceTypeId type) const = 0;

    // The first ability config of kind T covering the type; null, logged, when none.
    template <typename T>
    ConfigPtr<T> GetEnemyAbilityConfig(EnemyType type) const;
};

template <typename T>
ConfigPtr<T> IConfigsService::GetEnemyAbilityConfig(EnemyType type) const {
    for (const auto& config : EnemyAbilityConfigs()) {
        auto kind = std::dynamic_pointer_cast<const T>(config);
        if (kind && Covers(kind->enemyType, type)) {
            return kind;
        }
    }
    const engine::TypeEntry* entry = engine::TypeRegistry::Global().Find<T>();
    engine::log::Error(std::string("Enemy ability config of type ") +
                       (entry != nullptr ? entry->name : typeid(T).name()) + " not found");
    return nullptr;
}

}  // namespace game
