#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IMapsService.h"

namespace game {

class IConfigsService;
class IGameStateMachine;
class IHarvestingStateEntry;
class IObjectiveHighlight;
class ISaveDataService;

// The hub maps over the main record (currentHub and the per-map records of mapsData) and the
// map configurations of "maps_configs". Completions are read from the dictionary's entries,
// which a map created since the last save is already part of.
class MapsService final : public IMapsService {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService, IGameStateMachine,
                              IObjectiveHighlight, IHarvestingStateEntry>;
    using Contracts = engine::Contracts<IMapsService>;

    MapsService(ISaveDataService& saveDataService, IConfigsService& configsService,
                IGameStateMachine& stateMachine, IObjectiveHighlight& objectiveHighlight,
                IHarvestingStateEntry& harvestingStateEntry);

    engine::Event<const MapConfig&>& OnEnterMap() override { return enterMap_; }
    bool IsMapUnlocked(MapType mapType) override;
    bool IsMapUnlocked(const MapConfig& mapConfig) override;
    bool IsZoneParentMapUnlocked(ExpeditionZoneName zoneName) override;
    bool IsMapBadgeActive(MapType mapType) override;
    void LoadCurrentMap(std::function<void()> onDone) override;
    void EnterMap(std::shared_ptr<const MapConfig> config) override;
    void SetCurrentMap(std::shared_ptr<const MapConfig> mapConfig) override;
    void SetMapBadgeActive(MapType mapType, bool isActive) override;
    std::string GetCurrentHubSceneName() override;
    MapType GetCurrentMap() override;
    std::shared_ptr<const MapConfig> GetMapConfigByZoneName(ExpeditionZoneName zoneName) override;

private:
    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IGameStateMachine& stateMachine_;
    IObjectiveHighlight& objectiveHighlight_;
    IHarvestingStateEntry& harvestingStateEntry_;
    engine::Event<const MapConfig&> enterMap_;
};

}  // namespace game
