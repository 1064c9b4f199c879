/*
 * Picks the season in force from the clock and hands it to the pass service during construction.
 * The timed strategy walks consecutive seasons of configured length, while the cyclic one cuts the
 * calendar year into fixed slots. Neither hands over a later season by itself: the one set at
 * construction stays, and the time left is measured from the current time to its end.
 */
#include "liveops/battlepass/BattlepassSeasonStrategies.h"

#include <algorithm>

#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "persistence/records/BattlepassData.h"

namespace game {

TimedSeasonStrategy::TimedSeasonStrategy(IBattlepassService& service, ITimeService& time,
                                         ISaveDataService& saves,
                                         const std::vector<BattlepassSeasonConfig>& seasons,
                                         std::int64_t startTime, std::int64_t cycleStartTime)
    : service_(service),
      time_(time),
      saves_(saves),
      seasons_(seasons),
      startTime_(engine::DateTime::FromUnixSeconds(startTime)),
      cycleStartTime_(engine::DateTime::FromUnixSeconds(cycleStartTime)) {
    Setup();
}

void TimedSeasonStrategy::Setup() {
    if (seasons_.empty()) {
        seasonEnded_ = true;
        service_.EndSeason();
        return;
    }
    const int days = (time_.Now() - startTime_).Days();
    int sum = 0;
    for (std::size_t i = 0; i < seasons_.size(); ++i) {
        sum += seasons_[i].daysInSeason;
        const bool last = i + 1 == seasons_.size();
        // sum is the day on which season i ends. With two seasons of 30 days, day 45 fails 45 < 30
        // and passes 45 < 60, so the second is chosen and starts on day 30. Past day 59 the last
        // season is still taken.
        if (days < sum || last) {
            isLastSeason_ = last;
            seasonStartDate_ = startTime_.AddDays(sum - seasons_[i].daysInSeason);
            // Points into the caller's list, which is held by reference and must outlive the
            // strategy.
            season_ = &seasons_[i];
            service_.SetSeason(*season_);
            return;
        }
    }
}

engine::TimeSpan TimedSeasonStrategy::GetTimeLeft() {
    if (season_ == nullptr) {
        return engine::TimeSpan::Zero();
    }
    // The last season ignores its configured length and counts down to the start of the cycle. The
    // difference turns negative once the end has passed.
    const engine::DateTime end =
        isLastSeason_ ? cycleStartTime_ : seasonStartDate_.AddDays(season_->daysInSeason);
    return end - time_.Now();
}

int TimedSeasonStrategy::GetSeasonIndex() {
    const auto record = saves_.LoadData<BattlepassData>();
    const auto found =
        std::find_if(seasons_.begin(), seasons_.end(), [&](const BattlepassSeasonConfig& season) {
            return season.guid == record->currentSeasonGuid;
        });
    return found != seasons_.end() ? static_cast<int>(found - seasons_.begin()) : 1;
}

CyclicSeasonStrategy::CyclicSeasonStrategy(IBattlepassService& service, ITimeService& time,
                                           const std::vector<BattlepassSeasonConfig>& yearSeasons)
    : time_(time) {
    endDate_ = GetEndDate();
    const auto index = static_cast<std::size_t>(GetSeasonIndex());
    // An index past the configured list sets no season, so the service is left as it was.
    if (index < yearSeasons.size()) {
        service.SetSeason(yearSeasons[index]);
    }
}

engine::DateTime CyclicSeasonStrategy::CycleDate() {
    return *engine::DateTime::FromParts(time_.Now().Year(), 1, 1);
}

bool CyclicSeasonStrategy::IsLastSeason() {
    return (time_.Now() - CycleDate()).TotalDays() >= LAST_SEASON_DAY;
}

int CyclicSeasonStrategy::GetSeasonIndex() {
    if (IsLastSeason()) {
        return 11;
    }
    const engine::DateTime now = time_.Now();
    engine::DateTime mark = CycleDate();
    int count = 0;
    while (mark < now) {
        mark = mark.AddDays(SEASON_LENGTH);
        ++count;
    }
    // The loop counts slot starts before now, and the index is one less: on 10 February at noon it
    // passes 1 January and 31 January, so count is 2 and the index 1. At midnight on 1 January
    // count is 0, and the floor keeps the index at 0.
    return std::max(0, count - 1);
}

engine::DateTime CyclicSeasonStrategy::GetEndDate() {
    const engine::DateTime now = time_.Now();
    if (IsLastSeason()) {
        // The last slot is longer than the others: from day 330 to the new year is 35 days, or 36
        // in a leap year.
        return *engine::DateTime::FromParts(now.Year() + 1, 1, 1);
    }
    engine::DateTime mark = CycleDate();
    while (mark < now) {
        mark = mark.AddDays(SEASON_LENGTH);
    }
    // The first slot boundary not before now: 10 February gives 2 March in a common year.
    return mark;
}

engine::TimeSpan CyclicSeasonStrategy::GetTimeLeft() {
    return endDate_ - time_.Now();
}

}  // namespace game
