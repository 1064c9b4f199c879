/*
 * Declares a save record that wraps the race event data, which is therefore stored as a named
 * field inside the record.
 */
#pragma once

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/RaceEventData.h"

namespace game {

class EventsSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<EventsSaveData>& s);

    RaceEventData raceEventData;
};

}  // namespace game
