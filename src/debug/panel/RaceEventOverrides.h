#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cstdint>

namespace game {
class IRaceEventProgressService;
class IRaceEventTimeService;
class ISaveDataService;
}  // namespace game

namespace game::debugpanel {

// The testers' overrides of the race's lengths and goal: stored in the debug record (0 is no
// override), forced into the race, and corrected at once so that the event and the join window
// fit in the iteration. Each setter answers what the race then holds.
class RaceEventOverrides {
public:
    static constexpr std::int64_t kHour = 3600;

    RaceEventOverrides(IRaceEventTimeService& time, IRaceEventProgressService& progress,
                       ISaveDataService& saves)
        : time_(time), progress_(progress), saves_(saves) {}

    // The iteration grown by whole hours until event + join window fit in it.
    static std::int64_t CorrectedIteration(std::int64_t iteration, std::int64_t event,
                                           std::int64_t join);
    // A length shrunk by whole hours, never below 0, until it and the other fit the iteration.
    static std::int64_t CorrectedLength(std::int64_t length, std::int64_t other,
                                        std::int64_t iteration);

    // Pushes the stored overrides into the race.
    void Apply();
    std::int64_t SetIteration(std::int64_t seconds);
    std::int64_t SetEventLength(std::int64_t seconds);
    std::int64_t SetJoinWindow(std::int64_t seconds);
    void SetMaxResources(int maxResources);
    bool IsOverridden() const;
    bool ValuesCorrect() const;
    // The configured values back in the race, no override stored.
    void Reset();

private:
    IRaceEventTimeService& time_;
    IRaceEventProgressService& progress_;
    ISaveDataService& saves_;
};

}  // namespace game::debugpanel

#endif
