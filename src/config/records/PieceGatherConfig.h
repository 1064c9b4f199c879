#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A piece-gathering collection. Saved by number.
enum class PieceGatherTypeId {
    Unknown = 0,
    AirportSupplies = 1,
    AirportMap = 2,
};

template <>
struct EnumInfo<PieceGatherTypeId> {
    static constexpr std::array<std::pair<PieceGatherTypeId, std::string_view>, 3> entries{{
        {PieceGatherTypeId::Unknown, "Unknown"},
        {PieceGatherTypeId::AirportSupplies, "AirportSupplies"},
        {PieceGatherTypeId::AirportMap, "AirportMap"},
    }};
};

// A collection of pieces the player gathers.
class PieceGatherConfig : public engine::NamedAsset {
public:
    PieceGatherTypeId id = PieceGatherTypeId::Unknown;

    static void Describe(engine::Schema<PieceGatherConfig>& s);
};

}  // namespace game
