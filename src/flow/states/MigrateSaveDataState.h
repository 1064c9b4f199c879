#pragma once

#include <functional>
#include <memory>

#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "persistence/cloud/ICloudSaveService.h"
#include "persistence/migration/ISaveMigrationService.h"

namespace game {

// Brings the device's records up to date, uploads them, then hands back to the state that
// entered it through its callback.
class MigrateSaveDataState : public IState, public IPayloadedEnter<std::function<void()>> {
public:
    using Callback = std::function<void()>;
    using Deps = engine::Deps<ISaveMigrationService, ICloudSaveService>;

    MigrateSaveDataState(ISaveMigrationService& migration, ICloudSaveService& cloudSave);

    void Enter(Callback onComplete) override;

    // The way on after a cloud step failed: the device's records stay, are migrated and
    // initialization follows.
    static void KeepDeviceRecords(IGameStateMachine& stateMachine);

private:
    engine::Task<void> UploadThenComplete(std::shared_ptr<IState> self);

    ISaveMigrationService& migration_;
    ICloudSaveService& cloudSave_;
    Callback onComplete_;
};

}  // namespace game
