/*
 * Builds the full set of held configs in one pass and hands it to ConfigsService only when the
 * whole pass has succeeded. Load creates an empty set and runs a Loader over it; the Loader pulls
 * single records by address and groups by key out of the asset collection, applies the remote
 * overrides and indexes some groups by identifier. Later steps read what earlier ones stored. A
 * missing collection or database, or a repeated identifier in an indexed group, ends the load with
 * an exception, while other single records are not treated as required.
 */
#include <algorithm>
#include <stdexcept>

#include "config/ConfigsServiceHeld.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/HarvestToolConfigTools.h"
#include "config/records/TradingConfigsTools.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// A keyed group whose map cannot be built (one identifier twice) stops the load.
template <typename Id, typename T, typename Key>
KeyedConfigs<Id, T> Keyed(ConfigArray<T> all, Key key, const char* group) {
    // The group moves in whole, keeping its order and its null entries; only the map leaves nulls
    // out. Code that walks all must check each pointer, while a config found through byId is never
    // null.
    KeyedConfigs<Id, T> keyed{std::move(all), {}};
    for (const ConfigPtr<T>& config : keyed.all) {
        if (!config) {
            continue;  // logged as the wrong type already
        }
        // try_emplace leaves an existing entry as it is, so on a repeat the iterator points to the
        // config that took the identifier first. That gives both names for the message: with A and
        // then B on identifier 3, B is reported as having the identifier of A.
        const auto [at, added] = keyed.byId.try_emplace(key(*config), config);
        if (!added) {
            throw std::invalid_argument(std::string("Config group \"") + group +
                                        "\": " + config->name + " has the identifier " +
                                        EnumText(key(*config)) + " of " + at->second->name);
        }
    }
    return keyed;
}

}  // namespace

// The load steps, in their fixed order, into a fresh set of held records.
class ConfigsService::Loader {
public:
    Loader(IConfigAssets& assets, game::RemoteGameConfig& remote, Held& held)
        : assets_(assets), remote_(remote), held_(held) {}

