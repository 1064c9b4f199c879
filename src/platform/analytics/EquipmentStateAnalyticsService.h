/*
 * Declares the delayed sender of the "equipment_state" event, which reports the inventory's
 * equipment. Its interface has no operations: work arrives through the request subscription, the
 * base class handles the delay, and Send builds the event. Dispose ends the intake of requests.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "platform/analytics/AbstractDelayedAnalyticsSender.h"

namespace game {

class IAnalyticsRequests;
class IInventory;
class IVantrelFacade;
class IPlayerCoreFacade;
class MapTypeProvider;

class IEquipmentStateAnalyticsService {
public:
    virtual ~IEquipmentStateAnalyticsService() = default;
};

// "equipment_state": the inventory's resources holding 1 or more, 2 s after the last request.
class EquipmentStateAnalyticsService final : public AbstractDelayedAnalyticsSender,
                                             public IEquipmentStateAnalyticsService,
                                             public engine::IDisposable {
public:
    static constexpr const char* EVENT_NAME = "equipment_state";

    using Deps = engine::Deps<ISaveDataService, IInventory, MapTypeProvider, IUpdateService,
                              IAnalyticsRequests, IVantrelFacade, IPlayerCoreFacade>;
    using Contracts = engine::Contracts<IEquipmentStateAnalyticsService, engine::IDisposable>;

    // The parameters follow Deps in type and order. Two of them, the save data and update
    // services, go straight to the base class and are not kept here.
    EquipmentStateAnalyticsService(ISaveDataService& saveDataService, IInventory& inventory,
                                   MapTypeProvider& mapTypeProvider, IUpdateService& updateService,
                                   IAnalyticsRequests& analyticsService, IVantrelFacade& vantrel,
                                   IPlayerCoreFacade& playerCore);

    // Stops new requests only; nothing here cancels a delay that is already running.
    void Dispose() override { onRequest_.Reset(); }

private:
    void Send() override;

    IInventory& inventory_;
    MapTypeProvider& mapTypeProvider_;
    IVantrelFacade& vantrel_;
    IPlayerCoreFacade& playerCore_;
    // Declared last, so it is set up after the references Send uses and destroyed before them.
    engine::ScopedSubscription onRequest_;
};

}  // namespace game
