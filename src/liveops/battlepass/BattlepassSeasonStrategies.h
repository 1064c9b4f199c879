#pragma once

#include <cstdint>
#include <vector>

#include "config/records/BattlepassConfig.h"
#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"

namespace game {

class IBattlepassService;
class ISaveDataService;
class ITimeService;

// Which season stands and for how long; setting one up sets the service's season.
class IBattlepassSeasonStrategy {
public:
    virtual ~IBattlepassSeasonStrategy() = default;
    virtual bool IsSeasonEnded() = 0;
    virtual engine::TimeSpan GetTimeLeft() = 0;
    // 0-based number of the current season.
    virtual int GetSeasonIndex() = 0;
};

// The early seasons, one after another from the start time; the last stays in force until
// the cyclic seasons take over.
class TimedSeasonStrategy final : public IBattlepassSeasonStrategy {
public:
    TimedSeasonStrategy(IBattlepassService& service, ITimeService& time, ISaveDataService& saves,
                        const std::vector<BattlepassSeasonConfig>& seasons, std::int64_t startTime,
                        std::int64_t cycleStartTime);

    bool IsSeasonEnded() override { return seasonEnded_; }
    engine::TimeSpan GetTimeLeft() override;
    int GetSeasonIndex() override;
    engine::DateTime SeasonStartDate() const { return seasonStartDate_; }

private:
    void Setup();

    IBattlepassService& service_;
    ITimeService& time_;
    ISaveDataService& saves_;
    const std::vector<BattlepassSeasonConfig>& seasons_;
    engine::DateTime startTime_;
    engine::DateTime cycleStartTime_;
    const BattlepassSeasonConfig* season_ = nullptr;
    bool seasonEnded_ = false;
    bool isLastSeason_ = false;
    engine::DateTime seasonStartDate_;
};

// Twelve seasons a year: eleven of 30 days from 1 January, the twelfth to the year's end.
class CyclicSeasonStrategy final : public IBattlepassSeasonStrategy {
public:
    static constexpr int SEASON_LENGTH = 30;
    static constexpr int LAST_SEASON_DAY = 330;

    CyclicSeasonStrategy(IBattlepassService& service, ITimeService& time,
                         const std::vector<BattlepassSeasonConfig>& yearSeasons);

    bool IsSeasonEnded() override { return false; }
    engine::TimeSpan GetTimeLeft() override;
    int GetSeasonIndex() override;
    engine::DateTime EndDate() const { return endDate_; }

private:
    engine::DateTime CycleDate();
    bool IsLastSeason();
    engine::DateTime GetEndDate();

    ITimeService& time_;
    engine::DateTime endDate_;
};

}  // namespace game
