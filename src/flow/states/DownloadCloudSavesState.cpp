/*
 * Compares the device's records with the account's, then carries out the result. Decide only
 * returns an outcome; Synchronize acts on it, and the paths meet again in Migrate, whose callback
 * uploads and goes on to initialization. When the player has to choose, CloudConflictState gets
 * callbacks that lead back into Migrate or ChooseCloud. These callbacks hold a shared pointer to
 * this state, because they run after the machine has moved on to another one.
 */
#include "flow/states/DownloadCloudSavesState.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/format/NumberText.h"
#include "engine/time/Time.h"
#include "flow/states/CloudConflictState.h"
#include "flow/states/InitializationState.h"
#include "flow/states/MigrateSaveDataState.h"
#include "foundation/logging/Log.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/SaveFileUtility.h"

namespace game {
DownloadCloudSavesState::DownloadCloudSavesState(IGameStateMachine& stateMachine,
                                                 ICloudSaveService& cloudSave,
                                                 ISaveDataService& saveDataService,
                                                 IConfigsService& configsService,
                                                 ILoadingProgressCurtain& progressCurtain,
                                                 IDiagnosisService& diagnosisService)
    : stateMachine_(stateMachine),
      cloudSave_(cloudSave),
      saveDataService_(saveDataService),
      configsService_(configsService),
      progressCurtain_(progressCurtain),
      diagnosisService_(diagnosisService) {}

void DownloadCloudSavesState::Enter() {
    const DiagnosisBlock scope = diagnosisService_.Start("Downloading cloud saves");
    progressCurtain_.SetProgress(0.6F, 5.0F);
    Synchronize(shared_from_this()).Forget();
}

engine::Task<void> DownloadCloudSavesState::Synchronize(std::shared_ptr<IState> self) {
    Outcome outcome = Outcome::KeepLocal;
    std::string failure;
    try {
        outcome = co_await Decide();
    } catch (const std::exception& problem) {
        failure = problem.what();
    }
    // A failed comparison ends like KeepLocal, in Migrate, but leaves an error in the log.
    if (!failure.empty()) {
        engine::log::Error("[DownloadCloudSavesState] The cloud saves could not be compared: " +
                           failure + "; keeping the records on this device.");
        Migrate(self);
        co_return;
    }
    switch (outcome) {
        case Outcome::KeepLocal:
            Migrate(self);
            break;
        case Outcome::TakeCloud:
            co_await ChooseCloud(self);
            break;
        case Outcome::AskPlayer:
            AskPlayer(self);
            break;
    }
}

engine::Task<DownloadCloudSavesState::Outcome> DownloadCloudSavesState::Decide() {
    // Checked before any cloud query: after a switch the account's records are taken whatever the
    // play times say.
    if (saveDataService_.SaveFileUtility().AccountSwitchPending()) {
        co_return Outcome::TakeCloud;
    }
    const bool userExists = co_await cloudSave_.IsUserExists();
    if (!userExists) {
        co_return Outcome::KeepLocal;
    }
    Log::Cloud("Starting cloud save synchronization.");
    // With no save on the device there is nothing to compare or lose, so the player is not asked.
    if (!saveDataService_.SaveFileUtility().SavesExists()) {
        co_return Outcome::TakeCloud;
    }
    const bool cloudAhead = co_await cloudSave_.IsCloudHasMorePlaytime();
    const bool forcedConflict = co_await cloudSave_.CloudHasForcedConflict();
    // Either signal alone is enough to go on: a forced conflict is offered even when the cloud is
    // not ahead.
    if (!cloudAhead && !forcedConflict) {
        co_return Outcome::KeepLocal;
    }
    const Outcome offered = co_await OfferConflict();
    co_return offered;
}

// Only the device's own play time counts against the threshold, not the difference.
engine::Task<DownloadCloudSavesState::Outcome> DownloadCloudSavesState::OfferConflict() {
    // Kept in the member for AskPlayer, which runs later and does not query the cloud again.
    cloudPlaytime_ = co_await cloudSave_.GetCloudPlaytime();
    const std::int64_t localPlaytime = saveDataService_.LoadData<GameSaveDataV2>()->actualPlaytime;
    const int threshold = configsService_.RemoteGameConfig().secondsToNotOfferCloudConfict;
    // With a threshold of 600, a device at 600 takes the cloud silently, however far ahead the
    // cloud is; at 601 the player is asked.
    co_return localPlaytime <= threshold ? Outcome::TakeCloud : Outcome::AskPlayer;
}

void DownloadCloudSavesState::AskPlayer(const std::shared_ptr<IState>& self) {
    const std::int64_t localPlaytime = saveDataService_.LoadData<GameSaveDataV2>()->actualPlaytime;
    // Each callback captures self next to this, so the state is still there when the player
    // finally clicks.
    stateMachine_.Enter<CloudConflictState>(CloudConflictPopupData::FromSeconds(
        localPlaytime, cloudPlaytime_, [this, self] { Migrate(self); },
        [this, self] { ChooseCloud(self).Forget(); }));
}

engine::Task<void> DownloadCloudSavesState::ChooseCloud(std::shared_ptr<IState> self) {
    const double started = engine::Time::RealtimeSinceStartup();
    std::string failure;
    try {
        // The outcome does not tell why the cloud was chosen, so the flag is read again: a pending
        // switch replaces the device's records, while any other case, the player's choice
        // included, is a plain download.
        if (saveDataService_.SaveFileUtility().AccountSwitchPending()) {
            co_await cloudSave_.ReplaceDeviceRecords();
        } else {
            co_await cloudSave_.Download();
        }
    } catch (const std::exception& problem) {
        failure = problem.what();
    }
    if (failure.empty()) {
        Log::Cloud("Cloud saves downloaded successfully in " +
                   engine::FormatRoundTrip(engine::Time::RealtimeSinceStartup() - started) +
                   " seconds.");
    } else {
        // Nothing was taken and the cloud service holds uploads: the device plays offline.
        engine::log::Error("[DownloadCloudSavesState] Failed to download cloud saves: " + failure +
                           "; playing offline with the records on this device.");
    }
    // Reached after a failure too, so a broken download still leads on to migration.
    Migrate(self);
}

void DownloadCloudSavesState::Migrate(const std::shared_ptr<IState>& self) {
    // The upload and the entry into initialization sit in the callback, so neither starts until
    // the migration state calls it.
    stateMachine_.Enter<MigrateSaveDataState>(
        MigrateSaveDataState::Callback([this, self] { CompleteAfterMigration(self).Forget(); }));
}

engine::Task<void> DownloadCloudSavesState::CompleteAfterMigration(std::shared_ptr<IState>) {
    // Written locally by the next local save; the upload below clears it in the account.
    saveDataService_.LoadData<GameSaveDataV2>()->forceCloudConflict = false;
    // The flag has to be cleared before this call, or the account would keep it and a later start
    // could raise the conflict again. Initialization waits until the upload is done.
    co_await cloudSave_.Upload();
    stateMachine_.Enter<InitializationState>();
}

}  // namespace game
