/*
 * Fills the crash report metadata from two independent paths. Initialize waits for the SDK and
 * writes the device's identifiers, while session changes, followed from construction on, bring the
 * cloud account id. Neither path waits for the other.
 */
#include "platform/CrashReporterService.h"

#include "engine/tasks/Waits.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "persistence/backend/ISessionHandler.h"
#include "platform/ICrashReportMetadata.h"
#include "platform/sdk/IVantrelFacade.h"
#include "platform/sdk/VantrelInfo.h"

namespace game {

CrashReporterService::CrashReporterService(ITimeService& timeService,
                                           gamekit::ISessionHandler& sessionService,
                                           IDiagnosisService& diagnosisService,
                                           IVantrelFacade& vantrel, ICrashReportMetadata& metadata)
    : timeService_(timeService),
      sessionService_(sessionService),
      diagnosisService_(diagnosisService),
      vantrel_(vantrel),
      metadata_(metadata) {
    subscriptions_.Add(sessionService_.OnSessionChange(), [this] { HandleSessionChange(); });
}

engine::Task<void> CrashReporterService::Initialize() {
    // The scope lives across the wait below, so the measured time includes the SDK's own start.
    const DiagnosisBlock scope = diagnosisService_.Start("Crash reporter load");
    co_await engine::WaitUntil([this] { return vantrel_.Initialized(); });
    // Info may be null even now; the device identifiers are then left out and the start still
    // completes.
    if (const VantrelInfo* info = vantrel_.Info()) {
        metadata_.SetCustomMetadata(kIdfa, info->deviceIDFA());
        metadata_.SetCustomMetadata(kDeviceId, info->deviceId());
    }
}

// Without a connection the id waits for a later change; once set it stays for the run.
void CrashReporterService::HandleSessionChange() {
    if (!timeService_.HasConnection()) {
        return;
    }
    const std::optional<gamekit::ApiAccount>& account = sessionService_.Account();
    // The stored metadata is itself the mark that the id was attached, with no separate flag. An
    // empty user id is not written.
    if (account && !account->user.id.empty() && metadata_.GetCustomMetadata(kCloudId).empty()) {
        metadata_.SetCustomMetadata(kCloudId, account->user.id);
    }
}

}  // namespace game
