/*
 * Gives the events record its shared save type and maps its single stored field, the nested race
 * event data.
 */
#include "persistence/records/EventsSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

const SaveRecordType& EventsSaveData::Type() {
    static const SaveRecordTypeOf<EventsSaveData> type("EventsSaveData");
    return type;
}

void EventsSaveData::Describe(engine::Schema<EventsSaveData>& s) {
    s.Field("raceEventData", &EventsSaveData::raceEventData);
}

const SaveRecordType& EventsSaveData::RecordType() const {
    return Type();
}

}  // namespace game
