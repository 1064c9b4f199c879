#pragma once

#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

enum class RaceEventParticipantTypeId : int {
    Unknown = 0,
    Player = 1,
    DefaultBot = 2,
    SlowBot = 3,
    FastBot = 4,
};

// A race bot class: the bot type and the range of its gather fraction over a race.
struct RaceEventBotData {
    RaceEventParticipantTypeId typeId = RaceEventParticipantTypeId::Unknown;
    float minGatherPercentPerEvent = 0.0f;
    float maxGatherPercentPerEvent = 0.0f;

    RaceEventBotData() = default;
    RaceEventBotData(RaceEventParticipantTypeId typeId, float minGatherPercentPerEvent,
                     float maxGatherPercentPerEvent)
        : typeId(typeId),
          minGatherPercentPerEvent(minGatherPercentPerEvent),
          maxGatherPercentPerEvent(maxGatherPercentPerEvent) {}

    static void Describe(engine::Schema<RaceEventBotData>& schema);
};

}  // namespace game
