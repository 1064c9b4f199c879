/*
 * Picks the state that follows from the connection, the session and the account. Connect restores
 * the session and then either resumes a pending account switch, links the account first, or goes
 * straight to Decide; linking answers through a callback that leads to the download or back to
 * Decide. The coroutines started here run detached and are given a shared pointer to the state, so
 * it stays alive across their awaits. Failures caught in Decide fall back to the device's records.
 */
#include "flow/states/ConnectToCloudState.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "flow/states/DownloadCloudSavesState.h"
#include "flow/states/InitializationState.h"
#include "flow/states/MigrateSaveDataState.h"
#include "flow/states/TransferDataToNakamaState.h"
#include "flow/states/UploadLocalDataToCloudState.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "foundation/logging/Log.h"
#include "persistence/cloud/CloudSaveService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/SaveFileUtility.h"

namespace game {

ConnectToCloudState::ConnectToCloudState(
    IGameStateMachine& stateMachine, gamekit::ISessionService& sessionService,
    ISaveDataService& saveDataService, ICloudSaveService& cloudSave,
    gamekit::IAccountLinkingService& accountLinking, IAnalyticsService& analyticsService,
    ITimeService& timeService, INakamaLinkingService& nakamaLinking,
    ILoadingProgressCurtain& progressCurtain, ISaveMigrationService& migration)
    : stateMachine_(stateMachine),
      sessionService_(sessionService),
      saveDataService_(saveDataService),
      cloudSave_(cloudSave),
      accountLinking_(accountLinking),
      analyticsService_(analyticsService),
      timeService_(timeService),
      nakamaLinking_(nakamaLinking),
      progressCurtain_(progressCurtain),
      migration_(migration) {}

void ConnectToCloudState::Enter() {
    if (timeService_.HasConnection()) {
        Connect(shared_from_this()).Forget();
    } else {
        ContinueWithoutCloud();
    }
}

void ConnectToCloudState::ContinueWithoutCloud() {
    progressCurtain_.SetProgress(0.6F, 1.0F);
    // Initialization loads the newer records; a legacy document left unconverted until then
    // would be hidden behind new-game ones.
    migration_.Migrate();
    stateMachine_.Enter<InitializationState>();
}

engine::Task<void> ConnectToCloudState::Connect(std::shared_ptr<IState> self) {
    // Has to finish before the checks below, which ask for the session. The login is reported
    // whether or not a session came back.
    co_await sessionService_.AttemptRestoreSession();
    analyticsService_.SendLogin();
    // A pending switch is resumed only with a session, since the download needs the account.
    // Without one the flow goes on, and Decide keeps the device's records if there is still no
    // session by then.
    if (sessionService_.Session() && saveDataService_.SaveFileUtility().AccountSwitchPending()) {
        // An earlier start switched accounts but could not read the new account's records.
        stateMachine_.Enter<DownloadCloudSavesState>();
    } else if (saveDataService_.LoadData<SettingsSaveData>()->loginUser) {
        // Named before it is awaited: GCC 12 destroys a lambda's captures twice inside co_await.
        engine::Task<void> link = nakamaLinking_.LinkAccount(
            [this, self](AccountLinkResult result) { OnLinked(self, result); });
        co_await link;
    } else {
        co_await Decide(self);
    }
}

// Only a conflict means that another account's records are needed. Every other result, whatever it
// says about the link, takes the same decision as a start without linking.
void ConnectToCloudState::OnLinked(const std::shared_ptr<IState>& self, AccountLinkResult result) {
    try {
        if (result == AccountLinkResult::Conflicted) {
            RestoreThenDownload(self).Forget();
        } else {
            Decide(self).Forget();
        }
    } catch (const std::exception& failure) {
        engine::log::Error(failure.what());
    }
}

// The device now plays with another account, whose records replace the deleted ones.
engine::Task<void> ConnectToCloudState::RestoreThenDownload(std::shared_ptr<IState>) {
    // The session restored in Connect dates from before the link, so it is restored again before
    // the download state uses the cloud.
    co_await sessionService_.AttemptRestoreSession();
    stateMachine_.Enter<DownloadCloudSavesState>();
}

engine::Task<void> ConnectToCloudState::Decide(std::shared_ptr<IState>) {
    if (!sessionService_.Session()) {
        KeepDeviceRecords("no backend session could be restored");
        co_return;
    }
    std::string failure;
    try {
        co_await EnterByAccount();
    } catch (const std::exception& problem) {
        failure = problem.what();
    }
    if (!failure.empty()) {
        KeepDeviceRecords("the account could not be read: " + failure);
    }
}

// An unlinked account goes by whether the cloud knows the user: known means download, unknown
// means upload. A linked one goes by its main record: marked as transferred means download,
// anything else means transfer.
engine::Task<void> ConnectToCloudState::EnterByAccount() {
    const gamekit::Response<bool> linked = co_await accountLinking_.IsAccountLinked();
    if (!linked.Payload()) {
        const bool userExists = co_await cloudSave_.IsUserExists();
        if (userExists) {
            stateMachine_.Enter<DownloadCloudSavesState>();
        } else {
            stateMachine_.Enter<UploadLocalDataToCloudState>();
        }
        co_return;
    }
    const std::shared_ptr<GameSaveDataV2> cloudMain =
        co_await cloudSave_.Download<GameSaveDataV2>(CloudSaveService::COLLECTION);
    // A null record counts as not transferred and takes the transfer path, so the null test has to
    // come before the flag is read.
    if (cloudMain && cloudMain->transferredToNakama) {
        stateMachine_.Enter<DownloadCloudSavesState>();
        co_return;
    }
    Log::Cloud("Initiating transfering to Nakama.");
    stateMachine_.Enter<TransferDataToNakamaState>();
}

// Unlike ContinueWithoutCloud, this leaves the migration and what follows to MigrateSaveDataState.
void ConnectToCloudState::KeepDeviceRecords(const std::string& reason) {
    engine::log::Error("[ConnectToCloudState] Cloud synchronisation skipped: " + reason +
                       "; playing with the records on this device.");
    MigrateSaveDataState::KeepDeviceRecords(stateMachine_);
}

}  // namespace game
