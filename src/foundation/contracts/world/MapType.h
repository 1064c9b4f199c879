/*
 * Pairs each kind of map with its name as text, which the tests in MapTypeExtensions search for
 * words to sort the kinds.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// The kind of the current scene's map; saved by number.
enum class MapType {
    CampHub = 0,
    TutorialZone = 1,
    Expedition = 2,
    Driving = 3,
    AirportHub = 4,
    WendriksIslandHub = 5,
    Unknown = 6,
    DrivingToCampHub = 7,
    ZombieNest = 8,
};

template <>
struct EnumInfo<MapType> {
    // The size must grow with the enumeration: a tenth pair fails to compile at size 9, while a
    // missing pair leaves a CampHub entry with empty text.
    static constexpr std::array<std::pair<MapType, std::string_view>, 9> entries{{
        {MapType::CampHub, "CampHub"},
        {MapType::TutorialZone, "TutorialZone"},
        {MapType::Expedition, "Expedition"},
        {MapType::Driving, "Driving"},
        {MapType::AirportHub, "AirportHub"},
        {MapType::WendriksIslandHub, "WendriksIslandHub"},
        {MapType::Unknown, "Unknown"},
        {MapType::DrivingToCampHub, "DrivingToCampHub"},
        {MapType::ZombieNest, "ZombieNest"},
    }};
};

}  // namespace game
