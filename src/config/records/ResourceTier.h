#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// The price tier of a resource kind.
enum class ResourceTier {
    Tier1 = 0,
    Tier2 = 1,
    Tier3 = 2,
    Tier4 = 3,
    Tier5 = 4,
};

template <>
struct EnumInfo<ResourceTier> {
    static constexpr std::array<std::pair<ResourceTier, std::string_view>, 5> entries{{
        {ResourceTier::Tier1, "Tier1"},
        {ResourceTier::Tier2, "Tier2"},
        {ResourceTier::Tier3, "Tier3"},
        {ResourceTier::Tier4, "Tier4"},
        {ResourceTier::Tier5, "Tier5"},
    }};
};

}  // namespace game
