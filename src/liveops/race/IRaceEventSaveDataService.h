#pragma once

#include <string>
#include <vector>

#include "persistence/records/RaceEventData.h"

namespace game {

// The race's record inside the events record, loaded afresh on every access. A missing
// participant is logged; getters answer 0 or empty text, setters change nothing.
class IRaceEventSaveDataService {
public:
    virtual ~IRaceEventSaveDataService() = default;
    virtual void SaveParticipantsData(std::vector<RaceEventParticipantData> participants) = 0;
    virtual void SetLastSeenProgress(RaceEventParticipantTypeId type, int lastProgress) = 0;
    virtual void SetLastSeenBoxesAmount(RaceEventParticipantTypeId type, int lastBoxes) = 0;
    virtual int GetLastSeenProgress(RaceEventParticipantTypeId type) = 0;
    virtual int GetLastSeenBoxesAmount(RaceEventParticipantTypeId type) = 0;
    virtual int GetSavedPlayerProgress() = 0;
    virtual std::int64_t GetJoinTime() = 0;
    virtual bool IsPlayerJoined() = 0;
    virtual std::string GetParticipantName(RaceEventParticipantTypeId type) = 0;
    // The live record: changes made on it are saved with every record.
    virtual RaceEventData& GetEventData() = 0;
    // Empty when no race was prepared.
    virtual const std::vector<RaceEventParticipantData>& GetParticipantsData() = 0;
    virtual RaceEventParticipantData* GetParticipantData(RaceEventParticipantTypeId type) = 0;
};

}  // namespace game
