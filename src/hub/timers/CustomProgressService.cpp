/*
 * Keeps timers by guid in the game save, each as a start time in Unix seconds and a duration in
 * seconds. Nothing ticks: elapsed time and completion are worked out from the clock when asked.
 * Lookups go through Find, which returns a pointer into the loaded save, so edits made through it
 * change that record directly.
 */
#include "hub/timers/CustomProgressService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

void CustomProgressService::StartProgress(const std::string& guid, float duration) {
    // NaN compares false with everything and infinity is never reached, so a timer with either
    // could not complete.
    if (!std::isfinite(duration)) {
        engine::log::Error("[CustomProgressService] Timer " + guid +
                           " was given a duration that is no number; it is not started");
        return;
    }
    if (duration <= 0.0F) {
        engine::log::Warning("[CustomProgressService] Timer " + guid + " has a duration of " +
                             std::to_string(duration) + " and is completed at once");
    }
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    // A known guid is restarted in place, which keeps one entry per guid.
    if (CustomProgressData* timer = Find(guid)) {
        timer->startTimeUnix = NowUnix();
        timer->duration = duration;
    } else {
        CustomProgressData added;
        added.guid = guid;
        added.startTimeUnix = NowUnix();
        added.duration = duration;
        save->customProgressData.push_back(std::move(added));
    }
    saveDataService_.SaveData(save);
}

// Returns the start time, not a fraction or the elapsed time; 0 stands for an unknown guid.
std::int64_t CustomProgressService::GetProgress(const std::string& guid) {
    const CustomProgressData* timer = Find(guid);
    return timer != nullptr ? timer->startTimeUnix : 0;
}

void CustomProgressService::RemoveProgress(const std::string& guid) {
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    auto& timers = save->customProgressData;
    const auto found = std::find_if(timers.begin(), timers.end(),
                                    [&guid](const auto& timer) { return timer.guid == guid; });
    if (found == timers.end()) {
        return;
    }
    timers.erase(found);
    saveDataService_.SaveData(save);
}

bool CustomProgressService::HasProgress(const std::string& guid) {
    return Find(guid) != nullptr;
}

// An unknown guid and a timer of zero length both give 0; HasProgress tells them apart.
float CustomProgressService::GetDuration(const std::string& guid) {
    const CustomProgressData* timer = Find(guid);
    return timer != nullptr ? timer->duration : 0.0F;
}

// Elapsed time is capped at the duration, so completion means reaching the cap: 45 seconds into a
// 30 second timer gives 30 >= 30. A duration of -5 caps at -5 and is complete at once. An unknown
// guid is not complete.
bool CustomProgressService::IsProgressCompleted(const std::string& guid) {
    const CustomProgressData* timer = Find(guid);
    return timer != nullptr && GetTimeElapsed(guid) >= timer->duration;
}

float CustomProgressService::GetTimeElapsed(const std::string& guid) {
    const CustomProgressData* timer = Find(guid);
    if (timer == nullptr) {
        return 0.0F;
    }
    // Subtracted as integers before the conversion to float, which near 1.7 billion can only
    // represent steps of 128 seconds.
    const std::int64_t elapsed = NowUnix() - timer->startTimeUnix;
    if (elapsed < 0) {
        // insert reports true only for a guid not yet in the set, so repeated queries do not
        // repeat the warning.
        if (futureStartsLogged_.insert(guid).second) {
            engine::log::Warning("[CustomProgressService] Timer " + guid +
                                 " starts in the future; 0 seconds have run");
        }
        return 0.0F;
    }
    return std::min(timer->duration, static_cast<float>(elapsed));
}

// Moves the start and keeps the duration; an unknown guid is ignored.
void CustomProgressService::UpdateStartTime(const std::string& guid, std::int64_t newStartTime) {
    if (CustomProgressData* timer = Find(guid)) {
        timer->startTimeUnix = newStartTime;
    }
}

// The pointer refers to a vector element, so adding or erasing timers can invalidate it; use it at
// once and do not store it.
CustomProgressData* CustomProgressService::Find(const std::string& guid) {
    auto& timers = saveDataService_.LoadData<GameSaveDataV2>()->customProgressData;
    const auto found = std::find_if(timers.begin(), timers.end(),
                                    [&guid](const auto& timer) { return timer.guid == guid; });
    return found != timers.end() ? &*found : nullptr;
}

std::int64_t CustomProgressService::NowUnix() {
    return timeService_.Now().ToUnixSeconds();
}

}  // namespace game
