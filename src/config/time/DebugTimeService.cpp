/*
 * Keeps a debug time in the save data and hands it to the time service once debug tools are
 * enabled. Initialization tries first, and Tick keeps trying until it has been applied, so a
 * remote configuration that enables debugging later still takes effect.
 */
#include "config/time/DebugTimeService.h"

#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/utils/DebugToolsBuild.h"

namespace game {

engine::Task<void> DebugTimeService::InitializeAsync() {
    ApplyOnceEnabled();
    return engine::CompletedTask();
}

void DebugTimeService::Tick() {
    if (!applied_) {
        ApplyOnceEnabled();
    }
}

// The time is saved and the event raised even when debugging is off; Tick can then apply the saved
// value later.
void DebugTimeService::SaveDebugTime(engine::TimeSpan time) {
    auto record = saveDataService_.LoadData<DebugSaveData>();
    record->debugTime = time;
    if (Enabled()) {
        timeService_.SetDebugTime(time);
        // Stops Tick from applying the same time again.
        applied_ = true;
    }
    saveDataService_.SaveData(record);
    onDebugTimeChanged_.Raise();
}

engine::TimeSpan DebugTimeService::GetDebugTime() {
    return saveDataService_.LoadData<DebugSaveData>()->debugTime;
}

bool DebugTimeService::Enabled() {
    // Both the build and the remote flag must agree; without debug tools the configuration is not
    // even asked.
    return ASHCAMP_DEBUG_TOOLS && remoteConfig_.CurrentRemoteGameConfig().debugEnabled == 1;
}

void DebugTimeService::ApplyOnceEnabled() {
    if (!Enabled()) {
        return;
    }
    timeService_.SetDebugTime(GetDebugTime());
    applied_ = true;
}

}  // namespace game
