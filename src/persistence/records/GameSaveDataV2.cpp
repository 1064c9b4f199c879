/*
 * Supplies the type object, the stored field list and one derived query of GameSaveDataV2.
 * Describe registers current progress together with content that older saves carried, so both pass
 * through the same schema. TutorialCompleted computes its answer from a registered list, which is
 * why it has no field of its own.
 */
#include "persistence/records/GameSaveDataV2.h"

#include <algorithm>

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

// One static object serves the whole program: it is built on first use, and RecordType returns the
// same reference.
const SaveRecordType& GameSaveDataV2::Type() {
    static const SaveRecordTypeOf<GameSaveDataV2> type("GameSaveDataV2");
    return type;
}

// Searches completedTutorials for the exact text of BREAKING_RESOURCE_TUTORIAL. An empty list
// gives false, and other finished tutorials do not affect the result.
bool GameSaveDataV2::TutorialCompleted() const {
    return std::find(completedTutorials.begin(), completedTutorials.end(),
                     BREAKING_RESOURCE_TUTORIAL) != completedTutorials.end();
}

// A new stored member needs a line here as well as its declaration, because the schema learns of
// members through these calls.
void GameSaveDataV2::Describe(engine::Schema<GameSaveDataV2>& s) {
    using R = GameSaveDataV2;
    s.Field("actualPlaytime", &R::actualPlaytime);
    s.Field("watchedAdsData", &R::watchedAdsData);
    s.Field("totalWatchedAds", &R::totalWatchedAds);
    s.Field("totalWatchedInterstitials", &R::totalWatchedInterstitials);
    s.Field("lastCloudUpdateGuid", &R::lastCloudUpdateGuid);
    s.Field("displayedInfoMessage", &R::displayedInfoMessage);
    s.Field("lastUsedDeviceId", &R::lastUsedDeviceId);
    s.Field("completedTutorials", &R::completedTutorials);
    s.Field("savedNpcs", &R::savedNpcs);
    s.Field("completedCheckpoints", &R::completedCheckpoints);
    s.Field("gambleWorldChests", &R::gambleWorldChests);
    s.Field("mapsData", &R::mapsData);
    s.Field("currentHub", &R::currentHub);
    s.Field("lastWeaponLevelInfoChecked", &R::lastWeaponLevelInfoChecked);
    s.Field("damageBoost", &R::damageBoost);
    s.Field("isMaxToolLevelAnalyticEventSent", &R::isMaxToolLevelAnalyticEventSent);
    s.Field("levelEvents", &R::levelEvents);
    s.Field("newsRead", &R::newsRead);
    s.Field("convertersData", &R::convertersData);
    s.Field("forceCloudConflict", &R::forceCloudConflict);
    s.Field("inventoryConverted", &R::inventoryConverted);
    s.Field("tradesConverted", &R::tradesConverted);
    s.Field("convertersConverted", &R::convertersConverted);
    s.Field("mapButtonPressed", &R::mapButtonPressed);
    s.Field("purchasedMinorBoosts", &R::purchasedMinorBoosts);
    s.Field("purchasedMajorBoosts", &R::purchasedMajorBoosts);
    s.Field("firstBoostPurchased", &R::firstBoostPurchased);
    s.Field("overrideLanguage", &R::overrideLanguage);
    s.Field("transferredToNakama", &R::transferredToNakama);
    s.Field("eliminatedSpawners", &R::eliminatedSpawners);
    s.Field("completedLevel", &R::completedLevel);
    s.Field("customProgressData", &R::customProgressData);
    // From here to currentWeaponId the fields hold content of older versions. They remain
    // registered so that migration can find what an old save contained; dropping a line would hide
    // that data from it.
    s.Field("weapons", &R::weapons);
    s.Field("weaponUpgrades", &R::weaponUpgrades);
    s.Field("collectedResources", &R::collectedResources);
    s.Field("collectedUniqueItemsIds", &R::collectedUniqueItemsIds);
    s.Field("playerEquipmentData", &R::playerEquipmentData);
    s.Field("inventoryItems", &R::inventoryItems);
    s.Field("currentWeaponId", &R::currentWeaponId);
    s.Field("resourceConversionData", &R::resourceConversionData);
    // Unlike the older content around it, this list is still in use as the store of the scene
    // producers.
    s.Field("produceInProgress", &R::produceInProgress);
    s.Field("tradesInProgress", &R::tradesInProgress);
}

const SaveRecordType& GameSaveDataV2::RecordType() const {
    return Type();
}

}  // namespace game
