/*
 * Migration runs before the upload starts, so what goes up is already migrated, and the completion
 * callback runs only after the upload has been awaited.
 */
#include "flow/states/MigrateSaveDataState.h"

#include "flow/states/InitializationState.h"

namespace game {

MigrateSaveDataState::MigrateSaveDataState(ISaveMigrationService& migration,
                                           ICloudSaveService& cloudSave)
    : migration_(migration), cloudSave_(cloudSave) {}

void MigrateSaveDataState::Enter(Callback onComplete) {
    onComplete_ = std::move(onComplete);
    migration_.Migrate();
    UploadThenComplete(shared_from_this()).Forget();
}

// The unnamed parameter lives in the coroutine frame and keeps this state, with onComplete_ in it,
// alive across the await.
engine::Task<void> MigrateSaveDataState::UploadThenComplete(std::shared_ptr<IState>) {
    co_await cloudSave_.Upload();
    if (onComplete_) {
        onComplete_();
    }
}

void MigrateSaveDataState::KeepDeviceRecords(IGameStateMachine& stateMachine) {
    stateMachine.Enter<MigrateSaveDataState>(
        Callback([&stateMachine] { stateMachine.Enter<InitializationState>(); }));
}

}  // namespace game
