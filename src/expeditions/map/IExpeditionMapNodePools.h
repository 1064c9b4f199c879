#pragma once

#include "engine/tasks/Task.h"

namespace game {

class ExpeditionMapHubWidget;
class ExpeditionMapZoneWidget;

// The map's zone nodes: a free one is reused, else the UI factory makes one.
class IExpeditionMapZoneWidgetPool {
public:
    virtual ~IExpeditionMapZoneWidgetPool() = default;
    virtual engine::Task<ExpeditionMapZoneWidget*> Take() = 0;
    virtual void Put(ExpeditionMapZoneWidget& widget) = 0;
};

// The map's hub nodes, likewise.
class IExpeditionMapHubPool {
public:
    virtual ~IExpeditionMapHubPool() = default;
    virtual engine::Task<ExpeditionMapHubWidget*> Take() = 0;
    virtual void Put(ExpeditionMapHubWidget& widget) = 0;
};

}  // namespace game
