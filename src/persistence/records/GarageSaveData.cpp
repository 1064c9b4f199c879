/*
 * Describes the garage record to the schema in three nested levels: the record holds car levels, a
 * car level holds objectives, and an objective holds its start time, duration and claim flag.
 */
#include "persistence/records/GarageSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

void CarLevelObjectiveData::Describe(engine::Schema<CarLevelObjectiveData>& s) {
    s.Field("startTime", &CarLevelObjectiveData::startTime);
    s.Field("durationInSeconds", &CarLevelObjectiveData::durationInSeconds);
    s.Field("isClaimed", &CarLevelObjectiveData::isClaimed);
}

// The objectives are stored as a list without identifiers, so an entry is told apart by its
// position.
void CarLevelData::Describe(engine::Schema<CarLevelData>& s) {
    s.Field("carLevelObjectiveData", &CarLevelData::carLevelObjectiveData);
}

// Built once on first use; RecordType hands out the same object.
const SaveRecordType& GarageSaveData::Type() {
    static const SaveRecordTypeOf<GarageSaveData> type("GarageSaveData");
    return type;
}

void GarageSaveData::Describe(engine::Schema<GarageSaveData>& s) {
    s.Field("carCurrentLevel", &GarageSaveData::carCurrentLevel);
    s.Field("carCurrentVisuals", &GarageSaveData::carCurrentVisuals);
    s.Field("carLevelData", &GarageSaveData::carLevelData);
}

const SaveRecordType& GarageSaveData::RecordType() const {
    return Type();
}

}  // namespace game
