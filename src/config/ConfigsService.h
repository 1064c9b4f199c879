/*
 * Declares the concrete configuration service: a wide set of lookups over one private block of
 * loaded data, plus the scene subscription it manages. Load has to come before the lookups, and
 * IsLoaded tells whether it succeeded. Single records mostly go out as shared pointers to const,
 * whole groups as references to arrays. The storage type is only forward-declared, so its layout
 * can change without touching the code that includes this header.
 */
#pragma once

#include <map>
#include <memory>

#include "config/IConfigAssets.h"
#include "config/IConfigsService.h"
#include "config/IRemoteGameConfigSource.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

// Loads the shipped configuration in a fixed order inside the diagnosis scope "Configs load"
// and answers every lookup from what it loaded. A failed Load holds nothing of that attempt,
// so the service stays unloaded rather than half-filled. Warms the camera-follow assets up
// after every scene change.
class ConfigsService final : public IConfigsService, public engine::IDisposable {
public:
    using Deps =
        engine::Deps<IConfigAssets, ISceneService, IDiagnosisService, IRemoteGameConfigSource>;
    using Contracts = engine::Contracts<IConfigsService, engine::IDisposable>;

    // The four collaborators are kept as references, not owned, so each of them must outlive the
    // service.
    ConfigsService(IConfigAssets& assets, ISceneService& sceneService,
                   IDiagnosisService& diagnosisService, IRemoteGameConfigSource& remote);
    // Defined out of line because destroying held_ needs the complete Held type, which is only
    // forward-declared here. An inline or defaulted destructor in this header would not compile
    // for includers.
    ~ConfigsService() override;
    // A copy would carry the same subscription id, leaving two objects that both claim one
    // subscription.
    ConfigsService(const ConfigsService&) = delete;
    ConfigsService& operator=(const ConfigsService&) = delete;

    void Dispose() override;

