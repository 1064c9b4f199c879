/*
 * Saves progress locally and in the cloud, on a repeating timer and on application events. The
 * constructor subscribes to quit, focus, scene changes and purchases, but the timer begins only
 * with StartAutoSaving or a focus change. The timer and the event handlers share the same two save
 * methods for uploads and forced local saves, except that the timer makes its own local save call.
 * Dispose ends both sources, and the destructor runs it too.
 */
#include "persistence/autosave/AutoSaveService.h"

#include <string>

#include "foundation/frame/FocusListener.h"
#include "foundation/logging/Log.h"

namespace game {

AutoSaveService::AutoSaveService(ISaveDataService& saveDataService, ISceneService& sceneService,
                                 IConfigsService& configsService, ICoroutineRunner& coroutineRunner,
                                 ICloudSaveService& cloudSaveService, ITimeService& timeService,
                                 IStoreFacade& storeFacade)
    : saveDataService_(saveDataService),
      sceneService_(sceneService),
      configsService_(configsService),
      coroutineRunner_(coroutineRunner),
      cloudSaveService_(cloudSaveService),
      timeService_(timeService),
      storeFacade_(storeFacade) {
    // Quit only saves locally, while a scene change or a purchase also starts an upload.
    subscriptions_.Add(FocusListener::OnApplicationQuitEvent(), [this] { SaveLocalProgress(); });
    subscriptions_.Add(FocusListener::OnApplicationFocused(),
                       [this](bool hasFocus) { OnFocusChanged(hasFocus); });
    subscriptions_.Add(sceneService_.OnSceneChangeStarted(), [this] { SaveAndUpload(); });
    subscriptions_.Add(sceneService_.OnSceneChangeFinished(), [this] { OnSceneChangeFinished(); });
    subscriptions_.Add(storeFacade_.Purchaser().OnPurchased(),
                       [this](StoreProductTypeId) { SaveAndUpload(); });
}

AutoSaveService::~AutoSaveService() {
    Dispose();
}

void AutoSaveService::Dispose() {
    // Cleared before the timer is stopped, because a focus event would start it again.
    subscriptions_.Clear();
    // The timer's frame points at this service.
    StopAutoSaving();
}

void AutoSaveService::StartAutoSaving() {
    // Lets OnSceneChangeFinished tell whether there is a timer to restart.
    autoSaving_ = true;
    timer_ = coroutineRunner_.StartCoroutine(Timer(), true);
}

void AutoSaveService::StopAutoSaving() {
    autoSaving_ = false;
    if (!timer_.Empty()) {
        coroutineRunner_.Stop(timer_);
    }
}

void AutoSaveService::RestartAutoSaving() {
    StopAutoSaving();
    StartAutoSaving();
}

engine::Routine AutoSaveService::Timer() {
    for (;;) {
        // The interval is read on each pass, so a changed remote value applies from the next wait.
        co_yield engine::DelayRealtime(configsService_.RemoteGameConfig().autoSaveInterval);
        ++saveCounter_;
        // With autoSavesForCloud at 3, passes 1 and 2 save locally only; pass 3 also uploads and
        // sets the count back to 0. Restarting the timer keeps the count.
        if (saveCounter_ >= configsService_.RemoteGameConfig().autoSavesForCloud) {
            SaveCloudProgress();
            saveCounter_ = 0;
        }
        saveDataService_.SaveLocalProgress(false);
    }
}

void AutoSaveService::SaveLocalProgress() {
    saveDataService_.SaveLocalProgress(true);
}

void AutoSaveService::SaveCloudProgress() {
    const engine::DateTime now = timeService_.Now();
    // The first upload has no earlier time, so it falls back to now and logs 0 s.
    const engine::TimeSpan sinceLastSave = now - lastTimeSaved_.value_or(now);
    lastTimeSaved_ = now;
    // The upload is not awaited, so the log line below marks its start and not its success.
    cloudSaveService_.Upload().Forget();
    Log::Cloud("Auto saving game data to cloud. Time since last save: " +
               std::to_string(static_cast<long long>(sinceLastSave.TotalSeconds())) + " s");
}

void AutoSaveService::OnFocusChanged(bool hasFocus) {
    // Gaining focus uploads as well; losing it only saves locally. Either way the timer then
    // begins a full interval.
    if (hasFocus) {
        SaveCloudProgress();
    }
    SaveLocalProgress();
    RestartAutoSaving();
}

void AutoSaveService::SaveAndUpload() {
    SaveLocalProgress();
    SaveCloudProgress();
}

void AutoSaveService::OnSceneChangeFinished() {
    // A timer that was stopped stays stopped after a scene change.
    if (autoSaving_) {
        RestartAutoSaving();
    }
}

}  // namespace game
