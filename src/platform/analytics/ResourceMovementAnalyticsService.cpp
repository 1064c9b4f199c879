/*
 * Routes each movement record either straight to the event facade or into the base class's batch,
 * depending on its source. Both routes use the same event name and format. The service is
 * registered for updates for its whole lifetime.
 */
#include "platform/analytics/ResourceMovementAnalyticsService.h"

#include <algorithm>
#include <utility>

#include "engine/schema/Record.h"
#include "foundation/frame/IUpdateService.h"
#include "platform/analytics/Source.h"
#include "platform/sdk/IVantrelFacade.h"

namespace game {

ResourceMovementAnalyticsService::ResourceMovementAnalyticsService(
    ISaveDataService& saveDataService, IUpdateService& updateService, IVantrelFacade& vantrel)
    : AbstractAnalyticsBatchSender(saveDataService),
      updateService_(updateService),
      vantrel_(vantrel) {
    updateService_.Add(this);
}

ResourceMovementAnalyticsService::~ResourceMovementAnalyticsService() {
    // The update service was given a raw pointer, so it must be withdrawn before this object is
    // gone.
    updateService_.Remove(this);
}

void ResourceMovementAnalyticsService::Request(analytics::ResourceMovementAnalyticsData record) {
    const auto& immediate = Source::kSourcesToSendImmediately;
    // The whole text has to match: "train" goes out at once, "trader" is batched.
    if (std::find(immediate.begin(), immediate.end(), record.Source) != immediate.end()) {
        SendEvent(record);
        return;
    }
    AbstractAnalyticsBatchSender::Request(std::move(record));
}

void ResourceMovementAnalyticsService::SendEvent(
    const analytics::ResourceMovementAnalyticsData& record) {
    vantrel_.SendEvent(RESOURCE_MOVEMENT, engine::ToJson(record, engine::WriteMode::Full));
}

}  // namespace game
