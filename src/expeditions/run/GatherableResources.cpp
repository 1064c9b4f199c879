/*
 * Decides from a resource's configured source type whether it can be gathered, and filters
 * collected amounts by that test.
 */
#include "expeditions/run/GatherableResources.h"

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"

namespace game {

bool IsGatherable(const std::string& key, IConfigsService& configsService) {
    const auto config = configsService.GetResourceBaseConfig(key);
    // A key without a config stops here, before sourceType is read, so GatherableOnly leaves it
    // out.
    return config && HasSource(config->sourceType, SourceType::Gatherable);
}

CollectedAmounts GatherableOnly(const CollectedAmounts& amounts, IConfigsService& configsService) {
    CollectedAmounts gathered;
    for (const auto& entry : amounts) {
        if (IsGatherable(entry.first, configsService)) {
            gathered.push_back(entry);
        }
    }
    return gathered;
}

}  // namespace game