    // The order carries dependencies. The asset collection comes first because Group reads through
    // it without a check, the resources come before the trade, garage and harvest tool steps
    // because their overrides look resources up by key, and the database comes before the
    // equipment lists filtered out of it. A throw part way leaves the set half filled, and Load
    // then discards it.
    void Run() {
        LoadAssetDatabaseConfig();
        LoadMapConfigs();
        LoadAllResourceBaseConfigs();
        held_.enemyConfigs = Group<EnemyConfig2>("enemy_config");
        held_.merchantSellResourcesConfig =
            Address<game::MerchantSellResourcesConfig>("MerchantSellResourcesConfig");
        held_.carVisualsConfig = Address<game::CarVisualsConfig>("VehicleVisualsConfig");
        held_.merchantItemsConfig = Address<game::MerchantItemsConfig>("MerchantItemsConfig");
        held_.scavengersConfig = Address<game::ScavengersConfig>("ScavengersConfig");
        LoadTradeOffersConfig();
        LoadGarageConfig();
        held_.fontConfig = Address<game::FontConfig>("FontConfig");
        LoadHarvestingToolConfig();
        LoadExpeditionsConfigs();
        held_.lightConfig = Address<game::LightConfig>("LightConfig");
        held_.trinketsDatabase = Address<game::TrinketsDatabase>("TrinketsDatabase");
        held_.battlepassConfig = Address<game::BattlepassConfig>("BattlepassConfig");
        held_.battlepassPurchaseWidgetConfig =
            Address<game::BattlepassPurchaseWidgetConfig>("BattlepassPurchaseWidgetConfig");
        LoadDatabaseConfig();
        held_.notificationsInfoConfig =
            Address<game::NotificationsInfoConfig>("NotificationsInfoConfig");
        held_.trinketConfigs = Group<TrinketConfig>("trinkets_config");
        held_.statuses = Keyed<StatusTypeId>(
            Group<StatusConfig>("status_configs"), [](const StatusConfig& c) { return c.TypeId; },
            "status_configs");
        held_.artifacts = Keyed<ArtifactTypeId>(
            Group<ArtifactConfig>("artifact_configs"),
            [](const ArtifactConfig& c) { return c.TypeId; }, "artifact_configs");
        held_.enemyAbilityConfigs = Group<EnemyAbilityConfig>("enemy_ability_configs");
        held_.wireMiniGameConfig = Address<game::WireMiniGameConfig>("ElectricBoxConfig");
        held_.pieceGathers = Keyed<PieceGatherTypeId>(
            Group<PieceGatherConfig>("ui_piece_gathering_configs"),
            [](const PieceGatherConfig& c) { return c.id; }, "ui_piece_gathering_configs");
        held_.tapAnimations = Keyed<TapAnimationWidgetType>(
            Group<TapAnimationConfig>("ui_tap_animations_configs"),
            [](const TapAnimationConfig& c) { return c.id; }, "ui_tap_animations_configs");
        held_.featureUnlocks = Keyed<FeatureTypeId>(
            Group<FeatureUnlockConfig>("ui_feature_unlocks_configs"),
            [](const FeatureUnlockConfig& c) { return c.typeId; }, "ui_feature_unlocks_configs");
        held_.zombieNestsVisualsConfig =
            Address<game::ZombieNestsVisualsConfig>("ZombieNests_VisualsConfig");
        held_.storeProductConfigs = Group<StoreProductConfig>("config_iap");
        held_.offerConfigs = Group<OfferConfig>("config_offer");
        held_.skinConfigs = Group<SkinConfig>("config_skin");
        held_.skinsBattlepassColumns = Keyed<SkinTypeId>(
            Group<SkinsBattlepassColumnConfig>("config_skin_battleass_column"),
            [](const SkinsBattlepassColumnConfig& c) { return c.skinTypeId; },
            "config_skin_battleass_column");
        held_.raceEventPlaceRewards = Keyed<RaceEventPlaceTypeId>(
            Group<RaceEventPlaceRewardConfig>("ui_race_event_place_reward_configs"),
            [](const RaceEventPlaceRewardConfig& c) { return c.typeId; },
            "ui_race_event_place_reward_configs");
        held_.bodyEquipmentConfigs = EquipmentOfKind<BodyEquipmentConfig>();
        held_.weaponEquipmentConfigs = EquipmentOfKind<CombatWeaponConfig>();
        held_.npcs = Keyed<NpcTypeId>(
            Group<NpcConfig>("npc_configs"), [](const NpcConfig& c) { return c.typeId; },
            "npc_configs");
        held_.newFeatures = Keyed<SpeechBubbleNewFeatureType>(
            Group<NewFeatureConfig>("new_feature_config"),
            [](const NewFeatureConfig& c) { return c.typeId; }, "new_feature_config");
        held_.worldGambleChestConfig =
            Address<game::WorldGambleChestConfig>("WorldGambleChestConfig");
    }

private:
    template <typename T>
    std::shared_ptr<T> Address(const char* address) {
        return assets_.Load<T>(address);
    }
    template <typename T>
    ConfigArray<T> Group(const char* key) {
        return held_.assetCollectionConfig->GetConfigs<T>(key);
    }
    // Searches the set being built, not the service's current one, so overrides resolve against
    // the resources of this same load.
    ConfigPtr<ResourceBaseConfig> Resource(const std::string& key) const {
        return FindResourceBaseConfig(held_.resources.all, key);
    }

    void LoadAssetDatabaseConfig() {
        held_.assetCollectionConfig = Address<AssetCollectionConfig>("AssetCollectionConfig");
        if (!held_.assetCollectionConfig) {
            throw std::runtime_error("the asset collection \"AssetCollectionConfig\" is missing");
        }
    }

    void LoadMapConfigs() {
        ConfigArray<MapConfig> maps = Group<MapConfig>("maps_configs");
        // Null entries go last: a non-null a sorts before a null b, and a null a sorts before
        // nothing. For types 3, null, 1 the result is 1, 3, null.
        std::stable_sort(maps.begin(), maps.end(), [](const auto& a, const auto& b) {
            return b == nullptr ? a != nullptr : a != nullptr && a->mapType < b->mapType;
        });
        held_.maps = Keyed<MapType>(
            std::move(maps), [](const MapConfig& c) { return c.mapType; }, "maps_configs");
    }

    void LoadAllResourceBaseConfigs() {
        held_.resources = Keyed<ResourceTypeId>(
            Group<ResourceBaseConfig>("resource_config"),
            [](const ResourceBaseConfig& c) { return c.resourceType; }, "resource_config");
        for (const ConfigPtr<ResourceBaseConfig>& config : held_.resources.all) {
            // A resource with an empty key is logged but kept, so it can still be found by its
            // resourceType.
            if (config && config->key.empty()) {
                engine::log::Error("[ConfigsService] Resource config " + config->name +
                                   " has no key");
            }
        }
    }

