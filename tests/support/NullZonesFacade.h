/*
 * Answers each expedition query with a fixed value and ignores each command, so code under test
 * runs without zone configs or saved progress. The answers agree with one another: nothing is
 * reached, unlocked, completed or available, config lookups give null, and the current level has
 * index 0 and number 1. What is returned by reference lives in the facade itself, so those
 * references end with it. A test derives from it and replaces just the answers it depends on.
 */
#pragma once

#include "combat/enemies/IEnemyExpeditionTrackerService.h"
#include "expeditions/IZonesFacade.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace test_support {

// A zones facade with no zones, for tests that need only a member or two of it.
class NullZonesFacade : public game::IZonesFacade {
public:
    using Zone = game::ExpeditionZoneName;
    using ZoneConfig = std::shared_ptr<const game::ExpeditionZoneConfigEditor>;
    using LevelConfig = const game::ExpeditionLevelConfigEditor*;
    using Record = game::ExpeditionLevelSaveData;

    game::IEnemyExpeditionTrackerService& EnemyExpeditionTracker() override { return tracker_; }
    engine::Event<>& OnNewExpeditionBadgeUpdated() override { return badgeUpdated_; }
    // The arguments are dropped, so the current type, index and configs stay as they were whatever
    // a caller selects here.
    void SetCurrentZoneAndLevel(Zone, int, game::ExpeditionType) override {}
    game::ExpeditionType GetCurrentType() const override {
        return game::ExpeditionType::Expedition;
    }
    int CurrentLevelIndex() const override { return 0; }
    ZoneConfig GetCurrentZoneConfig() override { return nullptr; }
    LevelConfig GetCurrentZoneLevelConfig() override { return nullptr; }
    // GetZoneLevelSaveData hands out this same record for every zone and level, so a change
    // written through one reference shows in reads for all the others.
    Record& GetCurrentLevelSaveData() override { return record_; }
    bool IsInExpedition() const override { return false; }
    bool IsBossFight() const override { return false; }
    int CurrentLevelNumber() override { return 1; }
    ZoneConfig GetZoneConfig(Zone) override { return nullptr; }
    LevelConfig GetZoneLevelConfig(Zone, int) override { return nullptr; }
    int GetRequiredCombatPower(Zone, int) override { return 0; }
    Record& GetZoneLevelSaveData(Zone, int) override { return record_; }
    // Empty even though a single level's lookup yields a record: loops over a zone's levels run
    // zero times.
    std::vector<Record*> GetZoneAllLevelsSaveData(Zone) override { return {}; }
    std::uint32_t GetSeedFor(Zone, int, int) const override { return 0; }
    void ResetCurrentLevelProgressSaveData() override {}
    void SetNewBadgeViewed(Record&) override {}
    bool IsZoneReached(Zone) override { return false; }
    bool IsZoneReachedAndAvailable(Zone) override { return false; }
    bool IsZoneUnlocked(Zone) override { return false; }
    bool IsZoneAllLevelsCompleted(Zone) override { return false; }
    bool IsLevelUnlocked(Zone, int) override { return false; }
    bool IsLevelCompleted(Zone, int) override { return false; }
    bool IsPreviousExpeditionAvailable(Zone) override { return false; }
    bool IsNewLevelAvailable(Zone, int, int) override { return false; }
    bool IsNewExpeditionAvailableInZone(Zone, int) override { return false; }
    bool IsAllExpeditionsCompleted() override { return false; }
    Record* GetFirstNotCompletedLevel(Zone) override { return nullptr; }
    game::SpecificExpedition GetLastUnlockedExpedition() override { return {}; }
    // Pairs a default zone with -1, which cannot be mistaken for the zero-based index 0 that
    // CurrentLevelIndex reports.
    game::SpecificExpedition GetLastCompletedExpedition() override { return {Zone{}, -1}; }
    game::SpecificExpedition GetLastCompletedExpedition(Zone) override { return {Zone{}, -1}; }
    // The return type has no empty value, so a real zone must be named even though IsZoneUnlocked
    // says false for it.
    Zone GetNextToPlayZoneName() override { return Zone::VacationDistrict; }
    int TotalNonCompleteExpeditions() override { return 0; }
    int GetCompletedLevelsAmount() override { return 0; }
    // The one answer computed from its argument: index 0 gives 1, matching CurrentLevelIndex and
    // CurrentLevelNumber, and index 4 gives 5.
    int GetLevelNumber(Zone, int levelIndex) override { return levelIndex + 1; }
    std::optional<game::SpecificExpedition> GetExpeditionWithItem(const std::string&) override {
        return std::nullopt;
    }
    bool IsExpeditionWithItemIsAvailable(const game::ResourceBaseConfig&) override { return false; }
    std::optional<game::SpecificExpedition> GetExpeditionWithNpc(const std::string&) override {
        return std::nullopt;
    }
    bool ExpeditionWithNpcIsAvailable(const std::string&) override { return false; }
    void CompleteExpedition() override {}
    void CompleteCurrentLevel() override {}
    void CompleteLevel(Zone, int) override {}
    void LeaveIncompleteLevel() override {}
#if ASHCAMP_DEBUG_TOOLS
    // An override compiles only where the interface declares the method, so this guard has to
    // agree with the interface's own.
    void CompleteNextExpedition() override {}
#endif

private:
    // Filtering leaves the caller's value untouched, so whatever enemies were passed in remain
    // available, and registering a type has no effect on later filtering.
    struct NoTracker final : game::IEnemyExpeditionTrackerService {
        void FilterAvailableEnemies(game::EnemyType&) override {}
        void RegisterEnemyType(game::EnemyType) override {}
    };

    NoTracker tracker_;
    engine::Event<> badgeUpdated_;
    Record record_;
};

}  // namespace test_support
