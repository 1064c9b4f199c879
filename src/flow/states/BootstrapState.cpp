/*
 * Takes the game from process start to the cloud connection. Enter pauses the ticks, makes a fresh
 * cancellation source and starts Boot, which waits for the Vantrel SDK, runs the start-up steps
 * one after another and enters ConnectToCloudState. Exit cleans up the source, which ends a wait
 * still in progress. A step that throws is reported through the startup failure service, and the
 * boot stops in this state.
 */
#include "flow/states/BootstrapState.h"

#include <exception>
#include <string>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "debug/IDiagnosisOverlay.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Application.h"
#include "engine/time/CrashReportHandler.h"
#include "flow/states/ConnectToCloudState.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/graphics/IGraphicsQualityService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/CancellationSources.h"
#include "persistence/starter/IEngineServicesStarter.h"
#include "platform/ICrashReporterService.h"

namespace game {

BootstrapState::BootstrapState(IAnalyticsService& analyticsService, IConfigsService& configsService,
                               IGameStateMachine& stateMachine,
                               IGraphicsQualityService& graphicsQuality, IAssets& assets,
                               IEngineServicesStarter& engineServicesStarter,
                               IBootstrapTickableManager& tickableManager,
                               ICrashReporterService& crashReporter,
                               ILoadingProgressCurtain& progressCurtain,
                               IDiagnosisService& diagnosisService, IDiagnosisOverlay&,
                               IVantrelWrapper& vantrel, IStartupFailure& startupFailure)
    : analyticsService_(analyticsService),
      configsService_(configsService),
      stateMachine_(stateMachine),
      graphicsQuality_(graphicsQuality),
      assets_(assets),
      engineServicesStarter_(engineServicesStarter),
      tickableManager_(tickableManager),
      crashReporter_(crashReporter),
      progressCurtain_(progressCurtain),
      diagnosisService_(diagnosisService),
      vantrel_(vantrel),
      startupFailure_(startupFailure) {}

void BootstrapState::Enter() {
    diagnosisService_.TrackLoadingTime();
    tickableManager_.SetIsPaused(true);
    // Has to come before Boot is started below, which takes its token from this source.
    cancellation_ = Extensions::Recreate(cancellation_);
    // Errors while the process shuts down are no crashes worth a report.
    engine::Application::OnQuit().Subscribe(
        [] { engine::CrashReportHandler::SetCaptureExceptions(false); });
    // Boot is not awaited, so it needs its own hold on the state. A coroutine copies its by-value
    // parameters into its frame, so the unnamed pointer keeps this object alive until Boot ends,
    // even if the machine drops it earlier.
    Boot(shared_from_this(), cancellation_->Token()).Forget();
}

void BootstrapState::Exit() {
    cancellation_ = Extensions::FullClean(cancellation_);
}

engine::Task<void> BootstrapState::Boot(std::shared_ptr<IState>, engine::CancellationToken token) {
    // Started but not awaited, so it runs alongside the SDK wait. No step below may count on the
    // assets being ready.
    assets_.Initialize().Forget();
    const bool sdkReady = co_await WaitForVantrel(token);
    if (!sdkReady) {
        co_return;
    }
    progressCurtain_.SetProgress(0.4F, 3.0F);
    analyticsService_.SendBuildNumber();
    // A step that fails leaves nothing to go on with; it must not stall the boot unseen.
    std::string failure;
    // The steps run strictly in order, and a throw skips the rest. If Load throws, for example,
    // the engine services are not started and ConnectToCloudState is not entered; the message is
    // kept and reported after the block.
    try {
        co_await crashReporter_.Initialize();
        graphicsQuality_.Initialize();
        configsService_.Load();
        co_await engineServicesStarter_.Initialize();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        startupFailure_.Report("[BootstrapState] " + failure);
        co_return;
    }
    stateMachine_.Enter<ConnectToCloudState>();
}

// No time limit: only leaving the state ends the wait, and then boot goes no further.
engine::Task<bool> BootstrapState::WaitForVantrel(engine::CancellationToken token) {
    try {
        // Lives until the end of the try block, so the measured span closes both when the SDK is
        // ready and when the wait is canceled.
        const DiagnosisBlock scope = diagnosisService_.Start("Vantrel load");
        // Named: GCC 12 destroys temporaries in a co_await expression twice.
        const engine::Wait sdkInitialized =
            engine::WaitUntil([this] { return vantrel_.Initialized(); }, token);
        // A canceled token surfaces here as an exception. It is logged as information and turned
        // into false, so Boot ends quietly and no startup failure is reported for merely leaving
        // the state.
        co_await sdkInitialized;
    } catch (const engine::OperationCanceledError& canceled) {
        engine::log::Info(std::string("BootstrapState initialization was canceled: ") +
                          canceled.what());
        co_return false;
    }
    co_return true;
}

}  // namespace game
