/*
 * Enters MigrateSaveDataState with a callback that comes back here for an upload and then
 * initialization.
 */
#include "flow/states/UploadLocalDataToCloudState.h"

#include "flow/states/InitializationState.h"
#include "flow/states/MigrateSaveDataState.h"

namespace game {

UploadLocalDataToCloudState::UploadLocalDataToCloudState(IGameStateMachine& stateMachine,
                                                         ICloudSaveService& cloudSave,
                                                         ILoadingProgressCurtain& progressCurtain)
    : stateMachine_(stateMachine), cloudSave_(cloudSave), progressCurtain_(progressCurtain) {}

void UploadLocalDataToCloudState::Enter() {
    progressCurtain_.SetProgress(0.6F, 3.0F);
    // Entering the next state may drop this one, so the callback holds a shared pointer to it
    // until it has run.
    const std::shared_ptr<IState> self = shared_from_this();
    stateMachine_.Enter<MigrateSaveDataState>(
        MigrateSaveDataState::Callback([this, self] { UploadThenInitialize(self).Forget(); }));
}

// The parameter is unnamed but still held by the coroutine frame, which keeps stateMachine_
// reachable after the await.
engine::Task<void> UploadLocalDataToCloudState::UploadThenInitialize(std::shared_ptr<IState>) {
    co_await cloudSave_.Upload();
    stateMachine_.Enter<InitializationState>();
}

}  // namespace game