    void LoadTradeOffersConfig() {
        // The asset is read as const, so the override works on a copy, and nulls are removed after
        // the override has been applied. Without the asset the offer list stays empty and the load
        // goes on.
        if (const auto asset = Address<const TradeOffersConfig>("Trade Offers Config")) {
            TradeOffersConfig copy = *asset;
            TradingConfigsTools::ApplyTradeOffersConfigRemoteOverride(
                copy.TradeOffersOptions, remote_.tradeOffersOverride,
                [this](const std::string& key) { return Resource(key); });
            held_.tradeOffers = TradingConfigsTools::RemoveNulls(copy.TradeOffersOptions);
        }
        held_.trainTradeOffersConfig = Address<TrainTradeOfferConfig>("Train Trade Offers Config");
    }

    void LoadGarageConfig() {
        if (auto garage = Address<game::GarageConfig>("GarageConfig")) {
            GarageConfigTools::ApplyGarageConfigOverride(
                *garage, remote_.carLevelObjectivesOverrides,
                [this](const std::string& key) { return Resource(key); });
            held_.garageConfig = std::move(garage);
        }
    }

    void LoadHarvestingToolConfig() {
        if (const auto tool = Address<const WeaponConfig>("HarvestToolConfig")) {
            std::shared_ptr<WeaponConfig> copy = tool->Clone();
            HarvestToolConfigTools([this](const std::string& key) {
                return Resource(key);
            }).ApplyHarvestingToolConfigRemoteOverride(*copy, remote_.harvestToolUpgradeOverride);
            held_.harvestingToolConfig = std::move(copy);
        }
    }

    void LoadExpeditionsConfigs() {
        ConfigArray<ExpeditionZoneConfigEditor> zones =
            Group<ExpeditionZoneConfigEditor>("expedition_config");
        // Nulls have to go first, since the comparison below reads ZoneName through both pointers.
        // The stable sort keeps zones with the same name in group order.
        std::erase(zones, nullptr);
        std::stable_sort(zones.begin(), zones.end(),
                         [](const auto& a, const auto& b) { return a->ZoneName < b->ZoneName; });
        held_.expeditionsConfig.expeditionZones = std::move(zones);
    }

    void LoadDatabaseConfig() {
        auto database = Address<DatabaseConfig>("Database");
        if (!database) {
            throw std::runtime_error("the configuration database \"Database\" is missing");
        }
        // A perk database that does not load is logged by the assets and read as none.
        const std::string bonusKey = database->playerBonusDatabase.Key();
        // The key sits in a string of its own, because the assignment below replaces the reference
        // it came from. With an empty key the reference is left as it is.
        if (!bonusKey.empty()) {
            database->playerBonusDatabase = engine::AssetRef<PlayerBonusDatabase>(
                bonusKey, Address<PlayerBonusDatabase>(bonusKey.c_str()));
        }
        // Runs after the perk database reference has been filled in, so Init works with the final
        // reference.
        database->Init();
        held_.database = std::move(database);
    }

    template <typename Kind>
    ConfigArray<EquipmentConfig> EquipmentOfKind() const {
        ConfigArray<EquipmentConfig> found;
        for (const auto& config : held_.database->equipment) {
            // The cast gives null both for a null record and for another kind, so either is
            // skipped. The result keeps the base pointer type and the order of the database.
            if (std::dynamic_pointer_cast<const Kind>(config.Shared())) {
                found.push_back(config.Shared());
            }
        }
        return found;
    }

    IConfigAssets& assets_;
    game::RemoteGameConfig& remote_;
    Held& held_;
};

// Loads once: after a success further calls return at once, while after a failure isLoaded_ is
// still false, so a later call tries again with a new set.
void ConfigsService::Load() {
    if (isLoaded_) {
        return;
    }
    auto staged = std::make_unique<Held>();
    {
        // The named object lives to the end of this inner block, so the diagnosis scope closes
        // before the new set is put in place, and also when the load throws.
        [[maybe_unused]] const DiagnosisBlock scope = diagnosisService_.Start("Configs load");
        try {
            Loader(assets_, remote_.CurrentRemoteGameConfig(), *staged).Run();
        } catch (const std::exception& error) {
            engine::log::Error(std::string("[ConfigsService] Configs load failed: ") +
                               error.what());
            throw;
        }
    }
    // Replacing the set destroys the previous one, and with it the lists that getters have
    // returned by reference. Configs held by shared pointer live on with their owners.
    held_ = std::move(staged);
    isLoaded_ = true;
}

}  // namespace game
