#pragma once

#include <optional>

#include "config/IConfigsService.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/format/DateTime.h"
#include "engine/tasks/Routine.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/autosave/IAutoSaveService.h"
#include "persistence/cloud/ICloudSaveService.h"

namespace game {

// Saves the registry records locally every `autoSaveInterval` real seconds and uploads them on
// every `autoSavesForCloud`-th run. Independently of the timer it saves at once when a scene
// change starts, a purchase completes, the focus changes or the game quits. The scene service
// stops stoppable routines at each load, so the timer is started again once the new scene is
// in, keeping periodic saves going during play.
class AutoSaveService final : public IAutoSaveService, public engine::IDisposable {
public:
    using Deps = engine::Deps<ISaveDataService, ISceneService, IConfigsService, ICoroutineRunner,
                              ICloudSaveService, ITimeService, IStoreFacade>;
    using Contracts = engine::Contracts<IAutoSaveService, engine::IDisposable>;

    AutoSaveService(ISaveDataService& saveDataService, ISceneService& sceneService,
                    IConfigsService& configsService, ICoroutineRunner& coroutineRunner,
                    ICloudSaveService& cloudSaveService, ITimeService& timeService,
                    IStoreFacade& storeFacade);
    ~AutoSaveService() override;
    AutoSaveService(const AutoSaveService&) = delete;
    AutoSaveService& operator=(const AutoSaveService&) = delete;

    void StartAutoSaving() override;
    void StopAutoSaving() override;
    void RestartAutoSaving() override;
    // Ends the subscriptions and the timer.
    void Dispose() override;

private:
    engine::Routine Timer();
    void SaveLocalProgress();
    void SaveCloudProgress();
    void OnFocusChanged(bool hasFocus);
    void SaveAndUpload();
    void OnSceneChangeFinished();

    ISaveDataService& saveDataService_;
    ISceneService& sceneService_;
    IConfigsService& configsService_;
    ICoroutineRunner& coroutineRunner_;
    ICloudSaveService& cloudSaveService_;
    ITimeService& timeService_;
    IStoreFacade& storeFacade_;

    int saveCounter_ = 0;
    std::optional<engine::DateTime> lastTimeSaved_;
    engine::RoutineHandle timer_;
    // Set by a start and cleared by an explicit stop: whether a scene load should restart it.
    bool autoSaving_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
