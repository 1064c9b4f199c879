#pragma once

#include "engine/schema/Schema.h"
#include "persistence/records/RaceEventData.h"
#include "persistence/records/SaveData.h"
#include "persistence/records/SaveRecordType.h"

namespace game {

class EventsSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override { return Type(); }
    static void Describe(engine::Schema<EventsSaveData>& s);

    RaceEventData raceEventData;
};

}  // namespace game
