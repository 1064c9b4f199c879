#pragma once

#include "config/time/IDebugTimeService.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

// Keeps the debug clock offset in the debug save record and hands it to the time service at
// start-up and on every change.
class DebugTimeService final : public IDebugTimeService, public IAsyncInitializable {
public:
    using Deps = engine::Deps<ISaveDataService, ITimeService>;
    using Contracts = engine::Contracts<IDebugTimeService, IAsyncInitializable>;

    DebugTimeService(ISaveDataService& saveDataService, ITimeService& timeService)
        : saveDataService_(saveDataService), timeService_(timeService) {}

    engine::Task<void> InitializeAsync() override;
    void SaveDebugTime(engine::TimeSpan time) override;
    engine::Event<>& OnDebugTimeChanged() override { return onDebugTimeChanged_; }
    engine::TimeSpan GetDebugTime() override;

private:
    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
    engine::Event<> onDebugTimeChanged_;
};

}  // namespace game