    // A reference, not a copy: a caller that needs the offers beyond the life of the storage
    // behind them has to copy the vector.
    const std::vector<TradeOffer>& TradeOffers() const override;
    // ConfigPtr shares ownership of a const record, so a caller that keeps the pointer keeps the
    // record alive on its own, unlike with the reference getters.
    ConfigPtr<game::TrainTradeOfferConfig> TrainTradeOffersConfig() const override;
    // The two camera-follow records have no field in Held. They arrive through tasks that the
    // caller awaits, rather than from the block that Load fills.
    engine::Task<ConfigPtr<CameraFollowTargetConfig>> GetDefaultCameraFollowTargetConfig() override;
    engine::Task<ConfigPtr<CameraFollowTargetConfig>> GetObjectiveCameraFollowTargetConfig()
        override;
    ConfigPtr<DatabaseConfig> Database() const override;
    // Held stores this record by value, hence a reference with no null case to test.
    const game::ExpeditionsConfig& ExpeditionsConfig() const override;
    ConfigPtr<game::GarageConfig> GarageConfig() const override;
    ConfigPtr<game::MerchantSellResourcesConfig> MerchantSellResourcesConfig() const override;
    // Mutable and not const, since the record belongs to the remote source. That source can
    // replace it when remote values arrive, so ask again at each use instead of keeping the
    // reference.
    game::RemoteGameConfig& RemoteGameConfig() override;
    ConfigPtr<game::CarVisualsConfig> CarVisualsConfig() const override;
    ConfigPtr<WeaponConfig> HarvestingToolConfig() const override;
    ConfigPtr<game::MerchantItemsConfig> MerchantItemsConfig() const override;
    ConfigPtr<game::ScavengersConfig> ScavengersConfig() const override;
    ConfigPtr<game::LightConfig> LightConfig() const override;
    ConfigPtr<game::TrinketsDatabase> TrinketsDatabase() const override;
    ConfigPtr<ResourceBaseConfig> GetResourceBaseConfig(const std::string& key) const override;
    ConfigPtr<game::BattlepassConfig> BattlepassConfig() const override;
    ConfigPtr<game::NotificationsInfoConfig> NotificationsInfoConfig() const override;
    const ConfigArray<TrinketConfig>& TrinketConfigs() const override;
    const ConfigArray<EnemyAbilityConfig>& EnemyAbilityConfigs() const override;
    // Reads only the flag and never touches held_, so it can be asked before Load has run.
    bool IsLoaded() const override { return isLoaded_; }
    ConfigPtr<game::WireMiniGameConfig> WireMiniGameConfig() const override;
    ConfigPtr<game::BattlepassPurchaseWidgetConfig> BattlepassPurchaseWidgetConfig() const override;
    ConfigPtr<game::ZombieNestsVisualsConfig> ZombieNestsVisualsConfig() const override;
    const ConfigArray<EquipmentConfig>& BodyEquipmentConfigs() const override;
    const ConfigArray<EquipmentConfig>& WeaponEquipmentConfigs() const override;
    ConfigPtr<game::FontConfig> FontConfig() const override;
    ConfigPtr<game::WorldGambleChestConfig> WorldGambleChestConfig() const override;
    const ConfigArray<EnemyConfig2>& EnemyConfigs() const override;
    int GetRepairDurationFor(RepairableBuildingType type) const override;
    // Returned by value, unlike the group getters around it: the caller owns the vector, while the
    // records inside stay shared.
    ConfigArray<ResourceConfig> GetMaterialResources() const override;
    SpriteAddress GetBackground(const QualityGrade& quality,
                                const IItemConfig* itemConfig) const override;
    SpriteAddress GetBackground(const IItemConfig* itemConfig) const override;
    // The caller gets the live list, so an edit through this reference shows up for everyone else
    // who reads the remote record.
    std::vector<ResourcePrice>& GetResourcePrices() override;
    void Load() override;
    std::string GetEquipmentName(const std::string& configId) const override;
    // Not const, unlike GetRandomWeaponId, because picking reorders the body list. Do not rely on
    // positions in BodyEquipmentConfigs across a call.
    std::optional<std::string> GetRandomBodyEquipmentId(ItemType itemType) override;
    std::optional<std::string> GetRandomWeaponId() const override;
    // The upper end is excluded: with minLevel 3 and a last level of 10, the result lies between 3
    // and 9.
    int GetRandomToolLevel(int minLevel) const override;
    ConfigPtr<TrinketConfig> GetTrinketConfigByType(TrinketType type) const override;
    // The default token exists only on the interface. Default arguments follow the static type, so
    // a call through ConfigsService itself must pass a token explicitly.
    engine::Task<ConfigPtr<EnemyConfig2>> GetEnemyConfigByType(
        EnemyType type, engine::CancellationToken token) const override;
    engine::Task<EnemyType> GetEnemyByWeights(EnemyType enemyType,
                                              engine::CancellationToken token) const override;
    ConfigPtr<LootTableConfig> GetLootTableConfig(EnemyType enemyType) const override;
    ConfigPtr<PieceGatherConfig> GetPieceGatherConfig(PieceGatherTypeId id) const override;
    const ConfigArray<PieceGatherConfig>& GetAllPieceGatherConfigs() const override;
    const ConfigArray<TapAnimationConfig>& GetAllTapAnimationConfigs() const override;
    const ConfigArray<FeatureUnlockConfig>& GetAllFeatureUnlockConfigs() const override;
    const ConfigArray<RaceEventPlaceRewardConfig>& GetAllRaceEventPlaceRewardConfigs()
        const override;
    ConfigPtr<FeatureUnlockConfig> GetFeatureUnlockConfig(FeatureTypeId id) const override;
    ConfigPtr<ResourceBaseConfig> GetRandomEquipmentConfig(ItemQuality itemQuality) const override;
    ConfigPtr<RaceEventPlaceRewardConfig> GetRaceEventPlaceRewardConfig(
        RaceEventPlaceTypeId id) const override;
    // The string overload answers with the narrower ResourceConfig, whereas the ResourceTypeId
    // overload at the end of the list answers with ResourceBaseConfig. Changing the argument type
    // therefore changes the result type too.
    ConfigPtr<ResourceConfig> GetResourceConfig(const std::string& key) const override;
    ConfigPtr<StoreProductConfig> GetStoreProductConfigByType(
        StoreProductTypeId type) const override;
    const ConfigArray<StoreProductConfig>& GetStoreProductConfigs() const override;
    ConfigArray<StoreProductConfig> GetStoreProductsByType(
        const std::vector<StoreProductTypeId>& types) const override;
    ConfigPtr<OfferConfig> GetOfferConfigByType(OfferTypeId type) const override;
    const ConfigArray<OfferConfig>& GetOfferConfigs() const override;
    ConfigPtr<SkinConfig> GetSkinConfig(SkinTypeId type) const override;
    const ConfigArray<SkinConfig>& GetSkinConfigs() const override;
    ConfigPtr<SkinsBattlepassColumnConfig> GetSkinsBattlepassColumnConfig(
        SkinTypeId type) const override;
    ConfigPtr<NpcConfig> GetNpcConfig(NpcTypeId type) const override;
    // Held maps NPCs by NpcTypeId only, so a GUID has no index of its own to go through.
    ConfigPtr<NpcConfig> GetNpcConfig(const std::string& npcGuid) const override;
    ConfigPtr<NewFeatureConfig> GetNewFeatureConfig(SpeechBubbleNewFeatureType type) const override;
    const ConfigArray<NpcConfig>& GetAllNpcConfigs() const override;
    const ConfigArray<NewFeatureConfig>& GetAllNewFeatureConfigs() const override;
    ConfigPtr<MapConfig> GetMapConfig(MapType type) const override;
    const ConfigArray<MapConfig>& GetAllMapConfigs() const override;
    ConfigPtr<StatusConfig> GetStatusConfig(StatusTypeId type) const override;
    ConfigPtr<ArtifactConfig> GetArtifactConfig(ArtifactTypeId type) const override;
    const ConfigArray<ArtifactConfig>& GetAllArtifactConfigs() const override;
    ConfigPtr<ResourceBaseConfig> GetResourceConfig(ResourceTypeId type) const override;

private:
    // Defined in ConfigsServiceHeld.h; a source that dereferences held_ has to include that
    // header.
    struct Held;
    // Nested so that it may name the private Held type.
    class Loader;

    IConfigAssets& assets_;
    ISceneService& sceneService_;
    IDiagnosisService& diagnosisService_;
    IRemoteGameConfigSource& remote_;
    // Meaningful only while subscribed_ is true; the initial value does not stand for a
    // subscription.
    engine::SubscriptionId warmUp_{};
    bool subscribed_ = false;
    bool isLoaded_ = false;
    // Empty until a load succeeds. Keeping everything behind one pointer lets a complete block be
    // put in place in a single step, instead of field by field.
    std::unique_ptr<Held> held_;
};

}  // namespace game
