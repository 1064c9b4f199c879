/*
 * Answers which hub maps are unlocked or badged and moves the player between them. The current hub
 * lives in the save record, not in this class, so the scene to load is derived from that record
 * each time. Entering a map therefore first writes the record and then asks the state machine for
 * the scene, with the harvesting state following once it has loaded.
 */
#include "hub/maps/MapsService.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/EnumInfo.h"
#include "objectives/IObjectiveHighlight.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

MapsService::MapsService(ISaveDataService& saveDataService, IConfigsService& configsService,
                         IGameStateMachine& stateMachine, IObjectiveHighlight& objectiveHighlight,
                         IHarvestingStateEntry& harvestingStateEntry)
    : saveDataService_(saveDataService),
      configsService_(configsService),
      stateMachine_(stateMachine),
      objectiveHighlight_(objectiveHighlight),
      harvestingStateEntry_(harvestingStateEntry) {}

bool MapsService::IsMapUnlocked(MapType mapType) {
    const ConfigPtr<MapConfig> config = configsService_.GetMapConfig(mapType);
    return config != nullptr && IsMapUnlocked(*config);
}

// One completed objective from the list is enough, on whichever map it was completed. An empty
// list leaves the map locked, and blank ids are passed over.
bool MapsService::IsMapUnlocked(const MapConfig& mapConfig) {
    const auto& guids = mapConfig.completeObjectiveToUnlock;
    return std::any_of(guids.begin(), guids.end(), [this](const std::string& guid) {
        return !guid.empty() &&
               saveDataService_.LoadData<GameSaveDataV2>()->mapsData.IsCompletedOnAnyMap(guid);
    });
}

// A zone that no map configuration lists reads as locked.
bool MapsService::IsZoneParentMapUnlocked(ExpeditionZoneName zoneName) {
    const ConfigPtr<MapConfig> config = GetMapConfigByZoneName(zoneName);
    return config != nullptr && IsMapUnlocked(*config);
}

bool MapsService::IsMapBadgeActive(MapType mapType) {
    // The camp never shows a badge, whatever its record says.
    if (mapType == MapType::CampHub) {
        return false;
    }
    const MapSaveData* map = saveDataService_.LoadData<GameSaveDataV2>()->mapsData.Find(mapType);
    // This flag is the badge state itself, as SetMapBadgeActive writes it and EnterMap sets it to
    // false. A map without a record has no badge.
    return map != nullptr && map->isEnteredOnce;
}

void MapsService::LoadCurrentMap(std::function<void()> onDone) {
    stateMachine_.EnterLoadSceneState(LoadSceneParameters(
        GetCurrentHubSceneName(), true,
        [this, onDone = std::move(onDone)] {
            // The harvesting state is entered before the caller's callback, so onDone runs with
            // that state already requested. An empty callback is allowed.
            harvestingStateEntry_.EnterHarvestingState();
            if (onDone) {
                onDone();
            }
        },
        0.5F));
}

void MapsService::EnterMap(std::shared_ptr<const MapConfig> config) {
    if (config == nullptr) {
        engine::log::Error("[MapsService] EnterMap was given no map configuration");
        return;
    }
    objectiveHighlight_.SetObjectiveHighlighted(false);
    // This must come before the scene is requested: GetCurrentHubSceneName reads the hub from the
    // save, and would otherwise name the map being left.
    SetCurrentMap(config);
    SetMapBadgeActive(config->mapType, false);
    stateMachine_.EnterLoadSceneState(LoadSceneParameters(
        GetCurrentHubSceneName(), true, [this] { harvestingStateEntry_.EnterHarvestingState(); },
        0.0F));
}

void MapsService::SetCurrentMap(std::shared_ptr<const MapConfig> mapConfig) {
    if (mapConfig == nullptr) {
        engine::log::Error("[MapsService] SetCurrentMap was given no map configuration");
        return;
    }
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    save->currentHub = mapConfig->mapType;
    saveDataService_.SaveData(save);
    // Raised after the save, so a listener that asks for the current map gets the new one.
    enterMap_.Raise(*mapConfig);
}

void MapsService::SetMapBadgeActive(MapType mapType, bool isActive) {
    // A map without a record is left alone; no record is created for it.
    if (MapSaveData* map = saveDataService_.LoadData<GameSaveDataV2>()->mapsData.Find(mapType)) {
        map->isEnteredOnce = isActive;
    }
}

// Returns an empty string, after logging, for a hub that has no entry in the scene table.
std::string MapsService::GetCurrentHubSceneName() {
    const MapType hub = GetCurrentMap();
    if (const std::string_view* scene = Constants::MapTypeSceneName().Find(hub)) {
        return std::string(*scene);
    }
    engine::log::Error("[MapsService] The current hub " + EnumText(hub) + " has no scene");
    return {};
}

MapType MapsService::GetCurrentMap() {
    return saveDataService_.LoadData<GameSaveDataV2>()->currentHub;
}

// The first configuration that lists the zone wins, in the order the service returns them.
// Configurations and zones that do not resolve are skipped, and null means no map has the zone.
std::shared_ptr<const MapConfig> MapsService::GetMapConfigByZoneName(ExpeditionZoneName zoneName) {
    for (const ConfigPtr<MapConfig>& config : configsService_.GetAllMapConfigs()) {
        if (config == nullptr) {
            continue;
        }
        const auto& zones = config->expeditionZones;
        if (std::any_of(zones.begin(), zones.end(), [zoneName](const auto& zone) {
                return zone.Get() != nullptr && zone.Get()->ZoneName == zoneName;
            })) {
            return config;
        }
    }
    return nullptr;
}

}  // namespace game
