/*
 * Defines the places of the race event with their names, and the asset that links one place to its
 * reward packs.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "config/records/RewardPack.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A place in the race event. Saved by number.
enum class RaceEventPlaceTypeId {
    // Zero marks a record whose place has not been set; the other numbers equal the finishing
    // position, so third place is 3. Stored records hold these numbers, so they must not be
    // reassigned.
    Unknown = 0,
    First = 1,
    Second = 2,
    Third = 3,
    Fourth = 4,
};

template <>
struct EnumInfo<RaceEventPlaceTypeId> {
    static constexpr std::array<std::pair<RaceEventPlaceTypeId, std::string_view>, 5> entries{{
        {RaceEventPlaceTypeId::Unknown, "Unknown"},
        {RaceEventPlaceTypeId::First, "First"},
        {RaceEventPlaceTypeId::Second, "Second"},
        {RaceEventPlaceTypeId::Third, "Third"},
        {RaceEventPlaceTypeId::Fourth, "Fourth"},
    }};
};

// The reward of one race place.
class RaceEventPlaceRewardConfig : public engine::NamedAsset {
public:
    RaceEventPlaceTypeId typeId = RaceEventPlaceTypeId::Unknown;
    // A place can grant several packs; the list starts empty.
    std::vector<RewardPack> rewards;

    static void Describe(engine::Schema<RaceEventPlaceRewardConfig>& s);
};

}  // namespace game
