#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/NamedAsset.h"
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

// When a feature unlocks.
class FeatureUnlockConfig : public engine::NamedAsset {
public:
    FeatureTypeId typeId = FeatureTypeId::Unknown;

    static void Describe(engine::Schema<FeatureUnlockConfig>& s);
};

}  // namespace game
