/*
 * Declares an older progress record as a plain bag of public members with a type object and a
 * schema description. Its element types are shared with GameSaveDataV2, so changing one of them
 * affects how both records are described.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/NullableText.h"
#include "persistence/records/ProgressRecords.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

// The first main progress record; only save migration reads it.
class GameSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<GameSaveData>& s);

    // Appends a key not seen before and says whether it was new.
    bool CheckKnownResources(const std::string& resourceKey);

    std::vector<ResourceInfo> resources;
    std::vector<WeaponActionData> weaponUpgrades;
    std::vector<WeaponSaveData> weapons;
    std::vector<ResourceConversionActionData> resourceConversionData;
    std::vector<ActionData> bikeConstructData;
    std::vector<ActionData> resourcePileData;
    std::vector<ResourceInfo> objectiveResources;
    NullableText currentWeaponId;
    int completedLevel = 0;
    // A default-constructed record starts as a new game with the tutorial not completed.
    bool newGame = true;
    bool tutorialCompleted = false;
    bool rateUpPopupShowed = false;
    std::vector<std::string> completedObjectives;
    std::vector<std::string> destroyedObjects;
    // Stays free of duplicates as long as keys enter through CheckKnownResources; the member is
    // public, and a direct push_back skips that check.
    std::vector<std::string> knownResources;
    bool bikeCompleted = false;
    int lastWeaponLevelInfoChecked = 0;
    std::vector<LevelEvent> levelEvents;
};

}  // namespace game
