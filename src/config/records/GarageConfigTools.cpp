/*
 * Applies a list of objective overrides to a garage config in place. Each override is checked and
 * its resources resolved before its objective is written, and a failure is logged without stopping
 * the rest. Later entries work on the result of earlier ones, so the last successful override of
 * an objective wins.
 */
#include "config/records/GarageConfig.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace game::GarageConfigTools {

namespace {

bool Apply(GarageConfig& config, const CarLevelObjectivesOverride& change,
           const ResourceLookup& lookup) {
    // Negative indices must be refused before the cast to an unsigned type, which would turn them
    // into huge positions. With three levels, 0 to 2 pass.
    if (change.levelIndex < 0 || change.levelIndex >= static_cast<int>(config.carLevels.size())) {
        return false;
    }
    auto& objectives = config.carLevels[static_cast<std::size_t>(change.levelIndex)].objectives;
    if (change.objectiveIndex < 0 || change.objectiveIndex >= static_cast<int>(objectives.size())) {
        return false;
    }
    // The price is resolved before anything is written, so a failing override leaves the
    // objective as it was instead of a new duration and reward over the old price.
    std::vector<ResourcePack> packs;
    if (!ResolvePacks(change.requiredResources, lookup, packs)) {
        return false;
    }
    CarLevelObjectivesConfig& objective =
        objectives[static_cast<std::size_t>(change.objectiveIndex)];
    objective.objectiveDurationInSeconds = change.objectiveDurationInSeconds;
    objective.reward = change.reward;
    // Replaces the whole price list; carVisualsIndex is left alone.
    objective.requiredResources = std::move(packs);
    return true;
}

}  // namespace

GarageConfig& ApplyGarageConfigOverride(GarageConfig& garageConfig,
                                        const std::vector<CarLevelObjectivesOverride>& overrides,
                                        const ResourceLookup& lookup) {
    for (const CarLevelObjectivesOverride& change : overrides) {
        if (!Apply(garageConfig, change, lookup)) {
            // The level is logged counting from one and the objective index as given: level index
            // 0 reads as lvl 1. The saturating add keeps an extreme index from overflowing.
            engine::log::Error("Garage objective lvl " +
                               std::to_string(engine::Mathf::SaturatingAdd(change.levelIndex, 1)) +
                               " number " + std::to_string(change.objectiveIndex) +
                               " override is failed");
        }
    }
    return garageConfig;
}

}  // namespace game::GarageConfigTools
