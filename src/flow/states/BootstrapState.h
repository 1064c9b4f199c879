/*
 * Declares the boot state: Enter and Exit are its outside surface, and the boot work itself is a
 * pair of coroutines behind them. Boot can suspend, so it receives a shared pointer to the state
 * and a cancellation token by value instead of relying on its caller to keep either alive. The
 * services are held by reference, so whatever owns them has to outlive the state and a boot still
 * in flight.
 */
#pragma once

#include <memory>
#include <optional>
#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "debug/IDiagnosisOverlay.h"
#include "engine/di/Declarations.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "flow/composition/StartupFailure.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/graphics/IGraphicsQualityService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "persistence/starter/IEngineServicesStarter.h"
#include "platform/ICrashReporterService.h"

namespace game {

// Prepares the platform services with the project tickables held back, then goes on to the
// cloud synchronisation. Leaving the state while it waits for the SDK ends the boot quietly.
class BootstrapState : public IState, public IEnter, public IExit {
public:
    using Deps =
        engine::Deps<IAnalyticsService, IConfigsService, IGameStateMachine, IGraphicsQualityService,
                     IAssets, IEngineServicesStarter, IBootstrapTickableManager,
                     ICrashReporterService, ILoadingProgressCurtain, IDiagnosisService,
                     IDiagnosisOverlay, IVantrelWrapper, IStartupFailure>;

    // The parameters stand in the same order as the types in Deps; change the two lists together.
    BootstrapState(IAnalyticsService& analyticsService, IConfigsService& configsService,
                   IGameStateMachine& stateMachine, IGraphicsQualityService& graphicsQuality,
                   IAssets& assets, IEngineServicesStarter& engineServicesStarter,
                   IBootstrapTickableManager& tickableManager, ICrashReporterService& crashReporter,
                   ILoadingProgressCurtain& progressCurtain, IDiagnosisService& diagnosisService,
                   IDiagnosisOverlay& diagnosisOverlay, IVantrelWrapper& vantrel,
                   IStartupFailure& startupFailure);

    void Enter() override;
    void Exit() override;

private:
    // Both arguments are taken by value, so they live in the coroutine frame. While the frame
    // holds self, the state cannot be destroyed under a suspended boot, even after the state
    // machine lets go of it.
    engine::Task<void> Boot(std::shared_ptr<IState> self, engine::CancellationToken token);
    // Reports its outcome as a bool, so the caller has to await it and look at the result before
    // going on.
    engine::Task<bool> WaitForVantrel(engine::CancellationToken token);

    IAnalyticsService& analyticsService_;
    IConfigsService& configsService_;
    IGameStateMachine& stateMachine_;
    IGraphicsQualityService& graphicsQuality_;
    IAssets& assets_;
    IEngineServicesStarter& engineServicesStarter_;
    IBootstrapTickableManager& tickableManager_;
    ICrashReporterService& crashReporter_;
    ILoadingProgressCurtain& progressCurtain_;
    IDiagnosisService& diagnosisService_;
    IVantrelWrapper& vantrel_;
    IStartupFailure& startupFailure_;
    // Empty until a source is put in, so code that cancels through it has to check for a value
    // first.
    std::optional<engine::CancellationTokenSource> cancellation_;
};

}  // namespace game
