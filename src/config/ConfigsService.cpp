/*
 * Answers config queries from the set of held records that Load puts in place, together with
 * values read from the remote game config at the time of the call. Before Load the set exists but
 * is empty, so map and group lookups simply find nothing. Some groups are searched through an
 * identifier map, others by a linear walk in which the first match wins. A miss is logged and
 * gives null in some lookups, gives null silently in others, and throws for the skin battle pass
 * column. The service also listens for scene changes and has to unsubscribe before it goes away.
 */
#include "config/ConfigsService.h"

#include <algorithm>

#include "config/ConfigsServiceHeld.h"
#include "config/records/CombatWeaponConfig.h"
#include "engine/random/Random.h"
#include "foundation/utils/Helper.h"
#include "foundation/utils/RandomPicks.h"

namespace game {

namespace {

constexpr const char* kCommonCategory = "common";

// Fills the first {0} only; 3 is the length of that marker. "Map config for id {0} was not found"
// with "2" becomes "Map config for id 2 was not found". Text without the marker comes back
// unchanged.
std::string Format(std::string text, const std::string& value) {
    const auto slot = text.find("{0}");
    if (slot != std::string::npos) {
        text.replace(slot, 3, value);
    }
    return text;
}

// The identifier map holds no null configs, so a null result here means a miss, and the miss has
// been logged.
template <typename Id, typename T>
ConfigPtr<T> FindKeyed(const KeyedConfigs<Id, T>& keyed, Id id, const char* missText) {
    const auto found = keyed.byId.find(id);
    if (found == keyed.byId.end()) {
        engine::log::Error(Format(missText, EnumText(id)));
        return nullptr;
    }
    return found->second;
}

// The first config the predicate accepts, in group order; a miss logs the text with the id.
template <typename T, typename Id, typename Match>
ConfigPtr<T> Scan(const ConfigArray<T>& configs, Id id, Match match, const char* missText) {
    for (const ConfigPtr<T>& config : configs) {
        // Groups may hold null entries, so the pointer is tested before the predicate receives the
        // record.
        if (config && match(*config)) {
            return config;
        }
    }
    engine::log::Error(Format(missText, EnumText(id)));
    return nullptr;
}

// The grade is fixed by the key, not read from the config. Keys are compared exactly:
// currency_gems gives Powerful at GradeI, and a key not named here gets the default QualityGrade.
QualityGrade BackgroundQualityOf(const std::string& key) {
    if (key == "currency_coins" || key == "currency_key_gold") {
        return {ItemQuality::Great, Grade::GradeI};
    }
    if (key == "currency_gems" || key == "currency_key_platinum" || key == "PerkBooster") {
        return {ItemQuality::Powerful, Grade::GradeI};
    }
    return {};
}

}  // namespace

// Takes the list as an argument, which lets the loader search resources that the service does not
// hold yet. Returns the first exact match in group order; a miss is logged and returns null, so
// callers must check.
ConfigPtr<ResourceBaseConfig> FindResourceBaseConfig(const ConfigArray<ResourceBaseConfig>& all,
                                                     const std::string& key) {
    for (const auto& config : all) {
        if (config && config->key == key) {
            return config;
        }
    }
    engine::log::Error("Resource with key \"" + key + "\" not found");
    return nullptr;
}

ConfigsService::ConfigsService(IConfigAssets& assets, ISceneService& sceneService,
                               IDiagnosisService& diagnosisService, IRemoteGameConfigSource& remote)
    : assets_(assets),
      sceneService_(sceneService),
      diagnosisService_(diagnosisService),
      remote_(remote),
      held_(std::make_unique<Held>()) {
    // The callback captures this, so the subscription must not outlive the service. Both camera
    // tasks are started and then let go: nothing here waits for them or uses their results.
    warmUp_ = sceneService_.OnSceneChangeFinished().Subscribe([this] {
        GetDefaultCameraFollowTargetConfig().Forget();
        GetObjectiveCameraFollowTargetConfig().Forget();
    });
    subscribed_ = true;
}

ConfigsService::~ConfigsService() {
    Dispose();
}

// The flag makes a second call do nothing, so an explicit Dispose followed by the destructor
// unsubscribes once.
void ConfigsService::Dispose() {
    if (subscribed_) {
        sceneService_.OnSceneChangeFinished().Unsubscribe(warmUp_);
        subscribed_ = false;
    }
}

// The reference points into the held set, which Load replaces as a whole. Take it after Load,
// because one taken earlier would refer to a destroyed list. The same holds for the other getters
// that return references into the set.
const std::vector<TradeOffer>& ConfigsService::TradeOffers() const {
    return held_->tradeOffers;
}
ConfigPtr<TrainTradeOfferConfig> ConfigsService::TrainTradeOffersConfig() const {
    return held_->trainTradeOffersConfig;
}
engine::Task<ConfigPtr<CameraFollowTargetConfig>>
ConfigsService::GetDefaultCameraFollowTargetConfig() {
    return assets_.LoadAsync<const CameraFollowTargetConfig>("Default Camera Follow Target Config",
                                                             kCommonCategory);
}
engine::Task<ConfigPtr<CameraFollowTargetConfig>>
ConfigsService::GetObjectiveCameraFollowTargetConfig() {
    return assets_.LoadAsync<const CameraFollowTargetConfig>("ObjectiveCameraFollowTargetConfig",
                                                             kCommonCategory);
}
// Null until Load has succeeded. After that it is set, since a missing database ends the load with
// an exception.
ConfigPtr<DatabaseConfig> ConfigsService::Database() const {
    return held_->database;
}
const game::ExpeditionsConfig& ConfigsService::ExpeditionsConfig() const {
    return held_->expeditionsConfig;
}
ConfigPtr<game::GarageConfig> ConfigsService::GarageConfig() const {
    return held_->garageConfig;
}
ConfigPtr<game::MerchantSellResourcesConfig> ConfigsService::MerchantSellResourcesConfig() const {
    return held_->merchantSellResourcesConfig;
}
// Hands out the mutable remote config, not a held copy, so a caller's writes go into that object
// itself.
game::RemoteGameConfig& ConfigsService::RemoteGameConfig() {
    return remote_.CurrentRemoteGameConfig();
}
ConfigPtr<game::CarVisualsConfig> ConfigsService::CarVisualsConfig() const {
    return held_->carVisualsConfig;
}
ConfigPtr<WeaponConfig> ConfigsService::HarvestingToolConfig() const {
    return held_->harvestingToolConfig;
}
ConfigPtr<game::MerchantItemsConfig> ConfigsService::MerchantItemsConfig() const {
    return held_->merchantItemsConfig;
}
ConfigPtr<game::ScavengersConfig> ConfigsService::ScavengersConfig() const {
    return held_->scavengersConfig;
}
ConfigPtr<game::LightConfig> ConfigsService::LightConfig() const {
    return held_->lightConfig;
}
ConfigPtr<game::TrinketsDatabase> ConfigsService::TrinketsDatabase() const {
    return held_->trinketsDatabase;
}
ConfigPtr<ResourceBaseConfig> ConfigsService::GetResourceBaseConfig(const std::string& key) const {
    return FindResourceBaseConfig(held_->resources.all, key);
}
ConfigPtr<game::BattlepassConfig> ConfigsService::BattlepassConfig() const {
    return held_->battlepassConfig;
}
ConfigPtr<game::NotificationsInfoConfig> ConfigsService::NotificationsInfoConfig() const {
    return held_->notificationsInfoConfig;
}
const ConfigArray<TrinketConfig>& ConfigsService::TrinketConfigs() const {
    return held_->trinketConfigs;
}
const ConfigArray<EnemyAbilityConfig>& ConfigsService::EnemyAbilityConfigs() const {
    return held_->enemyAbilityConfigs;
}
ConfigPtr<game::WireMiniGameConfig> ConfigsService::WireMiniGameConfig() const {
    return held_->wireMiniGameConfig;
}
ConfigPtr<game::BattlepassPurchaseWidgetConfig> ConfigsService::BattlepassPurchaseWidgetConfig()
    const {
    return held_->battlepassPurchaseWidgetConfig;
}
ConfigPtr<game::ZombieNestsVisualsConfig> ConfigsService::ZombieNestsVisualsConfig() const {
    return held_->zombieNestsVisualsConfig;
}
// Filled from the database by record type. Do not rely on the order, because
// GetRandomBodyEquipmentId shuffles this same list.
const ConfigArray<EquipmentConfig>& ConfigsService::BodyEquipmentConfigs() const {
    return held_->bodyEquipmentConfigs;
}
const ConfigArray<EquipmentConfig>& ConfigsService::WeaponEquipmentConfigs() const {
    return held_->weaponEquipmentConfigs;
}
ConfigPtr<game::FontConfig> ConfigsService::FontConfig() const {
    return held_->fontConfig;
}
ConfigPtr<game::WorldGambleChestConfig> ConfigsService::WorldGambleChestConfig() const {
    return held_->worldGambleChestConfig;
}
const ConfigArray<EnemyConfig2>& ConfigsService::EnemyConfigs() const {
    return held_->enemyConfigs;
}

// Durations are read from the remote config on each call, so they do not depend on Load. A
// building type without a case of its own gets the default duration.
int ConfigsService::GetRepairDurationFor(RepairableBuildingType type) const {
    const game::RemoteGameConfig& remote = remote_.CurrentRemoteGameConfig();
    switch (type) {
        case RepairableBuildingType::TutorialZoneTruck:
            return remote.tutorialZoneTruckRepairDuration;
        case RepairableBuildingType::OilExtractor:
            return remote.campHubOilExtractorRepairDuration;
        case RepairableBuildingType::GasRefinery:
            return remote.campHubGasRefineryRepairDuration;
        case RepairableBuildingType::CardReader:
            return remote.campHubCardReaderRepairDuration;
        case RepairableBuildingType::CampHubBridge:
            return remote.campHubBridgeRepairDuration;
        case RepairableBuildingType::MerchantTable:
            return remote.campHubMerchantTableRepairDuration;
        case RepairableBuildingType::Garage:
            return remote.campHubGarageDoorRepairDuration;
        case RepairableBuildingType::Camp:
            return remote.campHubCampRepairDuration;
        case RepairableBuildingType::Bunker:
            return remote.campHubBunkerRepairDuration;
        default:
            return remote.defaultRepairDuration;
    }
}

// Builds a new array on each call, keeping the records whose dynamic type is ResourceConfig. Null
// records and other kinds fail the cast and are left out; without a database the result is empty.
ConfigArray<ResourceConfig> ConfigsService::GetMaterialResources() const {
    ConfigArray<ResourceConfig> resources;
    if (held_->database) {
        for (const auto& config : held_->database->resourcesConfigs) {
            if (auto resource = std::dynamic_pointer_cast<const ResourceConfig>(config.Shared())) {
                resources.push_back(std::move(resource));
            }
        }
    }
    return resources;
}

// The item's own override wins, and then the grade is not looked at. Otherwise the visuals come
// from the decoration record in the database. Database, decoration record and visuals can each be
// absent, and any such gap ends in one logged error and an empty address.
SpriteAddress ConfigsService::GetBackground(const QualityGrade& quality,
                                            const IItemConfig* itemConfig) const {
    if (itemConfig != nullptr && !itemConfig->OverrideBackground().empty()) {
        return itemConfig->OverrideBackground();
    }
    const DecorationConfig* decoration =
        held_->database ? held_->database->decorationConfig.Get() : nullptr;
    const GradeVisuals* visuals = decoration ? decoration->GetGradeVisuals(quality) : nullptr;
    if (visuals == nullptr) {
        // The temporary GradeVisuals only serves to turn the grade into a name for the message.
        engine::log::Error("No grade visuals for " +
                           GradeVisuals{quality, {}, {}, {}, {}, {}, {}}.GetName());
        return {};
    }
    return visuals->itemBackground;
}

// Chooses the grade from the item's key and passes the item on, so an override on the item still
// beats the grade. A null item uses the default grade.
SpriteAddress ConfigsService::GetBackground(const IItemConfig* itemConfig) const {
    const QualityGrade quality =
        itemConfig ? BackgroundQualityOf(itemConfig->Key()) : QualityGrade{};
    return GetBackground(quality, itemConfig);
}

// Writes the overrides into the remote balance and returns that same list by reference. Repeated
// calls give the same prices because they are assigned, not added: a base price of 5 with an
// override of 8 reads 8 after one call or ten. An override without a base entry for its key is
// ignored, and when a key is overridden twice the later entry wins.
std::vector<ResourcePrice>& ConfigsService::GetResourcePrices() {
    ResourcesBalance& balance = remote_.CurrentRemoteGameConfig().resourcesBalance;
    for (const ResourcePrice& change : balance.resourcePricesInGemsOverride) {
        const auto base = std::find_if(
            balance.resourcePricesInGems.begin(), balance.resourcePricesInGems.end(),
            [&](const ResourcePrice& price) { return price.resourceKey == change.resourceKey; });
        if (base != balance.resourcePricesInGems.end()) {
            base->price = change.price;
        }
    }
    return balance.resourcePricesInGems;
}

// Searches the database equipment by Id. The fallback text is returned without a log, both for an
// unknown id and for a missing database, so the result alone does not tell the two apart.
std::string ConfigsService::GetEquipmentName(const std::string& configId) const {
    if (held_->database) {
        for (const auto& config : held_->database->equipment) {
            if (config.Get() != nullptr && config.Get()->Id == configId) {
                return config.Get()->name;
            }
        }
    }
    return "Unknown";
}

// Shuffles the held list in place and takes the first record with the wanted item type, so the
// shuffle is what makes the choice random. Returns no value when no body equipment has that type.
std::optional<std::string> ConfigsService::GetRandomBodyEquipmentId(ItemType itemType) {
    Extensions::Shuffle(held_->bodyEquipmentConfigs);
    for (const auto& config : held_->bodyEquipmentConfigs) {
        const auto* body = dynamic_cast<const BodyEquipmentConfig*>(config.get());
        if (body != nullptr && body->itemType == itemType) {
            return body->Id;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ConfigsService::GetRandomWeaponId() const {
    const ConfigPtr<EquipmentConfig> picked =
        Extensions::RandomResult(held_->weaponEquipmentConfigs);
    // A null pick also fails this cast, so picked is dereferenced below only when it holds a
    // combat weapon.
    if (dynamic_cast<const CombatWeaponConfig*>(picked.get()) == nullptr) {
        return std::nullopt;
    }
    return picked->Id;
}

int ConfigsService::GetRandomToolLevel(int minLevel) const {
    // Without a tool there is no level list to draw from, so the minimum itself is returned after
    // the error is logged.
    if (!held_->harvestingToolConfig) {
        engine::log::Error("GetRandomToolLevel: no harvest tool configuration");
        return minLevel;
    }
    const int levels = static_cast<int>(held_->harvestingToolConfig->levels.size());
    // The upper argument is the last index of the level list: with ten levels it is 9.
    return engine::Random::Range(minLevel, levels - 1);
}

ConfigPtr<TrinketConfig> ConfigsService::GetTrinketConfigByType(TrinketType type) const {
    return Scan(
        held_->trinketConfigs, type, [type](const TrinketConfig& c) { return c.type == type; },
        "TrinketConfig for type {0} not found!");
}

// The answer is known at once, so the task is returned already completed and the token is unused.
// Matching goes through Covers with the config's type first, not through equality. A miss gives a
// completed task that holds null.
engine::Task<ConfigPtr<EnemyConfig2>> ConfigsService::GetEnemyConfigByType(
    EnemyType type, engine::CancellationToken /*token*/) const {
    return engine::Task<ConfigPtr<EnemyConfig2>>::FromResult(Scan(
        held_->enemyConfigs, type,
        [type](const EnemyConfig2& c) { return Covers(c.enemyType, type); },
        "EnemyConfig for type {0} not found!"));
}

// Draws one enemy type using the remote weights. The two lists grow together, so an index means
// the same enemy in both: weights 3 and 1 for types A and B give {3, 1} and {A, B}. A type can be
// drawn only if it has both a held config and a weight entry of exactly that type.
engine::Task<EnemyType> ConfigsService::GetEnemyByWeights(
    EnemyType enemyType, engine::CancellationToken /*token*/) const {
    std::vector<int> weights;
    std::vector<EnemyType> outcomes;
    for (const auto& config : held_->enemyConfigs) {
        if (!config) {
            continue;
        }
        for (const EnemyWeight& entry :
             remote_.CurrentRemoteGameConfig().combatBalance.enemyWeights) {
            // A default EnemyType sets no filter and admits every config. Otherwise the requested
            // type is the first argument of Covers, the reverse of the order in
            // GetEnemyConfigByType.
            const bool requested = enemyType == EnemyType{} || Covers(enemyType, config->enemyType);
            if (entry.type == config->enemyType && requested) {
                weights.push_back(entry.weight);
                outcomes.push_back(config->enemyType);
            }
        }
    }
    try {
        return engine::Task<EnemyType>::FromResult(Helper::WeightedRandom<EnemyType>(
            std::span<const int>(weights), std::span<const EnemyType>(outcomes)));
    } catch (const std::out_of_range&) {
        // The exception is stored in the task instead of being thrown from this call, and its
        // message names the requested type.
        return engine::Task<EnemyType>::FromException(std::make_exception_ptr(std::out_of_range(
            "GetEnemyByWeights: no weighted enemy config for type " + EnumText(enemyType))));
    }
}

// Takes the loot table of the first config, in group order, whose type covers the requested one. A
// miss returns null with no log, unlike GetEnemyConfigByType.
ConfigPtr<LootTableConfig> ConfigsService::GetLootTableConfig(EnemyType enemyType) const {
    for (const auto& config : held_->enemyConfigs) {
        if (config && Covers(config->enemyType, enemyType)) {
            return config->lootTableConfig.Shared();
        }
    }
    return nullptr;
}

ConfigPtr<PieceGatherConfig> ConfigsService::GetPieceGatherConfig(PieceGatherTypeId id) const {
    return FindKeyed(held_->pieceGathers, id, "Piece gather config for {0} was not found");
}
// Returns the group in its loaded order. It can hold null entries, because the loader leaves those
// out of the identifier map only.
const ConfigArray<PieceGatherConfig>& ConfigsService::GetAllPieceGatherConfigs() const {
    return held_->pieceGathers.all;
}
const ConfigArray<TapAnimationConfig>& ConfigsService::GetAllTapAnimationConfigs() const {
    return held_->tapAnimations.all;
}
const ConfigArray<FeatureUnlockConfig>& ConfigsService::GetAllFeatureUnlockConfigs() const {
    return held_->featureUnlocks.all;
}
const ConfigArray<RaceEventPlaceRewardConfig>& ConfigsService::GetAllRaceEventPlaceRewardConfigs()
    const {
    return held_->raceEventPlaceRewards.all;
}
ConfigPtr<FeatureUnlockConfig> ConfigsService::GetFeatureUnlockConfig(FeatureTypeId id) const {
    return FindKeyed(held_->featureUnlocks, id, "FeatureUnlock config for id {0} was not found");
}

// Each handled quality stands for one fixed resource key, looked up in the resource group. Null
// can therefore mean an unhandled quality or a key the group lacks; both cases are logged.
ConfigPtr<ResourceBaseConfig> ConfigsService::GetRandomEquipmentConfig(
    ItemQuality itemQuality) const {
    switch (itemQuality) {
        case ItemQuality::Common:
            return GetResourceBaseConfig("random_equipment_common");
        case ItemQuality::Fine:
            return GetResourceBaseConfig("random_equipment_fine");
        case ItemQuality::Great:
            return GetResourceBaseConfig("random_equipment_great");
        case ItemQuality::Powerful:
            return GetResourceBaseConfig("random_equipment_powerful");
        case ItemQuality::R_Grade_Powerful:
            return GetResourceBaseConfig("random_equipment_r_powerful");
        default:
            engine::log::Error("Random equipment config not found");
            return nullptr;
    }
}

ConfigPtr<RaceEventPlaceRewardConfig> ConfigsService::GetRaceEventPlaceRewardConfig(
    RaceEventPlaceTypeId id) const {
    return FindKeyed(held_->raceEventPlaceRewards, id,
                     "RaceEventPlaceRewardConfig for id {0} was not found");
}

// Narrower than GetResourceBaseConfig: the key must match and the record must also be a
// ResourceConfig.
ConfigPtr<ResourceConfig> ConfigsService::GetResourceConfig(const std::string& key) const {
    for (const auto& config : held_->resources.all) {
        if (config && config->key == key) {
            if (auto resource = std::dynamic_pointer_cast<const ResourceConfig>(config)) {
                return resource;
            }
            // The first record with the key settles the search. When it is another kind of
            // resource, later records are not tried and the call is reported like a missing key.
            break;
        }
    }
    engine::log::Error("Resource with key \"" + key + "\" not found");
    return nullptr;
}

// Returns the first product of the type, and null without a log when there is none.
// GetStoreProductsByType collects all of them.
ConfigPtr<StoreProductConfig> ConfigsService::GetStoreProductConfigByType(
    StoreProductTypeId type) const {
    for (const auto& config : held_->storeProductConfigs) {
        if (config && config->type == type) {
            return config;
        }
    }
    return nullptr;
}
const ConfigArray<StoreProductConfig>& ConfigsService::GetStoreProductConfigs() const {
    return held_->storeProductConfigs;
}
// The result follows the order of the requested types, then group order within each type: asking
// for {B, A} lists B's products before A's. A type named twice adds its products twice, and a type
// without products adds nothing.
ConfigArray<StoreProductConfig> ConfigsService::GetStoreProductsByType(
    const std::vector<StoreProductTypeId>& types) const {
    ConfigArray<StoreProductConfig> products;
    for (const StoreProductTypeId type : types) {
        for (const auto& config : held_->storeProductConfigs) {
            if (config && config->type == type) {
                products.push_back(config);
            }
        }
    }
    return products;
}

ConfigPtr<OfferConfig> ConfigsService::GetOfferConfigByType(OfferTypeId type) const {
    return Scan(
        held_->offerConfigs, type, [type](const OfferConfig& c) { return c.offerType == type; },
        "OfferConfig for type {0} not found!");
}
const ConfigArray<OfferConfig>& ConfigsService::GetOfferConfigs() const {
    return held_->offerConfigs;
}
ConfigPtr<SkinConfig> ConfigsService::GetSkinConfig(SkinTypeId type) const {
    return Scan(
        held_->skinConfigs, type, [type](const SkinConfig& c) { return c.typeId == type; },
        "SkinConfig for type {0} not found!");
}
const ConfigArray<SkinConfig>& ConfigsService::GetSkinConfigs() const {
    return held_->skinConfigs;
}
// Throws on a miss, where the lookups through FindKeyed log and return null, so callers must be
// ready for std::out_of_range.
ConfigPtr<SkinsBattlepassColumnConfig> ConfigsService::GetSkinsBattlepassColumnConfig(
    SkinTypeId type) const {
    const auto found = held_->skinsBattlepassColumns.byId.find(type);
    if (found == held_->skinsBattlepassColumns.byId.end()) {
        throw std::out_of_range("No skins battle pass column for skin " + EnumText(type));
    }
    return found->second;
}

ConfigPtr<NpcConfig> ConfigsService::GetNpcConfig(NpcTypeId type) const {
    return FindKeyed(held_->npcs, type, "Npc config for id {0} was not found");
}
// Compares the text Id, which the identifier map does not index, so it walks the group. A miss
// returns null with no log, unlike the overload that takes an NpcTypeId.
ConfigPtr<NpcConfig> ConfigsService::GetNpcConfig(const std::string& npcGuid) const {
    for (const auto& config : held_->npcs.all) {
        if (config && config->Id == npcGuid) {
            return config;
        }
    }
    return nullptr;
}
ConfigPtr<NewFeatureConfig> ConfigsService::GetNewFeatureConfig(
    SpeechBubbleNewFeatureType type) const {
    return FindKeyed(held_->newFeatures, type, "New feature for id {0} was not found");
}
const ConfigArray<NpcConfig>& ConfigsService::GetAllNpcConfigs() const {
    return held_->npcs.all;
}
const ConfigArray<NewFeatureConfig>& ConfigsService::GetAllNewFeatureConfigs() const {
    return held_->newFeatures.all;
}
ConfigPtr<MapConfig> ConfigsService::GetMapConfig(MapType type) const {
    return FindKeyed(held_->maps, type, "Map config for id {0} was not found");
}
// The loader has sorted this list by mapType, with null entries at the end.
const ConfigArray<MapConfig>& ConfigsService::GetAllMapConfigs() const {
    return held_->maps.all;
}
ConfigPtr<StatusConfig> ConfigsService::GetStatusConfig(StatusTypeId type) const {
    return FindKeyed(held_->statuses, type, "Status config for type {0} not found!");
}
ConfigPtr<ArtifactConfig> ConfigsService::GetArtifactConfig(ArtifactTypeId type) const {
    return FindKeyed(held_->artifacts, type, "Artifact config for type {0} not found!");
}
const ConfigArray<ArtifactConfig>& ConfigsService::GetAllArtifactConfigs() const {
    return held_->artifacts.all;
}
// Goes through the identifier map and returns whatever kind of resource record is there, while the
// overload with a text key returns only ResourceConfig records.
ConfigPtr<ResourceBaseConfig> ConfigsService::GetResourceConfig(ResourceTypeId type) const {
    return FindKeyed(held_->resources, type, "Resource config for {0} was not found");
}

}  // namespace game
