/*
 * Fixes the zone numbers and pairs each zone with its text through an EnumInfo specialisation, so
 * enum and table must change together.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// Expedition zones; the Locked ones are placeholders on the map. Saved by number.
enum class ExpeditionZoneName {
    VacationDistrict = 0,
    ShoppingMall = 1,
    TrainCrash = 2,
    MilitaryBase = 3,
    Museum = 4,
    MovieStudio = 5,
    Locked1 = 6,
    Locked2 = 7,
    Locked3 = 8,
};

template <>
struct EnumInfo<ExpeditionZoneName> {
    // The size is written out: a tenth pair without raising 9 fails to compile, while a size
    // larger than the list pads it with value-initialised pairs, that is VacationDistrict (0) with
    // an empty name.
    static constexpr std::array<std::pair<ExpeditionZoneName, std::string_view>, 9> entries{{
        {ExpeditionZoneName::VacationDistrict, "VacationDistrict"},
        {ExpeditionZoneName::ShoppingMall, "ShoppingMall"},
        {ExpeditionZoneName::TrainCrash, "TrainCrash"},
        {ExpeditionZoneName::MilitaryBase, "MilitaryBase"},
        {ExpeditionZoneName::Museum, "Museum"},
        {ExpeditionZoneName::MovieStudio, "MovieStudio"},
        {ExpeditionZoneName::Locked1, "Locked1"},
        {ExpeditionZoneName::Locked2, "Locked2"},
        {ExpeditionZoneName::Locked3, "Locked3"},
    }};
};

}  // namespace game
