/*
 * Sends a snapshot of every item in the inventory, each marked as worn or not, together with the
 * current zone. A request event calls the base class's Request, and the base later calls Send,
 * which reads the inventory, map and player at that moment. The record therefore shows the state
 * at sending time, not at request time.
 */
#include "platform/analytics/EquipmentStateAnalyticsService.h"

#include "engine/schema/Record.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "persistence/records/ItemRecords.h"
#include "platform/analytics/AnalyticsRecords.h"
#include "platform/analytics/EquipmentRecords.h"
#include "platform/analytics/IAnalyticsRequests.h"
#include "platform/analytics/ResourceMovementAnalyticsData.h"
#include "platform/sdk/IVantrelFacade.h"

namespace game {

EquipmentStateAnalyticsService::EquipmentStateAnalyticsService(
    ISaveDataService& saveDataService, IInventory& inventory, MapTypeProvider& mapTypeProvider,
    IUpdateService& updateService, IAnalyticsRequests& analyticsService, IVantrelFacade& vantrel,
    IPlayerCoreFacade& playerCore)
    : AbstractDelayedAnalyticsSender(saveDataService, updateService),
      inventory_(inventory),
      mapTypeProvider_(mapTypeProvider),
      vantrel_(vantrel),
      playerCore_(playerCore),
      onRequest_(analyticsService.OnEquipmentStateChangedRequest(), [this] { Request(); }) {}

void EquipmentStateAnalyticsService::Send() {
    analytics::EquipmentStateAnalyticsData record;
    record.ZoneName = analytics::ZoneNameOf(mapTypeProvider_.MapType());
    // The list is optional, so it is created before the loop; an empty inventory then sends an
    // empty list instead of none.
    record.Equipment.emplace();
    // One predicate serves the whole loop and is gone when Send returns, well within the life of
    // playerCore_.
    const analytics::IsItemEquipped worn = analytics::WornBy(playerCore_);
    for (const Equipment& piece : inventory_.Items()) {
        record.Equipment->push_back(analytics::ToRecord(piece, worn));
    }
    vantrel_.SendEvent(EVENT_NAME, engine::ToJson(record, engine::WriteMode::Full));
}

}  // namespace game
