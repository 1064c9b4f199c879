#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "persistence/backend/AccountLinkingHandler.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/cloud/ICloudSaveService.h"
#include "persistence/cloud/INakamaLinkingService.h"
#include "persistence/migration/ISaveMigrationService.h"

namespace game {

// Decides, once per start, whose progress the device plays with. Without a connection the
// device's records are kept, brought up to date on the device (nothing is uploaded) and
// initialization follows at once; with one, the account's state chooses the download, upload
// or legacy-transfer path. A start that cannot reach the account keeps the device's records.
class ConnectToCloudState : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine, gamekit::ISessionService, ISaveDataService,
                              ICloudSaveService, gamekit::IAccountLinkingService, IAnalyticsService,
                              ITimeService, INakamaLinkingService, ILoadingProgressCurtain,
                              ISaveMigrationService>;

    ConnectToCloudState(IGameStateMachine& stateMachine, gamekit::ISessionService& sessionService,
                        ISaveDataService& saveDataService, ICloudSaveService& cloudSave,
                        gamekit::IAccountLinkingService& accountLinking,
                        IAnalyticsService& analyticsService, ITimeService& timeService,
                        INakamaLinkingService& nakamaLinking,
                        ILoadingProgressCurtain& progressCurtain, ISaveMigrationService& migration);

    void Enter() override;

private:
    void ContinueWithoutCloud();
    engine::Task<void> Connect(std::shared_ptr<IState> self);
    void OnLinked(const std::shared_ptr<IState>& self, AccountLinkResult result);
    engine::Task<void> RestoreThenDownload(std::shared_ptr<IState> self);
    engine::Task<void> Decide(std::shared_ptr<IState> self);
    // Which state the account's records call for; throws when they cannot be read.
    engine::Task<void> EnterByAccount();
    void KeepDeviceRecords(const std::string& reason);

    IGameStateMachine& stateMachine_;
    gamekit::ISessionService& sessionService_;
    ISaveDataService& saveDataService_;
    ICloudSaveService& cloudSave_;
    gamekit::IAccountLinkingService& accountLinking_;
    IAnalyticsService& analyticsService_;
    ITimeService& timeService_;
    INakamaLinkingService& nakamaLinking_;
    ILoadingProgressCurtain& progressCurtain_;
    ISaveMigrationService& migration_;
};

}  // namespace game
