#pragma once

#include "config/IRemoteGameConfigSource.h"
#include "config/time/IDebugTimeService.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

// Keeps the debug clock offset in the debug save record. The game clock takes it only in a
// build with the debug tools whose maker configuration enables debugging (those values may
// land after start-up, so it is applied once they do): an edited save alone never shifts it.
class DebugTimeService final : public IDebugTimeService,
                               public IAsyncInitializable,
                               public engine::ITickable {
public:
    using Deps = engine::Deps<ISaveDataService, ITimeService, IRemoteGameConfigSource>;
    using Contracts = engine::Contracts<IDebugTimeService, IAsyncInitializable, engine::ITickable>;

    DebugTimeService(ISaveDataService& saveDataService, ITimeService& timeService,
                     IRemoteGameConfigSource& remoteConfig)
        : saveDataService_(saveDataService),
          timeService_(timeService),
          remoteConfig_(remoteConfig) {}

    engine::Task<void> InitializeAsync() override;
    void Tick() override;
    void SaveDebugTime(engine::TimeSpan time) override;
    engine::Event<>& OnDebugTimeChanged() override { return onDebugTimeChanged_; }
    engine::TimeSpan GetDebugTime() override;

private:
    bool Enabled();
    void ApplyOnceEnabled();

    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
    IRemoteGameConfigSource& remoteConfig_;
    engine::Event<> onDebugTimeChanged_;
    bool applied_ = false;
};

}  // namespace game
