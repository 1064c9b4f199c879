/*
 * Binds the gamble chest looks and finds the one for a chest type. The lookup is a linear search
 * that returns a pointer into the config's own list, so the result must not outlive the config or
 * a change to that list.
 */
#include "config/records/WorldGambleChestConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

void WorldGambleChestVariation::Describe(engine::Schema<WorldGambleChestVariation>& s) {
    s.Field("TypeId", &WorldGambleChestVariation::TypeId);
    s.Field("VisualsPrefab", &WorldGambleChestVariation::VisualsPrefab);
    s.Field("Icon", &WorldGambleChestVariation::Icon);
}

void WorldGambleChestConfig::Describe(engine::Schema<WorldGambleChestConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("Variations", &WorldGambleChestConfig::Variations);
}

const WorldGambleChestVariation* WorldGambleChestConfig::GetVariation(
    WorldGambleChestTypeId typeId) const {
    // Unknown gets no special treatment: it matches a variation left at its default TypeId, and
    // otherwise ends in the error below.
    const auto found =
        std::find_if(Variations.begin(), Variations.end(),
                     [&](const auto& variation) { return variation.TypeId == typeId; });
    if (found == Variations.end()) {
        engine::log::Error("No variation found for typeId: " + EnumText(typeId));
        return nullptr;
    }
    return &*found;
}

}  // namespace game
