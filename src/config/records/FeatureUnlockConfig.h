#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/hub/RepairableBuildingType.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A feature that unlocks. Saved by number.
enum class FeatureTypeId {
    Unknown = 0,
    Expeditions = 1,
    Scavengers = 2,
    ZombieNests = 3,
    Enhancer = 4,
    Bosses = 5,
    Charms = 6,
};

template <>
struct EnumInfo<FeatureTypeId> {
    static constexpr std::array<std::pair<FeatureTypeId, std::string_view>, 7> entries{{
        {FeatureTypeId::Unknown, "Unknown"},
        {FeatureTypeId::Expeditions, "Expeditions"},
        {FeatureTypeId::Scavengers, "Scavengers"},
        {FeatureTypeId::ZombieNests, "ZombieNests"},
        {FeatureTypeId::Enhancer, "Enhancer"},
        {FeatureTypeId::Bosses, "Bosses"},
        {FeatureTypeId::Charms, "Charms"},
    }};
};

// What kind of progress a requirement asks for. Configured by number.
enum class FeatureUnlockRequirementTypeId {
    Unknown = 0,
    RepairableBuilding = 1,
    Objective = 2,
    Checkpoint = 3,
    IsZoneAllLevelsCompleted = 4,
};

template <>
struct EnumInfo<FeatureUnlockRequirementTypeId> {
    static constexpr std::array<std::pair<FeatureUnlockRequirementTypeId, std::string_view>, 5>
        entries{{
            {FeatureUnlockRequirementTypeId::Unknown, "Unknown"},
            {FeatureUnlockRequirementTypeId::RepairableBuilding, "RepairableBuilding"},
            {FeatureUnlockRequirementTypeId::Objective, "Objective"},
            {FeatureUnlockRequirementTypeId::Checkpoint, "Checkpoint"},
            {FeatureUnlockRequirementTypeId::IsZoneAllLevelsCompleted, "IsZoneAllLevelsCompleted"},
        }};
};

// One piece of progress a feature waits for, with how its row in the unlock dialog looks.
// Only the field of its kind is read.
struct FeatureUnlockRequirement {
    FeatureUnlockRequirementTypeId requirementTypeId = FeatureUnlockRequirementTypeId::Unknown;
    SpriteAddress defaultBackgroundSprite;
    SpriteAddress completedBackgroundSprite;
    SpriteAddress iconSprite;
    std::string requirementText;  // localization key
    RepairableBuildingType repairableBuildingType = RepairableBuildingType::Default;
    std::string objectiveId;
    std::string checkpoint;
    ExpeditionZoneName zoneId{};

    static void Describe(engine::Schema<FeatureUnlockRequirement>& s);
};

// When a feature unlocks: all its requirements met, in list order.
class FeatureUnlockConfig : public engine::NamedAsset {
public:
    FeatureTypeId typeId = FeatureTypeId::Unknown;
    // Catalog address of the widget the unlock dialog shows.
    std::string widgetPrefab;
    std::vector<FeatureUnlockRequirement> unlockRequirements;

    static void Describe(engine::Schema<FeatureUnlockConfig>& s);
};

}  // namespace game
