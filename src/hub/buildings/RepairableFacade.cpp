/*
 * Answers whether a repairable building is assembled from saved data, and lists the buildings now
 * registered from live objects. A query by type is first turned into a guid through a small table
 * and then handed to the guid query, which scans the maps in the save. The two sources are
 * separate: the saved answer needs no building in the scene, while the list holds only what the
 * registry currently knows.
 */
#include "hub/buildings/RepairableFacade.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {
namespace {

// The buildings other features ask about by type.
constexpr std::array<std::pair<RepairableBuildingType, std::string_view>, 3> kRepairableGuids{{
    {RepairableBuildingType::OilExtractor, "b3e52e29-5f79-4541-b5f2-ca84c5a89b2e"},
    {RepairableBuildingType::GasRefinery, "20f363e4-8ce9-4a48-91c5-e2c3011dd474"},
    {RepairableBuildingType::CampHubBridge, "d4755253-3ed8-43eb-ac80-8b93560ff830"},
}};

}  // namespace

RepairableFacade::RepairableFacade(ISaveDataService& saveDataService, ISceneService& scenes)
    : saveDataService_(saveDataService), registry_(scenes) {}

bool RepairableFacade::IsAssembledOnAnyMap(RepairableBuildingType type) {
    const auto found = std::find_if(kRepairableGuids.begin(), kRepairableGuids.end(),
                                    [type](const auto& entry) { return entry.first == type; });
    if (found == kRepairableGuids.end()) {
        engine::log::Error(std::string("RepairableBuildingType ") + EnumText(type) +
                           " not found in RepairableGUIDs");
        return false;
    }
    return IsAssembledOnAnyMap(std::string(found->second));
}

bool RepairableFacade::IsAssembledOnAnyMap(const std::string& buildingGuid) {
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    if (save == nullptr) {
        return false;
    }
    for (const auto& map : save->mapsData) {
        // One completed record is enough: if the guid is unfinished on one map and completed on
        // another, the answer is true. A record without action data counts as not assembled.
        for (const RepairableBuildingData& building : map.second.repairableBuildingsData) {
            if (building.buildingId == buildingGuid && building.actionData &&
                building.actionData->isCompleted) {
                return true;
            }
        }
    }
    return false;
}

// The result is a snapshot of non-owning pointers, so it must not be kept across a scene change,
// which empties the registry.
std::vector<RegisteredRepairable> RepairableFacade::RegisteredRepairables() const {
    std::vector<RegisteredRepairable> registered;
    for (const RepairableBuildingBehaviour* building : registry_.RepairableBuildings()) {
        if (building != nullptr) {
            registered.push_back({building, building->ParentMapChunk()});
        }
    }
    return registered;
}

}  // namespace game
