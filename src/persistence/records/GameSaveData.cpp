/*
 * Supplies the type object, the stored field list and the duplicate check for known resources of
 * GameSaveData. RecordType forwards to Type, so a caller holding a SaveData base reference reaches
 * the same static object as one naming the class.
 */
#include "persistence/records/GameSaveData.h"

#include <algorithm>

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

// The local static is built on the first call and lives until program exit, so the returned
// reference stays valid.
const SaveRecordType& GameSaveData::Type() {
    static const SaveRecordTypeOf<GameSaveData> type("GameSaveData");
    return type;
}

// Scans the list linearly. With "wood" stored, passing "wood" returns false and changes nothing,
// while "iron" is appended and returns true.
bool GameSaveData::CheckKnownResources(const std::string& resourceKey) {
    if (std::find(knownResources.begin(), knownResources.end(), resourceKey) !=
        knownResources.end()) {
        return false;
    }
    knownResources.push_back(resourceKey);
    return true;
}

// The schema receives the text names, so a C++ member can be renamed freely as long as its string
// stays the same.
void GameSaveData::Describe(engine::Schema<GameSaveData>& s) {
    using R = GameSaveData;
    s.Field("resources", &R::resources);
    s.Field("weaponUpgrades", &R::weaponUpgrades);
    s.Field("weapons", &R::weapons);
    s.Field("resourceConversionData", &R::resourceConversionData);
    s.Field("bikeConstructData", &R::bikeConstructData);
    s.Field("resourcePileData", &R::resourcePileData);
    s.Field("objectiveResources", &R::objectiveResources);
    s.Field("currentWeaponId", &R::currentWeaponId);
    s.Field("completedLevel", &R::completedLevel);
    s.Field("newGame", &R::newGame);
    s.Field("tutorialCompleted", &R::tutorialCompleted);
    s.Field("rateUpPopupShowed", &R::rateUpPopupShowed);
    s.Field("completedObjectives", &R::completedObjectives);
    s.Field("destroyedObjects", &R::destroyedObjects);
    s.Field("knownResources", &R::knownResources);
    s.Field("bikeCompleted", &R::bikeCompleted);
    s.Field("lastWeaponLevelInfoChecked", &R::lastWeaponLevelInfoChecked);
    s.Field("levelEvents", &R::levelEvents);
}

const SaveRecordType& GameSaveData::RecordType() const {
    return Type();
}

}  // namespace game
