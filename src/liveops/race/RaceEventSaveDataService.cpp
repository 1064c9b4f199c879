/*
 * Gives the race's other services direct access to its part of the saved events record. Each call
 * goes through GetEventData, so reads and writes reach the same record and no copy here can go
 * stale. Lookups by type return a pointer into the saved list, and the last-seen accessors log an
 * error if the entry is missing.
 */
#include "liveops/race/RaceEventSaveDataService.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "liveops/race/RaceEventParticipantNames.h"
#include "persistence/records/EventsSaveData.h"

namespace game {

namespace {
// Lets GetParticipantsData return a valid reference even when no list has been saved.
const std::vector<RaceEventParticipantData> kNoRaceParticipants;
}  // namespace

// Callers change the record through this reference; no write to storage is requested here.
RaceEventData& RaceEventSaveDataService::GetEventData() {
    return saves_.LoadData<EventsSaveData>()->raceEventData;
}

void RaceEventSaveDataService::SaveParticipantsData(
    std::vector<RaceEventParticipantData> participants) {
    // Replaces the whole list, so entry pointers and list references obtained earlier must not be
    // used afterwards.
    GetEventData().raceEventParticipantsData = std::move(participants);
}

const std::vector<RaceEventParticipantData>& RaceEventSaveDataService::GetParticipantsData() {
    const auto& list = GetEventData().raceEventParticipantsData;
    return list ? *list : kNoRaceParticipants;
}

// Returns the first entry of the type, or null without logging when the list or the entry is
// absent, since callers such as GetPlace handle that themselves.
RaceEventParticipantData* RaceEventSaveDataService::GetParticipantData(
    RaceEventParticipantTypeId type) {
    auto& list = GetEventData().raceEventParticipantsData;
    if (!list) {
        return nullptr;
    }
    for (auto& entry : *list) {
        if (entry.typeId == type) {
            return &entry;
        }
    }
    return nullptr;
}

RaceEventParticipantData* RaceEventSaveDataService::Logged(RaceEventParticipantTypeId type) {
    auto* entry = GetParticipantData(type);
    if (entry == nullptr) {
        engine::log::Error("Participant data with type " + EnumText(type) + " not found");
    }
    return entry;
}

void RaceEventSaveDataService::SetLastSeenProgress(RaceEventParticipantTypeId type,
                                                   int lastProgress) {
    if (auto* entry = Logged(type)) {
        entry->lastSeenProgress = lastProgress;
    }
}

void RaceEventSaveDataService::SetLastSeenBoxesAmount(RaceEventParticipantTypeId type,
                                                      int lastBoxes) {
    if (auto* entry = Logged(type)) {
        entry->lastSeenBoxesAmount = lastBoxes;
    }
}

int RaceEventSaveDataService::GetLastSeenProgress(RaceEventParticipantTypeId type) {
    const auto* entry = Logged(type);
    // A missing entry reads as 0, the same as a saved 0; only the log tells them apart.
    return entry != nullptr ? entry->lastSeenProgress : 0;
}

int RaceEventSaveDataService::GetLastSeenBoxesAmount(RaceEventParticipantTypeId type) {
    const auto* entry = Logged(type);
    return entry != nullptr ? entry->lastSeenBoxesAmount : 0;
}

std::string RaceEventSaveDataService::GetParticipantName(RaceEventParticipantTypeId type) {
    const auto* entry = Logged(type);
    // An entry without a name gives an empty string too, but logs nothing.
    return entry != nullptr ? entry->name.value_or("") : std::string{};
}

}  // namespace game
