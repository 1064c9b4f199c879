/*
 * Holds what the scavengers have to remember between sessions: their level and upgrade position,
 * running upgrades, the current scavenge, and loot waiting to be claimed. The record itself is
 * open data with no rules of its own, whereas a running upgrade is fixed once built and read
 * through getters.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/NullableText.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

// A running timed upgrade of the scavengers; its four values are saved under capitalised
// names.
class ScavengersUpgradeInProgressData {
public:
    ScavengersUpgradeInProgressData() = default;
    // There are no setters, so altering a running upgrade means assigning a whole new value. The
    // two int64 and int time arguments come first, then the level and upgrade indexes, which share
    // a type and are easily swapped.
    ScavengersUpgradeInProgressData(std::int64_t startTimeUnix, int durationInSeconds,
                                    int levelIndex, int upgradeIndex)
        : startTimeUnix_(startTimeUnix),
          durationInSeconds_(durationInSeconds),
          levelIndex_(levelIndex),
          upgradeIndex_(upgradeIndex) {}

    std::int64_t StartTimeUnix() const { return startTimeUnix_; }
    int DurationInSeconds() const { return durationInSeconds_; }
    int LevelIndex() const { return levelIndex_; }
    int UpgradeIndex() const { return upgradeIndex_; }

    friend bool operator==(const ScavengersUpgradeInProgressData&,
                           const ScavengersUpgradeInProgressData&) = default;
    static void Describe(engine::Schema<ScavengersUpgradeInProgressData>& s);

private:
    std::int64_t startTimeUnix_ = 0;
    int durationInSeconds_ = 0;
    int levelIndex_ = 0;
    int upgradeIndex_ = 0;
};

class ScavengersSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<ScavengersSaveData>& s);

    int currentLevelIndex = 0;
    int currentUpgradeIndex = 0;
    // A list, despite the singular name; it is empty by default, so check that before taking an
    // element.
    std::vector<ScavengersUpgradeInProgressData> levelUpgradeInProgressData;
    // The flag is separate from the start time and duration below: clearing it resets neither, so
    // old values may remain beside a false flag.
    bool isScavengeInProgress = false;
    std::int64_t scavengeStartTimeUnix = 0;
    std::int64_t scavengeDuration = 0;
    // May be absent, which differs from an empty key.
    NullableText scavengeFocusedResourceKey;
    std::vector<ResourceInfo> resourcesToClaim;
    // After a load, the pieces need their configuration linked again before Config() or the
    // bonuses are of use.
    std::vector<Equipment> equipmentToClaim;
    bool scavengersMeetCinematicShowed = false;
    std::int64_t lastIdleLootClaimTimeUnix = 0;
};

}  // namespace game
