#pragma once

#include <vector>

#include "assets/factories/IUiFactory.h"
#include "engine/di/Declarations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/IExpeditionMapNodePools.h"

namespace game {

// Free nodes wait inactive; a destroyed one is skipped.
template <typename TWidget, typename TInterface, auto Create>
class ExpeditionMapNodePool : public TInterface {
public:
    using Deps = engine::Deps<IUiFactory>;
    using Contracts = engine::Contracts<TInterface>;

    explicit ExpeditionMapNodePool(IUiFactory& uiFactory) : uiFactory_(uiFactory) {}

    engine::Task<TWidget*> Take() override {
        while (!free_.empty()) {
            engine::Ref<TWidget> widget = free_.back();
            free_.pop_back();
            if (TWidget* alive = widget.Get()) {
                alive->gameObject()->SetActive(true);
                co_return alive;
            }
        }
        TWidget* created = co_await (uiFactory_.*Create)();
        co_return created;
    }
    void Put(TWidget& widget) override {
        widget.gameObject()->SetActive(false);
        free_.emplace_back(&widget);
    }

private:
    IUiFactory& uiFactory_;
    std::vector<engine::Ref<TWidget>> free_;
};

class ExpeditionMapZoneWidgetPool final
    : public ExpeditionMapNodePool<ExpeditionMapZoneWidget, IExpeditionMapZoneWidgetPool,
                                   &IUiFactory::CreateExpeditionMapZoneWidget> {
public:
    using ExpeditionMapNodePool::ExpeditionMapNodePool;
};

class ExpeditionMapHubPool final
    : public ExpeditionMapNodePool<ExpeditionMapHubWidget, IExpeditionMapHubPool,
                                   &IUiFactory::CreateExpeditionMapHubWidget> {
public:
    using ExpeditionMapNodePool::ExpeditionMapNodePool;
};

}  // namespace game
