/*
 * Enter passes control to the migration state, and the private coroutine picks it up again when
 * that state calls back. The object therefore has to live on after it has stopped being the
 * current state.
 */
#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "persistence/cloud/ICloudSaveService.h"

namespace game {

// The device's records become the account's: migrated, uploaded, then initialization.
class UploadLocalDataToCloudState : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine, ICloudSaveService, ILoadingProgressCurtain>;

    UploadLocalDataToCloudState(IGameStateMachine& stateMachine, ICloudSaveService& cloudSave,
                                ILoadingProgressCurtain& progressCurtain);

    void Enter() override;

private:
    // Takes self only to own the state while the upload is awaited.
    engine::Task<void> UploadThenInitialize(std::shared_ptr<IState> self);

    // The services are borrowed references and must outlive the state and its pending upload.
    IGameStateMachine& stateMachine_;
    ICloudSaveService& cloudSave_;
    ILoadingProgressCurtain& progressCurtain_;
};

}  // namespace game
