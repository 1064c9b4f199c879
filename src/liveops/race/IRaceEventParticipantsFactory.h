#pragma once

#include <vector>

#include "persistence/records/RaceEventData.h"

namespace game {

// A race's field: the player's entry first, then one bot per class.
class IRaceEventParticipantsFactory {
public:
    virtual ~IRaceEventParticipantsFactory() = default;
    virtual std::vector<RaceEventParticipantData> CreateParticipants(int botsAmount) = 0;
};

}  // namespace game
