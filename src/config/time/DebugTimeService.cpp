#include "config/time/DebugTimeService.h"

#include "foundation/contracts/persistence/DebugSaveData.h"

namespace game {

engine::Task<void> DebugTimeService::InitializeAsync() {
    timeService_.SetDebugTime(GetDebugTime());
    return engine::CompletedTask();
}

void DebugTimeService::SaveDebugTime(engine::TimeSpan time) {
    auto record = saveDataService_.LoadData<DebugSaveData>();
    record->debugTime = time;
    timeService_.SetDebugTime(time);
    saveDataService_.SaveData(record);
    onDebugTimeChanged_.Raise();
}

engine::TimeSpan DebugTimeService::GetDebugTime() {
    return saveDataService_.LoadData<DebugSaveData>()->debugTime;
}

}  // namespace game
