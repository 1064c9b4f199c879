#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/NamedAsset.h"
#include "engine/schema/References.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

class ResourceConfig;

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

// A collection of pieces the player gathers: the resource whose amount counts them, the view
// the pieces dialog shows and the pieces of a full set.
class PieceGatherConfig : public engine::NamedAsset {
public:
    PieceGatherTypeId id = PieceGatherTypeId::Unknown;
    engine::AssetRef<ResourceConfig> observableResource;
    std::string viewTemplate;  // the view's template address, loaded when shown
    int targetPiecesAmount = 3;

    static void Describe(engine::Schema<PieceGatherConfig>& s);
};

}  // namespace game
