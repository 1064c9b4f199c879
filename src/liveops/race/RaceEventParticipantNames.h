/*
 * Pairs five participant types with their text in a table fixed at compile time.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "config/remote/RaceEventBotData.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// The participant types' names, as the race's log lines give them.
template <>
struct EnumInfo<RaceEventParticipantTypeId> {
    // The size 5 is written by hand: a sixth pair without raising it fails to compile, while a
    // dropped pair leaves a value-initialized one at the end.
    static constexpr std::array<std::pair<RaceEventParticipantTypeId, std::string_view>, 5> entries{
        {
            {RaceEventParticipantTypeId::Unknown, "Unknown"},
            {RaceEventParticipantTypeId::Player, "Player"},
            {RaceEventParticipantTypeId::DefaultBot, "DefaultBot"},
            {RaceEventParticipantTypeId::SlowBot, "SlowBot"},
            {RaceEventParticipantTypeId::FastBot, "FastBot"},
        }};
};

}  // namespace game
