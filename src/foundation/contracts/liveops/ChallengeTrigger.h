/*
 * Pairs a numbered list of challenge triggers with a compile-time table of their names. The enum
 * has int as its fixed underlying type, so a cast from a stored int is well defined even for a
 * number no member has. The table holds one row per member in numeric order, None included, so a
 * new member needs a row there as well.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// What a challenge counts. Saved and configured by number; a number outside the list is kept
// as it is and matches nothing.
enum class ChallengeTrigger : int {
    // Saved numbers refer to these values, so a member keeps its number for good: with 4 and 5
    // swapped, a stored 4 would turn from Kill_Zombie into Kill_Fast_Zombie.
    Gain_Soft_Currency = 0,
    Spend_Soft_Currency = 1,
    Gain_Hard_Currency = 2,
    Spend_Hard_Currency = 3,
    Kill_Zombie = 4,
    Kill_Fast_Zombie = 5,
    Kill_Fat_Zombie = 6,
    Open_World_Chests = 7,
    Destroy_Resources = 8,
    Login = 9,
    Watch_Ad = 10,
    Load_Expedition = 11,
    Upgrade_Equipment = 12,
    Use_Fuel = 13,
    Complete_Expedition = 14,
    Buy_Daily_Shop = 15,
    Open_Normal_Crate = 16,
    Open_Better_Crate = 17,
    Merge_Equipment = 18,
    Crondel_Tool_Upgrade = 19,
    Purchase_IAP = 20,
    // Never counted.
    None = 21,
};

// The specialization has to be visible before anything instantiates EnumInfo for this enum;
// sharing the enum's header ensures that.
template <>
struct EnumInfo<ChallengeTrigger> {
    // The size is written by hand: values 0 to 21 make 22 rows. An extra row fails to compile, but
    // a missing one does not: the last slot would be zero-filled, pairing Gain_Soft_Currency with
    // an empty name.
    static constexpr std::array<std::pair<ChallengeTrigger, std::string_view>, 22> entries{{
        {ChallengeTrigger::Gain_Soft_Currency, "Gain_Soft_Currency"},
        {ChallengeTrigger::Spend_Soft_Currency, "Spend_Soft_Currency"},
        {ChallengeTrigger::Gain_Hard_Currency, "Gain_Hard_Currency"},
        {ChallengeTrigger::Spend_Hard_Currency, "Spend_Hard_Currency"},
        {ChallengeTrigger::Kill_Zombie, "Kill_Zombie"},
        {ChallengeTrigger::Kill_Fast_Zombie, "Kill_Fast_Zombie"},
        {ChallengeTrigger::Kill_Fat_Zombie, "Kill_Fat_Zombie"},
        {ChallengeTrigger::Open_World_Chests, "Open_World_Chests"},
        {ChallengeTrigger::Destroy_Resources, "Destroy_Resources"},
        {ChallengeTrigger::Login, "Login"},
        {ChallengeTrigger::Watch_Ad, "Watch_Ad"},
        {ChallengeTrigger::Load_Expedition, "Load_Expedition"},
        {ChallengeTrigger::Upgrade_Equipment, "Upgrade_Equipment"},
        {ChallengeTrigger::Use_Fuel, "Use_Fuel"},
        {ChallengeTrigger::Complete_Expedition, "Complete_Expedition"},
        {ChallengeTrigger::Buy_Daily_Shop, "Buy_Daily_Shop"},
        {ChallengeTrigger::Open_Normal_Crate, "Open_Normal_Crate"},
        {ChallengeTrigger::Open_Better_Crate, "Open_Better_Crate"},
        {ChallengeTrigger::Merge_Equipment, "Merge_Equipment"},
        {ChallengeTrigger::Crondel_Tool_Upgrade, "Crondel_Tool_Upgrade"},
        {ChallengeTrigger::Purchase_IAP, "Purchase_IAP"},
        {ChallengeTrigger::None, "None"},
    }};
};

}  // namespace game
