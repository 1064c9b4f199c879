/*
 * Answers how long a gamble chest of a given colour takes to open and what it pays, and rolls
 * which colour a chest gets, all from the remote config. Each getter hands ValueOf four member
 * pointers, and ByColour picks the one for the requested type, so the switch over colours exists
 * once. Rolling takes the same path through Weights, which lines the weights up with kColours by
 * index before the draw. The service keeps no state besides the config reference.
 */
#include "expeditions/chests/WorldChestsService.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "config/IConfigsService.h"
#include "config/remote/WorldGambleChestRemoteData.h"
#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/Helper.h"

namespace game {
namespace {

using Type = WorldGambleChestTypeId;
using Field = int WorldGambleChestRemoteData::*;

// The fields of one value, by colour in roll order.
struct ColourFields {
    Field green;
    Field blue;
    Field purple;
    Field orange;
};

// Index i here names the colour whose weight sits at index i of the array from Weights;
// WeightedRandom gets both. A colour added here also needs a case in ByColour, a field in
// ColourFields and larger array sizes.
constexpr std::array<Type, 4> kColours{Type::Green, Type::Blue, Type::Purple, Type::Orange};
// Filled by position, so the order must match ColourFields. Swapping two entries still compiles,
// as the fields share one type, but it would swap the odds of two colours.
constexpr ColourFields kWeights{
    &WorldGambleChestRemoteData::greenChestWeight, &WorldGambleChestRemoteData::blueChestWeight,
    &WorldGambleChestRemoteData::purpleChestWeight, &WorldGambleChestRemoteData::orangeChestWeight};

std::optional<int> ByColour(const WorldGambleChestRemoteData& data, const ColourFields& fields,
                            Type typeId) {
    switch (typeId) {
        case Type::Green:
            return data.*fields.green;
        case Type::Blue:
            return data.*fields.blue;
        case Type::Purple:
            return data.*fields.purple;
        case Type::Orange:
            return data.*fields.orange;
        // Empty rather than 0, so that ValueOf can tell an unknown type from a colour whose
        // configured value is 0.
        default:
            return std::nullopt;
    }
}

// An unknown type is logged, with what naming the value asked for, and gives 0, so the caller gets
// a usable number either way.
int ValueOf(const WorldGambleChestRemoteData& data, const ColourFields& fields, Type typeId,
            const char* what) {
    const std::optional<int> value = ByColour(data, fields, typeId);
    if (!value) {
        engine::log::Error(std::string("Unknown ") + what +
                           " for WorldGambleChestTypeId: " + EnumText(typeId));
        return 0;
    }
    return std::max(*value, 0);
}

std::array<float, 4> Weights(const WorldGambleChestRemoteData& data) {
    std::array<float, 4> weights{};
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        // The dereference relies on every entry of kColours having a case in ByColour. Clamping
        // before the sum keeps a negative weight from cancelling the others: 50, 30, -20, 20
        // becomes 50, 30, 0, 20, a total of 100.
        weights[i] = static_cast<float>(std::max(*ByColour(data, kWeights, kColours[i]), 0));
    }
    return weights;
}

}  // namespace

WorldChestsService::~WorldChestsService() = default;

const WorldGambleChestRemoteData& WorldChestsService::RemoteData() const {
    return configs_.RemoteGameConfig().worldGambleChestRemoteData;
}

WorldGambleChestTypeId WorldChestsService::RollGambleChestType(MTRandomModule& generator) {
    std::array<float, 4> weights = Weights(RemoteData());
    float total = 0.0F;
    for (float weight : weights) {
        total += weight;
    }
    // After the clamp the total is 0 only when all four weights are 0 or less: -5, 0, 0, 0 ends up
    // here, 0, 0, 0, 1 does not.
    if (!(total > 0.0F)) {
        engine::log::Error(
            "WorldChestsService: the remote gamble-chest weights sum to 0; the built-in ones "
            "are used");
        weights = Weights(WorldGambleChestRemoteData{});
    }
    return Helper::WeightedRandom<Type>(weights, kColours, generator);
}

int WorldChestsService::GetGambleChestOpenDuration(WorldGambleChestTypeId typeId) {
    // The pointers go in the order green, blue, purple, orange, since ColourFields is filled by
    // position; the three getters below follow the same order.
    return ValueOf(RemoteData(),
                   {&WorldGambleChestRemoteData::greenChestOpenDuration,
                    &WorldGambleChestRemoteData::blueChestOpenDuration,
                    &WorldGambleChestRemoteData::purpleChestOpenDuration,
                    &WorldGambleChestRemoteData::orangeChestOpenDuration},
                   typeId, "duration");
}

int WorldChestsService::GetGambleChestScrapRewardAmount(WorldGambleChestTypeId typeId) {
    return ValueOf(RemoteData(),
                   {&WorldGambleChestRemoteData::greenChestScrapAmount,
                    &WorldGambleChestRemoteData::blueChestScrapAmount,
                    &WorldGambleChestRemoteData::purpleChestScrapAmount,
                    &WorldGambleChestRemoteData::orangeChestScrapAmount},
                   typeId, "scrap amount");
}

int WorldChestsService::GetGambleChestEquipmentRewardAmount(WorldGambleChestTypeId typeId) {
    return ValueOf(RemoteData(),
                   {&WorldGambleChestRemoteData::greenChestEquipmentAmount,
                    &WorldGambleChestRemoteData::blueChestEquipmentAmount,
                    &WorldGambleChestRemoteData::purpleChestEquipmentAmount,
                    &WorldGambleChestRemoteData::orangeChestEquipmentAmount},
                   typeId, "equipment amount");
}

int WorldChestsService::GetGambleChestGemsRewardAmount(WorldGambleChestTypeId typeId) {
    return ValueOf(RemoteData(),
                   {&WorldGambleChestRemoteData::greenChestGemsAmount,
                    &WorldGambleChestRemoteData::blueChestGemsAmount,
                    &WorldGambleChestRemoteData::purpleChestGemsAmount,
                    &WorldGambleChestRemoteData::orangeChestGemsAmount},
                   typeId, "gems amount");
}

}  // namespace game
