#include "platform/PlatformProjectInstaller.h"

#include "economy/rewarded/IRewardedService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/backend/ISessionHandler.h"
#include "platform/CrashReporterService.h"
#include "platform/ICrashReportMetadata.h"
#include "platform/PendingPlatformServices.h"
#include "platform/SupportDetails.h"
#include "platform/VantrelWrapper.h"
#include "platform/ads/WatchedAdsTrackService.h"
#include "platform/localization/LocalizationVantrel.h"
#include "platform/notifications/NotificationServicesInstaller.h"
#include "platform/sdk/IVantrelFacade.h"

namespace game {

void PlatformProjectInstaller::BindAnalytics(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::AnalyticsService>()
        .FromSubContainerResolve<pending::AnalyticsInstaller>()
        .NonLazy();
}

void PlatformProjectInstaller::BindPlatformServices(engine::DiContainer& container) {
    container.BindInterfacesTo<WatchedAdsTrackService>();
}

void PlatformProjectInstaller::BindLocalization(engine::DiContainer& container) {
    container.BindInterfacesTo<LocalizationVantrel>();
}

void PlatformProjectInstaller::BindCrashReporter(engine::DiContainer& container) {
    container.BindInterfacesTo<CrashReporterService>();
}

void PlatformProjectInstaller::BindSdkWrapper(engine::DiContainer& container) {
    container.BindInterfacesTo<VantrelWrapper>();
    container.BindInterfacesTo<SupportDetails>();
}

void PlatformProjectInstaller::BindNotifications(engine::DiContainer& container) {
    container.Install<NotificationServicesInstaller>();
}

}  // namespace game
