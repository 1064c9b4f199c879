/*
 * Declares the progress record: play time, advertising counters, tutorials, maps, boosts and
 * conversion flags, followed by content kept for migration. Optional members separate "absent"
 * from "present but empty", which plain vectors cannot do. The members are public and mostly
 * independent, so keeping related ones consistent is up to the code that writes them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "foundation/contracts/world/MapType.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/MapDataDictionary.h"
#include "persistence/records/NullableText.h"
#include "persistence/records/ProgressRecords.h"
#include "persistence/records/ResourceInfo.h"
#include "persistence/records/TimerData.h"
#include "persistence/records/TradeSaveData.h"
#include "persistence/records/WorldGambleChestModel.h"

namespace game {

// The main progress record.
class GameSaveDataV2 final : public SaveData {
public:
    // This text is matched against entries of completedTutorials, which are stored in saves.
    // Changing it would make TutorialCompleted return false for players whose save holds the old
    // text.
    static constexpr std::string_view BREAKING_RESOURCE_TUTORIAL = "BreakingResourceTutorial";

    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<GameSaveDataV2>& s);

    // Not stored.
    bool TutorialCompleted() const;

    // Seconds played; the measure that decides cloud conflicts.
    std::int64_t actualPlaytime = 0;
    std::vector<WatchedAdsData> watchedAdsData;
    int totalWatchedAds = 0;
    int totalWatchedInterstitials = 0;
    NullableText lastCloudUpdateGuid;
    NullableText displayedInfoMessage;
    NullableText lastUsedDeviceId;
    std::vector<std::string> completedTutorials;
    std::vector<std::string> savedNpcs;
    std::vector<std::string> completedCheckpoints;
    std::vector<WorldGambleChestModel> gambleWorldChests;
    MapDataDictionary mapsData;
    // A new record starts in CampHub.
    MapType currentHub = MapType::CampHub;
    int lastWeaponLevelInfoChecked = 0;
    BoostSaveData damageBoost;
    bool isMaxToolLevelAnalyticEventSent = false;
    std::vector<LevelEvent> levelEvents;
    // No value and an empty list are different states here, so test the optional before reading
    // the list.
    std::optional<std::vector<std::string>> newsRead;
    std::vector<ConverterData> convertersData;
    bool forceCloudConflict = false;
    // The three conversion flags start false and are stored separately, so one conversion can be
    // marked done while another is still open.
    bool inventoryConverted = false;
    bool tradesConverted = false;
    bool convertersConverted = false;
    bool mapButtonPressed = false;
    int purchasedMinorBoosts = 0;
    int purchasedMajorBoosts = 0;
    bool firstBoostPurchased = false;
    int overrideLanguage = 0;
    bool transferredToNakama = false;
    std::vector<std::string> eliminatedSpawners;
    int completedLevel = 0;
    std::vector<CustomProgressData> customProgressData;

    // Content of older versions, moved elsewhere by save migration.
    std::optional<std::vector<WeaponSaveData>> weapons;
    // An empty optional says the save had no such list, whereas an engaged optional with zero
    // entries says the list was there and empty.
    std::optional<std::vector<WeaponActionData>> weaponUpgrades;
    std::optional<std::vector<ResourceInfo>> collectedResources;
    std::optional<std::vector<std::string>> collectedUniqueItemsIds;
    // InventorySaveData holds the same type by value, so code moving this across has to handle the
    // case where it is absent.
    std::optional<PlayerEquipmentData> playerEquipmentData;
    std::optional<std::vector<Equipment>> inventoryItems;
    NullableText currentWeaponId;
    // A plain vector, unlike the optionals above: no entries and no stored list look the same
    // here.
    std::vector<ResourceConversionActionData> resourceConversionData;
    // Still the store of the scene producers.
    std::vector<ProduceData> produceInProgress;
    std::vector<TradeSaveData> tradesInProgress;
};

}  // namespace game
