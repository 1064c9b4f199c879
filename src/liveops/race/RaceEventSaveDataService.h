#pragma once

#include "engine/di/Declarations.h"
#include "liveops/race/IRaceEventSaveDataService.h"

namespace game {

class ISaveDataService;

// Keeps nothing: every access loads the live events record from the save service, which
// writes it with all records.
class RaceEventSaveDataService final : public IRaceEventSaveDataService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<IRaceEventSaveDataService>;

    explicit RaceEventSaveDataService(ISaveDataService& saves) : saves_(saves) {}

    void SaveParticipantsData(std::vector<RaceEventParticipantData> participants) override;
    void SetLastSeenProgress(RaceEventParticipantTypeId type, int lastProgress) override;
    void SetLastSeenBoxesAmount(RaceEventParticipantTypeId type, int lastBoxes) override;
    int GetLastSeenProgress(RaceEventParticipantTypeId type) override;
    int GetLastSeenBoxesAmount(RaceEventParticipantTypeId type) override;
    int GetSavedPlayerProgress() override { return GetEventData().playerCollectedResources; }
    std::int64_t GetJoinTime() override { return GetEventData().joinTime; }
    bool IsPlayerJoined() override { return GetEventData().isPlayerJoined; }
    std::string GetParticipantName(RaceEventParticipantTypeId type) override;
    RaceEventData& GetEventData() override;
    const std::vector<RaceEventParticipantData>& GetParticipantsData() override;
    RaceEventParticipantData* GetParticipantData(RaceEventParticipantTypeId type) override;

private:
    // The entry, or null with the missing participant logged.
    RaceEventParticipantData* Logged(RaceEventParticipantTypeId type);

    ISaveDataService& saves_;
};

}  // namespace game
