#pragma once

#include "config/records/RaceEventPlaceRewardConfig.h"
#include "config/remote/RaceEventBotData.h"

namespace game {

// Scores, places and box counts of the race's participants.
class IRaceEventProgressService {
public:
    virtual ~IRaceEventProgressService() = default;

    // The goal: the score at which a participant finishes.
    virtual int MaxResources() const = 0;
    virtual int MaxBoxesAmount() const = 0;
    // Testing override of the goal, and its reset to the remote value.
    virtual void ForceSetEventMaxResources(int maxResources) = 0;
    virtual void ResetEventMaxResources() = 0;

    virtual bool IsUnlocked() = 0;
    virtual bool HasJoinedInCurrentIteration() = 0;
    virtual bool IsEventActiveAndJoined() = 0;
    virtual bool IsMaxResourcesCollected(RaceEventParticipantTypeId type) = 0;
    virtual bool IsAllParticipantProgressesEmpty() = 0;
    // One box per full tenth of the goal, at least one once anything is gathered, at most ten.
    virtual int CalculateBoxAmount(int progress) const = 0;
    // Fixes the places of participants at the goal first; Unknown (logged) for a participant
    // not in the race.
    virtual RaceEventPlaceTypeId GetPlace(RaceEventParticipantTypeId type) = 0;
    virtual int GetProgress(RaceEventParticipantTypeId type) = 0;
    virtual int CalculateBotProgress(RaceEventParticipantTypeId type) = 0;
};

}  // namespace game
