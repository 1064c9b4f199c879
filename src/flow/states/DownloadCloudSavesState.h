#pragma once

#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "persistence/cloud/ICloudSaveService.h"

namespace game {

// Decides between the device's and the account's records: the cloud wins only with strictly
// more play time or its conflict flag, silently while the device has played little, else by
// the player's choice; after an account switch the account's records replace the device's.
// A read that fails keeps the device's records, and uploads stay off (the cloud service
// holds them) so that nothing unread goes over the account's records.
class DownloadCloudSavesState : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine, ICloudSaveService, ISaveDataService,
                              IConfigsService, ILoadingProgressCurtain, IDiagnosisService>;

    DownloadCloudSavesState(IGameStateMachine& stateMachine, ICloudSaveService& cloudSave,
                            ISaveDataService& saveDataService, IConfigsService& configsService,
                            ILoadingProgressCurtain& progressCurtain,
                            IDiagnosisService& diagnosisService);

    void Enter() override;

private:
    enum class Outcome { KeepLocal, TakeCloud, AskPlayer };

    engine::Task<void> Synchronize(std::shared_ptr<IState> self);
    engine::Task<Outcome> Decide();
    engine::Task<Outcome> OfferConflict();
    void AskPlayer(const std::shared_ptr<IState>& self);
    engine::Task<void> ChooseCloud(std::shared_ptr<IState> self);
    void Migrate(const std::shared_ptr<IState>& self);
    engine::Task<void> CompleteAfterMigration(std::shared_ptr<IState> self);

    IGameStateMachine& stateMachine_;
    ICloudSaveService& cloudSave_;
    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    ILoadingProgressCurtain& progressCurtain_;
    IDiagnosisService& diagnosisService_;
    std::int64_t cloudPlaytime_ = 0;
};

}  // namespace game
