/*
 * Sends a snapshot of the inventory's resource amounts together with the current zone. A request
 * event calls the base class's Request, and the base calls Send after its delay. Amounts are read
 * only in Send, so changes made between request and sending are included.
 */
#include "platform/analytics/ResourceStateAnalyticsService.h"

#include "engine/schema/Record.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "persistence/records/Resource.h"
#include "platform/analytics/AnalyticsRecords.h"
#include "platform/analytics/IAnalyticsRequests.h"
#include "platform/analytics/ResourceMovementAnalyticsData.h"
#include "platform/sdk/IVantrelFacade.h"

namespace game {

ResourceStateAnalyticsService::ResourceStateAnalyticsService(
    ISaveDataService& saveDataService, IInventory& inventory, MapTypeProvider& mapTypeProvider,
    IUpdateService& updateService, IAnalyticsRequests& analyticsService, IVantrelFacade& vantrel)
    : AbstractDelayedAnalyticsSender(saveDataService, updateService),
      inventory_(inventory),
      mapTypeProvider_(mapTypeProvider),
      vantrel_(vantrel),
      onRequest_(analyticsService.OnResourceStateRequest(), [this] { Request(); }) {}

void ResourceStateAnalyticsService::Send() {
    analytics::ResourcesStateAnalyticsData record;
    record.ZoneName = analytics::ZoneNameOf(mapTypeProvider_.MapType());
    // Creates the optional list up front, so an inventory with nothing to report sends an empty
    // list instead of none.
    record.Resources.emplace();
    for (const auto& resource : inventory_.Resources()) {
        // Null entries and amounts below 1 are left out: amounts of 0, 5 and 1 give two entries.
        if (resource && resource->Amount() >= 1) {
            record.Resources->emplace_back(resource->Key(), resource->Amount());
        }
    }
    vantrel_.SendEvent(EVENT_NAME, engine::ToJson(record, engine::WriteMode::Full));
}

}  // namespace game
