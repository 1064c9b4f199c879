/*
 * Registers the platform layer's services with the container, one function for each group of rows,
 * so that the caller can place each group in its own binding order. The functions share no state
 * and only describe bindings; the services do their work once the container has created them.
 */
#include "platform/PlatformProjectInstaller.h"

#include "config/IConfigsService.h"
#include "economy/rewarded/IRewardedService.h"
#include "engine/di/DiContainer.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/IUpdateService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/backend/ISessionHandler.h"
#include "platform/CrashReporterService.h"
#include "platform/ICrashReportMetadata.h"
#include "platform/SupportDetails.h"
#include "platform/VantrelWrapper.h"
#include "platform/ads/WatchedAdsTrackService.h"
#include "platform/analytics/AnalyticsSenderService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/EquipmentStateAnalyticsService.h"
#include "platform/analytics/ResourceMovementAnalyticsService.h"
#include "platform/analytics/ResourceStateAnalyticsService.h"
#include "platform/localization/LocalizationVantrel.h"
#include "platform/notifications/NotificationServicesInstaller.h"
#include "platform/sdk/IVantrelFacade.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

void PlatformProjectInstaller::BindAnalytics(engine::DiContainer& container) {
    // Every subscriber exists before boot raises its first request.
    container.BindInterfacesAndSelfTo<AnalyticsService>();
    // These four are NonLazy because nothing has to ask for them: they must exist to hear
    // requests, while AnalyticsService above is left without the mark.
    container.BindInterfacesAndSelfTo<AnalyticsSenderService>().NonLazy();
    container.BindInterfacesAndSelfTo<ResourceMovementAnalyticsService>().NonLazy();
    container.BindInterfacesAndSelfTo<EquipmentStateAnalyticsService>().NonLazy();
    container.BindInterfacesAndSelfTo<ResourceStateAnalyticsService>().NonLazy();
}

void PlatformProjectInstaller::BindPlatformServices(engine::DiContainer& container) {
    // The service subscribes to given rewards in its constructor, so watched ads are counted only
    // from its creation on.
    container.BindInterfacesTo<WatchedAdsTrackService>();
}

void PlatformProjectInstaller::BindLocalization(engine::DiContainer& container) {
    container.BindInterfacesTo<LocalizationVantrel>();
}

void PlatformProjectInstaller::BindCrashReporter(engine::DiContainer& container) {
    // CrashReporterService.h only forward-declares its dependencies; the headers included above
    // supply their definitions where this template is used.
    container.BindInterfacesTo<CrashReporterService>();
}

void PlatformProjectInstaller::BindSdkWrapper(engine::DiContainer& container) {
    // Bound by its interfaces alone: consumers ask for IVantrelWrapper or ICurrencyEvents, not for
    // the class. SupportDetails below takes IVantrelWrapper.
    container.BindInterfacesTo<VantrelWrapper>();
    container.BindInterfacesTo<SupportDetails>();
}

void PlatformProjectInstaller::BindNotifications(engine::DiContainer& container) {
    // Notifications bring their own installer, so their rows are kept there and take this place in
    // the order.
    container.Install<NotificationServicesInstaller>();
}

}  // namespace game
