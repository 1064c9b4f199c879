/*
 * Describes the zombie nest state for saving, from the whole down to single barrels. The top
 * description refers to the unfinished run and the piggy banks, and the run in turn to its barrel
 * drops, so each level lists only its own members.
 */
#include "persistence/records/ZombieNestsData.h"

namespace game {

void BarrelLootDropData::Describe(engine::Schema<BarrelLootDropData>& s) {
    s.Field("guid", &BarrelLootDropData::guid);
    s.Field("amount", &BarrelLootDropData::amount);
}

void ZombieNestsPiggyBankData::Describe(engine::Schema<ZombieNestsPiggyBankData>& s) {
    using R = ZombieNestsPiggyBankData;
    s.Field("number", &R::number);
    s.Field("becameFullTimeUnix", &R::becameFullTimeUnix);
    s.Field("collectedMutagen", &R::collectedMutagen);
    s.Field("lastSeenCollectedMutagen", &R::lastSeenCollectedMutagen);
}

void UnfinishedNestData::Describe(engine::Schema<UnfinishedNestData>& s) {
    using R = UnfinishedNestData;
    s.Field("level", &R::level);
    s.Field("seed", &R::seed);
    s.Field("collectedMutagen", &R::collectedMutagen);
    s.Field("destroyedObjects", &R::destroyedObjects);
    s.Field("damagedResources", &R::damagedResources);
    s.Field("collectedResources", &R::collectedResources);
    s.Field("barrelsLootDrops", &R::barrelsLootDrops);
    s.Field("completedCompletables", &R::completedCompletables);
    s.Field("revivesAmount", &R::revivesAmount);
    s.Field("isDead", &R::isDead);
    s.Field("isFinishScreenShown", &R::isFinishScreenShown);
}

void ZombieNestsData::Describe(engine::Schema<ZombieNestsData>& s) {
    using R = ZombieNestsData;
    // Names here mix capital and small first letters, as lastGasMaskResetTime shows. The spelling
    // is part of the saved form, so evening it out would no longer match values already stored.
    s.Field("UnfinishedNest", &R::UnfinishedNest);
    s.Field("CompletedZombieNestsLevels", &R::CompletedZombieNestsLevels);
    s.Field("CompletedZombieNestsAreas", &R::CompletedZombieNestsAreas);
    s.Field("IsPlayedAtLeastOnce", &R::IsPlayedAtLeastOnce);
    s.Field("LastLevelCompletionProcessed", &R::LastLevelCompletionProcessed);
    s.Field("PiggyBanks", &R::PiggyBanks);
    s.Field("lastGasMaskResetTime", &R::lastGasMaskResetTime);
    s.Field("PiggyBankPurchaseInProgressNumber", &R::PiggyBankPurchaseInProgressNumber);
}

}  // namespace game
