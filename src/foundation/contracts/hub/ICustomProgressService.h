#pragma once

#include <cstdint>
#include <string>

namespace game {

// Named real-time timers of scene objects, identified by the object's GUID and kept in the main
// record, so they run on while the scene is left or the game is closed.
class ICustomProgressService {
public:
    virtual ~ICustomProgressService() = default;
    // Starts the timer now, or restarts an existing one with the new duration; saves.
    virtual void StartProgress(const std::string& guid, float duration) = 0;
    // The start in Unix seconds; 0 without a timer.
    virtual std::int64_t GetProgress(const std::string& guid) = 0;
    // Removes the timer and saves; nothing without one.
    virtual void RemoveProgress(const std::string& guid) = 0;
    virtual bool HasProgress(const std::string& guid) = 0;
    // 0 without a timer.
    virtual float GetDuration(const std::string& guid) = 0;
    // Elapsed reached the duration; at once for a duration of 0 or less.
    virtual bool IsProgressCompleted(const std::string& guid) = 0;
    // Seconds run, between 0 (also for a start in the future) and the duration.
    virtual float GetTimeElapsed(const std::string& guid) = 0;
    // Moves the start of an existing timer; written with the record's next save.
    virtual void UpdateStartTime(const std::string& guid, std::int64_t newStartTime) = 0;
};

}  // namespace game
