#include "platform/PlatformProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "platform/PendingPlatformServices.h"
#include "platform/SupportDetails.h"
#include "platform/VantrelWrapper.h"
#include "platform/localization/LocalizationVantrel.h"

namespace game {

void PlatformProjectInstaller::BindAnalytics(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::AnalyticsService>()
        .FromSubContainerResolve<pending::AnalyticsInstaller>()
        .NonLazy();
}

void PlatformProjectInstaller::BindPlatformServices(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::WatchedAdsTrackService>();
}

void PlatformProjectInstaller::BindLocalization(engine::DiContainer& container) {
    container.BindInterfacesTo<LocalizationVantrel>();
}

void PlatformProjectInstaller::BindCrashReporter(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::CrashReporterService>();
}

void PlatformProjectInstaller::BindSdkWrapper(engine::DiContainer& container) {
    container.BindInterfacesTo<VantrelWrapper>();
    container.BindInterfacesTo<SupportDetails>();
}

}  // namespace game
