/*
 * Ties the debug record to its document key and field list, and discards values left by another
 * build. A load fills the fields listed in Describe, then OnLoad compares the gameBuild that was
 * read with GAME_BUILD and resets the record on a mismatch.
 */
#include "foundation/contracts/persistence/DebugSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

const SaveRecordType& DebugSaveData::Type() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const SaveRecordTypeOf<DebugSaveData> type("DebugSaveData");
    return type;
}

void DebugSaveData::Describe(engine::Schema<DebugSaveData>& s) {
    s.Field("gameBuild", &DebugSaveData::gameBuild);
    s.Field("instantResourceDestruction", &DebugSaveData::instantResourceDestruction);
    s.Field("displayLevelEvents", &DebugSaveData::displayLevelEvents);
    s.Field("displaySpeedInfo", &DebugSaveData::displaySpeedInfo);
    s.Field("interstitialsOff", &DebugSaveData::interstitialsOff);
    s.Field("freeRewards", &DebugSaveData::freeRewards);
    s.Field("playerGodMode", &DebugSaveData::playerGodMode);
    s.Field("enemyGodMode", &DebugSaveData::enemyGodMode);
    s.Field("isExpeditionAutoCompleteEnabled", &DebugSaveData::isExpeditionAutoCompleteEnabled);
    s.Field("isObjectiveCameraPanSkipEnabled", &DebugSaveData::isObjectiveCameraPanSkipEnabled);
    s.Field("isCloudConnectionDisabled", &DebugSaveData::isCloudConnectionDisabled);
    s.Field("debugTime", &DebugSaveData::debugTime);
    s.Field("movementSpeed", &DebugSaveData::movementSpeed);
    s.Field("raceEventIterationDuration", &DebugSaveData::raceEventIterationDuration);
    s.Field("raceEventDuration", &DebugSaveData::raceEventDuration);
    s.Field("raceEventJoinAvailabilityDuration", &DebugSaveData::raceEventJoinAvailabilityDuration);
    s.Field("raceEventMaxResources", &DebugSaveData::raceEventMaxResources);
}

// With GAME_BUILD at 143, a record holding 142, or the default 0, is reset and stamped 143; one
// holding 143 returns untouched.
void DebugSaveData::OnLoad() {
    if (gameBuild == GAME_BUILD) {
        return;
    }
    // Copied first because the assignment below overwrites debugTime too.
    const engine::TimeSpan keptTime = debugTime;
    *this = DebugSaveData();
    debugTime = keptTime;
    // The reset left gameBuild at 0; without this stamp, a saved record would be reset again on
    // its next load.
    gameBuild = GAME_BUILD;
}

const SaveRecordType& DebugSaveData::RecordType() const {
    return Type();
}

}  // namespace game
