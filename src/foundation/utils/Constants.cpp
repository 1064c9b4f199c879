/*
 * Builds the lookup tables that join the header's constants: scene index and map type to scene
 * name, building type to GUID, resource key to tooltip key. Each table is a function-local static,
 * made on the first call under C++'s thread-safe initialization and reused by later calls. The
 * first three functions hand out the table itself, whose At throws for a missing key; the tooltip
 * function keeps its table to itself and turns a miss into empty text.
 */
#include "foundation/utils/Constants.h"

namespace game {

// Index 0 has no row, so At(0) throws std::out_of_range while Find(0) gives nullptr.
const ConstantTable<int, std::string_view>& Constants::SceneIndexName() {
    static const ConstantTable<int, std::string_view> table{
        {INTRO_SCENE, INTRO_SCENE_NAME},
        {CAR_SCENE, CAR_SCENE_NAME},
        {TUTORIAL_ZONE_SCENE, TUTORIAL_ZONE_SCENE_NAME},
        {TUTORIAL_TO_HUB_DRIVING_SCENE, TUTORIAL_TO_HUB_DRIVING_SCENE_NAME},
        {HUB_SCENE, HUB_SCENE_NAME},
        {EXPEDITION_SCENE, EXPEDITION_SCENE_NAME},
        {AIRPORT_SCENE, AIRPORT_SCENE_NAME},
        {SURVIVAL_ISLAND_SCENE, SURVIVAL_ISLAND_SCENE_NAME},
        {ZOMBIE_NESTS_SCENE, ZOMBIE_NESTS_SCENE_NAME},
    };
    return table;
}

const ConstantTable<MapType, std::string_view>& Constants::MapTypeSceneName() {
    static const ConstantTable<MapType, std::string_view> table{
        {MapType::TutorialZone, TUTORIAL_ZONE_SCENE_NAME},
        {MapType::CampHub, HUB_SCENE_NAME},
        {MapType::AirportHub, AIRPORT_SCENE_NAME},
        {MapType::WendriksIslandHub, SURVIVAL_ISLAND_SCENE_NAME},
        {MapType::Expedition, EXPEDITION_SCENE_NAME},
        {MapType::ZombieNest, ZOMBIE_NESTS_SCENE_NAME},
        {MapType::Driving, CAR_SCENE_NAME},
        {MapType::DrivingToCampHub, TUTORIAL_TO_HUB_DRIVING_SCENE_NAME},
    };
    return table;
}

const ConstantTable<RepairableBuildingType, std::string_view>& Constants::RepairableGUIDs() {
    static const ConstantTable<RepairableBuildingType, std::string_view> table{
        {RepairableBuildingType::OilExtractor, OIL_PUMP_REPAIRABLE_GUID},
        {RepairableBuildingType::GasRefinery, GAS_REFINERY_REPAIRABLE_GUID},
        {RepairableBuildingType::CampHubBridge, CAMP_BRIDGE_REPAIRABLE_GUID},
    };
    return table;
}

std::string_view Constants::Tooltips::GetResourceInfoString(std::string_view key) {
    static const ConstantTable<std::string_view, std::string_view> table{
        {SOFT_CURRENCY_KEY, SOFT_CURRENCY_INFO},
        {HARD_CURRENCY_KEY, HARD_CURRENCY_INFO},
        {KEY_GOLD_KEY, GOLD_KEY_INFO},
        {KEY_SILVER_KEY, SILVER_KEY_INFO},
        {KEY_PLATINUM_KEY, PLATINUM_KEY_INFO},
        {PERK_BOOSTER_KEY, PERK_BOOSTER_INFO},
        {RANDOM_SCRAP_KEY, RANDOM_SCRAP_INFO},
        {RANDOM_EQUIPMENT_KEY, RANDOM_EQUIPMENT_INFO},
        {RANDOM_GREAT_EQUIPMENT_KEY, RANDOM_GREAT_EQUIPMENT_INFO},
        {RANDOM_POWERFUL_EQUIPMENT_KEY, RANDOM_POWERFUL_EQUIPMENT_INFO},
    };
    const std::string_view* found = table.Find(key);
    // For "currency_coins" the result is "SOFT_CURRENCY_INFO"; for "Wood", which has no row, Find
    // gives nullptr and the text is empty.
    return found ? *found : std::string_view{};
}

}  // namespace game
