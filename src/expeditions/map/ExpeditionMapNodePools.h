/*
 * Binds the shared UI pool to the expedition map's two node types, giving each the factory method
 * that creates its widget and a pool name, and exposing it through its own interface.
 */
#pragma once

#include "assets/pools/UiFactoryPool.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/IExpeditionMapNodePools.h"

namespace game {

class ExpeditionMapZoneWidgetPool final
    : public UiFactoryPool<ExpeditionMapZoneWidget, IExpeditionMapZoneWidgetPool,
                           &IUiFactory::CreateExpeditionMapZoneWidget> {
public:
    ExpeditionMapZoneWidgetPool(IUiFactory& uiFactory, engine::World& world, engine::Scene& scene)
        : UiFactoryPool(uiFactory, world, scene, "ExpeditionMapZoneWidgetPool") {}
    // The interface takes a reference while the base takes a pointer. The qualified call is needed
    // because this override hides the base's Put.
    void Put(ExpeditionMapZoneWidget& widget) override { AbstractPool::Put(&widget); }
};

class ExpeditionMapHubPool final
    : public UiFactoryPool<ExpeditionMapHubWidget, IExpeditionMapHubPool,
                           &IUiFactory::CreateExpeditionMapHubWidget> {
public:
    ExpeditionMapHubPool(IUiFactory& uiFactory, engine::World& world, engine::Scene& scene)
        : UiFactoryPool(uiFactory, world, scene, "ExpeditionMapHubPool") {}
    void Put(ExpeditionMapHubWidget& widget) override { AbstractPool::Put(&widget); }
};

}  // namespace game
