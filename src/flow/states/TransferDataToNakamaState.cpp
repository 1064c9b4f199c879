/*
 * Walks a chain of callbacks: log in, ask whether the user has data, fetch the records, compare
 * play times. Each link hands on a shared pointer to this state, so the object survives the wait
 * between replies. Apart from the conflict question, which leads to one of the same two outcomes,
 * every branch ends by entering UploadLocalDataToCloudState, so start-up goes on even when the
 * legacy cloud fails. The fetched records stay in results_ because the player may answer well
 * after they arrived.
 */
#include "flow/states/TransferDataToNakamaState.h"

#include <exception>

#include "engine/core/Log.h"
#include "flow/states/CloudConflictState.h"
#include "flow/states/UploadLocalDataToCloudState.h"
#include "foundation/logging/Log.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {
namespace {

// Gives null for an empty pointer or a record of another type, so the cast runs only once Holds
// has confirmed the type. The result is borrowed and lasts only as long as the shared record.
GameSaveDataV2* AsMainRecord(const std::shared_ptr<SaveData>& record) {
    return record && GameSaveDataV2::Type().Holds(*record) ? static_cast<GameSaveDataV2*>(&*record)
                                                           : nullptr;
}

}  // namespace

TransferDataToNakamaState::TransferDataToNakamaState(IGameStateMachine& stateMachine,
                                                     IPlayfabSocialService& socialService,
                                                     ISaveDataService& saveDataService,
                                                     IPlayfabCloudSaveService& cloudSaveService,
                                                     IConfigsService& configsService)
    : stateMachine_(stateMachine),
      socialService_(socialService),
      saveDataService_(saveDataService),
      cloudSaveService_(cloudSaveService),
      configsService_(configsService) {}

void TransferDataToNakamaState::Enter() {
    Self self = shared_from_this();
    socialService_.Login([this, self](CloudSaveResult result) { OnLogin(self, result); });
}

void TransferDataToNakamaState::OnLogin(const Self& self, CloudSaveResult result) {
    if (result != CloudSaveResult::Success) {
        GiveUp(std::string("the PlayFab login ended with ") + ToString(result));
        return;
    }
    Log::Cloud("Successfully authenticated with PlayFab.");
    cloudSaveService_.IsUserHasData([this, self](bool hasData) { OnUserData(self, hasData); },
                                    FailureHandler(self));
}

void TransferDataToNakamaState::OnUserData(const Self& self, bool hasData) {
    // Having no legacy data is a settled answer, not a failure, so this goes through KeepLocal,
    // which sets the mark, and not through GiveUp.
    if (!hasData) {
        Log::Cloud("User does not exist in Playfab, continuing with default initialization");
        KeepLocal();
        return;
    }
    Log::Cloud("User found in PlayFab database.");
    cloudSaveService_.GetCloudSaves(
        [this, self](std::vector<SaveDataResult> results) {
            OnCloudSaves(self, std::move(results));
        },
        FailureHandler(self));
}

void TransferDataToNakamaState::OnCloudSaves(const Self& self,
                                             std::vector<SaveDataResult> results) {
    results_ = std::move(results);
    Log::Cloud("Retrieved " + std::to_string(results_.size()) + " saved files from PlayFab.");
    const std::int64_t localPlaytime = saveDataService_.LoadData<GameSaveDataV2>()->actualPlaytime;
    // The first main record found decides, and later entries are not compared; with no main record
    // the device keeps its own. A tie favours the device: 500 against 500 keeps local, while 499
    // against 500 goes on to OfferLegacyConflict.
    for (const SaveDataResult& result : results_) {
        if (const GameSaveDataV2* legacyMain = AsMainRecord(result.cloudData)) {
            if (localPlaytime >= legacyMain->actualPlaytime) {
                KeepLocal();
            } else {
                OfferLegacyConflict(self, localPlaytime, legacyMain->actualPlaytime);
            }
            return;
        }
    }
    KeepLocal();
}

// As with the account's records, only the device's own play time counts against the threshold.
void TransferDataToNakamaState::OfferLegacyConflict(const Self& self, std::int64_t localPlaytime,
                                                    std::int64_t legacyPlaytime) {
    // The threshold itself still counts as too little play to ask about. With a threshold of 300,
    // a device at 300 takes the legacy records at once, and one at 301 gets the question.
    if (localPlaytime <= configsService_.RemoteGameConfig().secondsToNotOfferCloudConfict) {
        TakeLegacyRecords();
        return;
    }
    stateMachine_.Enter<CloudConflictState>(CloudConflictPopupData::FromSeconds(
        localPlaytime, legacyPlaytime, [this, self] { KeepLocal(); },
        [this, self] { TakeLegacyRecords(); }));
}

void TransferDataToNakamaState::KeepLocal() {
    // Marked before the state change, because the next state starts the migration and uploads that
    // have to carry the mark.
    saveDataService_.LoadData<GameSaveDataV2>()->transferredToNakama = true;
    stateMachine_.Enter<UploadLocalDataToCloudState>();
}

// Works on results_ as OnCloudSaves left it, either straight away or later from the player's
// choice.
void TransferDataToNakamaState::TakeLegacyRecords() {
    try {
        for (const SaveDataResult& result : results_) {
            if (!result.cloudData) {
                continue;
            }
            // The mark is set before SaveData, so the record handed over for saving already has
            // it.
            if (GameSaveDataV2* legacyMain = AsMainRecord(result.cloudData)) {
                legacyMain->transferredToNakama = true;
            }
            saveDataService_.SaveData(result.cloudData);
        }
    } catch (const std::exception& failure) {
        engine::log::Error(std::string("[TransferDataToNakamaState] Migration failed: ") +
                           failure.what());
        // A failed save is logged and then takes the same way on as a successful one, so start-up
        // does not stop here.
        stateMachine_.Enter<UploadLocalDataToCloudState>();
        return;
    }
    Log::Cloud("Data migration to Nakama completed.");
    stateMachine_.Enter<UploadLocalDataToCloudState>();
}

// Leaves both the records and transferredToNakama untouched.
void TransferDataToNakamaState::GiveUp(const std::string& reason) {
    engine::log::Error("[TransferDataToNakamaState] The transfer cannot go on: " + reason +
                       "; keeping the records on this device and trying again on a later start.");
    stateMachine_.Enter<UploadLocalDataToCloudState>();
}

// The handler holds its own copy of self, so the state stays alive for as long as the service
// keeps the handler.
IPlayfabCloudSaveService::Failure TransferDataToNakamaState::FailureHandler(const Self& self) {
    return [this, self](const std::string& errorMessage) {
        GiveUp("the PlayFab data could not be read (" + errorMessage + ")");
    };
}

}  // namespace game
