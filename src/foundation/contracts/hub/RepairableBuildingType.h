/*
 * Pairs the saved building numbers with their names, in a compile-time table reached through
 * EnumInfo.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// Buildings the player repairs; saved by number.
enum class RepairableBuildingType {
    // Renumbering would make existing saves name another building: a saved 7 means Garage, so a
    // new entry takes 11.
    Default = 0,
    TutorialZoneTruck = 1,
    OilExtractor = 2,
    GasRefinery = 3,
    CardReader = 4,
    CampHubBridge = 5,
    MerchantTable = 6,
    Garage = 7,
    Camp = 8,
    Bunker = 9,
    ScavengersBike = 10,
};

template <>
struct EnumInfo<RepairableBuildingType> {
    // The size is written by hand and must grow with the enum: too small does not compile, while
    // too large leaves trailing entries that read as Default with an empty name.
    static constexpr std::array<std::pair<RepairableBuildingType, std::string_view>, 11> entries{{
        {RepairableBuildingType::Default, "Default"},
        {RepairableBuildingType::TutorialZoneTruck, "TutorialZoneTruck"},
        {RepairableBuildingType::OilExtractor, "OilExtractor"},
        {RepairableBuildingType::GasRefinery, "GasRefinery"},
        {RepairableBuildingType::CardReader, "CardReader"},
        {RepairableBuildingType::CampHubBridge, "CampHubBridge"},
        {RepairableBuildingType::MerchantTable, "MerchantTable"},
        {RepairableBuildingType::Garage, "Garage"},
        {RepairableBuildingType::Camp, "Camp"},
        {RepairableBuildingType::Bunker, "Bunker"},
        {RepairableBuildingType::ScavengersBike, "ScavengersBike"},
    }};
};

}  // namespace game
