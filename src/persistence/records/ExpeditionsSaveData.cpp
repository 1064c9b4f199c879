/*
 * Maps the expedition structs and their record to stored field names, and builds the text keys
 * that stand for a zone and level. The smaller structs only describe their members, while
 * ExpeditionsSaveData also has a save type. Key uses nothing but its two arguments, so equal pairs
 * give equal text in every session.
 */
#include "persistence/records/ExpeditionsSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

void CurrentExpeditionSaveData::Describe(engine::Schema<CurrentExpeditionSaveData>& s) {
    using R = CurrentExpeditionSaveData;
    s.Field("currentExpeditionZoneName", &R::currentExpeditionZoneName);
    s.Field("currentExpeditionType", &R::currentExpeditionType);
    s.Field("currentExpeditionLevelIndex", &R::currentExpeditionLevelIndex);
    s.Field("currentExpeditionSeed", &R::currentExpeditionSeed);
    s.Field("collectedResources", &R::collectedResources);
    s.Field("collectedEquipment", &R::collectedEquipment);
    s.Field("revivesAmount", &R::revivesAmount);
    s.Field("isDead", &R::isDead);
}

void ExpeditionLevelSaveData::Describe(engine::Schema<ExpeditionLevelSaveData>& s) {
    using R = ExpeditionLevelSaveData;
    s.Field("seed", &R::seed);
    s.Field("zoneName", &R::zoneName);
    s.Field("levelIndex", &R::levelIndex);
    s.Field("isCompleted", &R::isCompleted);
    s.Field("isNewBadgeViewed", &R::isNewBadgeViewed);
    s.Field("playedAtLeastOnce", &R::playedAtLeastOnce);
    s.Field("destroyedObjects", &R::destroyedObjects);
    s.Field("openedChests", &R::openedChests);
    s.Field("damagedResources", &R::damagedResources);
    s.Field("killedZombies", &R::killedZombies);
    s.Field("timesExpeditionCompletedAmount", &R::timesExpeditionCompletedAmount);
    s.Field("attemptsCount", &R::attemptsCount);
}

// Joins the number of the zone and the level index with a colon: zone value 2 and level 5 give
// "2:5". The colon keeps pairs apart, as without it zone 1 with level 12 and zone 11 with level 2
// would both read "112". The enumerator's number goes in, not its name, so renumbering the zones
// changes the keys while renaming one does not.
std::string ExpeditionsDictionary::Key(ExpeditionZoneName zone, int levelIndex) {
    return std::to_string(static_cast<int>(zone)) + ":" + std::to_string(levelIndex);
}

const SaveRecordType& ExpeditionsSaveData::Type() {
    static const SaveRecordTypeOf<ExpeditionsSaveData> type("ExpeditionsSaveData");
    return type;
}

void ExpeditionsSaveData::Describe(engine::Schema<ExpeditionsSaveData>& s) {
    using R = ExpeditionsSaveData;
    s.Field("currentlyInExpedition", &R::currentlyInExpedition);
    s.Field("unfinishedExpeditionData", &R::unfinishedExpeditionData);
    s.Field("expeditionsButtonPressed", &R::expeditionsButtonPressed);
    s.Field("expeditionsBridgeClaimed", &R::expeditionsBridgeClaimed);
    s.Field("completedExpeditionsAmount", &R::completedExpeditionsAmount);
    s.Field("completedUniqueExpeditionsAmount", &R::completedUniqueExpeditionsAmount);
    s.Field("expeditionsData", &R::expeditionsData);
    s.Field("lastTicketResetTime", &R::lastTicketResetTime);
    s.Field("grantedLimitedRewards", &R::grantedLimitedRewards);
    s.Field("bossStatistics", &R::bossStatistics);
    s.Field("zombieNests", &R::zombieNests);
}

// The virtual counterpart of Type, for code that holds the record only as SaveData; both return
// the same object.
const SaveRecordType& ExpeditionsSaveData::RecordType() const {
    return Type();
}

}  // namespace game
