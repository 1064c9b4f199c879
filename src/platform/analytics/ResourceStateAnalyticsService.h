/*
 * Declares the delayed sender of the "resource_state" event. The interface offers no operations,
 * because requests come in through an event subscription and not through calls. The base class
 * turns a request into a later call of Send, and Dispose ends the subscription.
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
class MapTypeProvider;

class IResourceStateAnalyticsService {
public:
    virtual ~IResourceStateAnalyticsService() = default;
};

// "resource_state": the inventory's resources holding 1 or more, 2 s after the last request.
class ResourceStateAnalyticsService final : public AbstractDelayedAnalyticsSender,
                                            public IResourceStateAnalyticsService,
                                            public engine::IDisposable {
public:
    static constexpr const char* EVENT_NAME = "resource_state";

    using Deps = engine::Deps<ISaveDataService, IInventory, MapTypeProvider, IUpdateService,
                              IAnalyticsRequests, IVantrelFacade>;
    using Contracts = engine::Contracts<IResourceStateAnalyticsService, engine::IDisposable>;

    // Takes the same types in the same order as Deps; the save data and update services are passed
    // on to the base class.
    ResourceStateAnalyticsService(ISaveDataService& saveDataService, IInventory& inventory,
                                  MapTypeProvider& mapTypeProvider, IUpdateService& updateService,
                                  IAnalyticsRequests& analyticsService, IVantrelFacade& vantrel);

    // Later requests are no longer heard, but a delay already running is not cancelled here.
    void Dispose() override { onRequest_.Reset(); }

private:
    void Send() override;

    IInventory& inventory_;
    MapTypeProvider& mapTypeProvider_;
    IVantrelFacade& vantrel_;
    // Last in the declaration order, so the references Send reads are set before it and it is the
    // first of these members to be destroyed.
    engine::ScopedSubscription onRequest_;
};

}  // namespace game
