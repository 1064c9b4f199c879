#pragma once

#include "engine/di/Declarations.h"
#include "platform/analytics/AbstractAnalyticsBatchSender.h"
#include "platform/analytics/ResourceMovementAnalyticsData.h"

namespace game {

class IUpdateService;
class IVantrelFacade;

class IResourceMovementAnalyticsService {
public:
    virtual ~IResourceMovementAnalyticsService() = default;
    virtual void Request(analytics::ResourceMovementAnalyticsData record) = 0;
};

// "resource_movement": merged per identity and direction and sent 20 s after the last merge
// or at a local save; the shop's, the merchant's, the train's and the tool upgrade's sources
// go out at once, leaving the batch as it is.
class ResourceMovementAnalyticsService final
    : public AbstractAnalyticsBatchSender<analytics::ResourceMovementAnalyticsData,
                                          analytics::MovementResourceAnalyticsData,
                                          analytics::MovementKeyHash>,
      public IResourceMovementAnalyticsService {
public:
    static constexpr const char* RESOURCE_MOVEMENT = "resource_movement";

    using Deps = engine::Deps<ISaveDataService, IUpdateService, IVantrelFacade>;
    using Contracts = engine::Contracts<IResourceMovementAnalyticsService>;

    ResourceMovementAnalyticsService(ISaveDataService& saveDataService,
                                     IUpdateService& updateService, IVantrelFacade& vantrel);
    ~ResourceMovementAnalyticsService() override;

    float SendTimer() const override { return 20.0F; }
    void Request(analytics::ResourceMovementAnalyticsData record) override;

private:
    void SendEvent(const analytics::ResourceMovementAnalyticsData& record) override;

    IUpdateService& updateService_;
    IVantrelFacade& vantrel_;
};

}  // namespace game
