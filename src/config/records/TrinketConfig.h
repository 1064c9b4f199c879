#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A trinket kind. Saved by number.
enum class TrinketType {
    Compass = 0,
    Rope = 1,
    Lighter = 2,
    Bottle = 3,
    Medkit = 4,
    Snack = 5,
};

template <>
struct EnumInfo<TrinketType> {
    static constexpr std::array<std::pair<TrinketType, std::string_view>, 6> entries{{
        {TrinketType::Compass, "Compass"},
        {TrinketType::Rope, "Rope"},
        {TrinketType::Lighter, "Lighter"},
        {TrinketType::Bottle, "Bottle"},
        {TrinketType::Medkit, "Medkit"},
        {TrinketType::Snack, "Snack"},
    }};
};

// One trinket.
class TrinketConfig : public engine::NamedAsset {
public:
    TrinketType type = TrinketType::Compass;

    static void Describe(engine::Schema<TrinketConfig>& s);
};

}  // namespace game
