#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "platform/ICrashReporterService.h"

namespace game {

namespace gamekit {
class ISessionHandler;
}
class ICrashReportMetadata;
class IDiagnosisService;
class ITimeService;
class IVantrelFacade;

// Attaches the device's identifiers to crash reports once the SDK has started, and the
// player's cloud account id at the first connected session change that finds it unset.
class CrashReporterService final : public ICrashReporterService, public engine::IDisposable {
public:
    static constexpr const char* kIdfa = "IDFA";
    static constexpr const char* kDeviceId = "DeviceID";
    static constexpr const char* kCloudId = "CloudID";

    using Deps = engine::Deps<ITimeService, gamekit::ISessionHandler, IDiagnosisService,
                              IVantrelFacade, ICrashReportMetadata>;
    using Contracts = engine::Contracts<ICrashReporterService, engine::IDisposable>;

    CrashReporterService(ITimeService& timeService, gamekit::ISessionHandler& sessionService,
                         IDiagnosisService& diagnosisService, IVantrelFacade& vantrel,
                         ICrashReportMetadata& metadata);

    engine::Task<void> Initialize() override;
    void HandleSessionChange();
    void Dispose() override { subscriptions_.Clear(); }

private:
    ITimeService& timeService_;
    gamekit::ISessionHandler& sessionService_;
    IDiagnosisService& diagnosisService_;
    IVantrelFacade& vantrel_;
    ICrashReportMetadata& metadata_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
