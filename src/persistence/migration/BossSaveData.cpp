/*
 * Gives the retired boss record its storage key and field names, which must stay as they are for
 * already stored documents to be found and read.
 */
#include "persistence/migration/BossSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

const SaveRecordType& BossSaveData::Type() {
    static const SaveRecordTypeOf<BossSaveData> type("BossSaveData");
    return type;
}

void BossSaveData::Describe(engine::Schema<BossSaveData>& s) {
    s.Field("lastTicketResetTime", &BossSaveData::lastTicketResetTime);
    s.Field("grantedLimitedRewards", &BossSaveData::grantedLimitedRewards);
    s.Field("bossStatistics", &BossSaveData::bossStatistics);
}

// Lets code that holds only a SaveData find the concrete type.
const SaveRecordType& BossSaveData::RecordType() const {
    return Type();
}

}  // namespace game
