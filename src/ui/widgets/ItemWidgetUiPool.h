/*
 * Pools item widgets for users of the IItemWidgetUiPool contract. The pooling itself comes from
 * AbstractPool, to which the contract's calls are forwarded, while CreateNewItem supplies fresh
 * widgets from the UI factory.
 */
#pragma once

#include "assets/factories/IUiFactory.h"
#include "assets/pools/AbstractPool.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Scene.h"
#include "ui/widgets/IItemWidgetUiPool.h"
#include "ui/widgets/ItemWidget.h"

namespace game {

class ItemWidgetUiPool final : public AbstractPool<ItemWidget>, public IItemWidgetUiPool {
public:
    using Deps = engine::Deps<IUiFactory, engine::World, engine::Scene>;
    using Contracts = engine::Contracts<IItemWidgetUiPool>;

    ItemWidgetUiPool(IUiFactory& uiFactory, engine::World& world, engine::Scene& scene);
    ~ItemWidgetUiPool() override;

    // The base is named in each of these three forwards because an unqualified call would call the
    // override itself without end.
    engine::Transform* Parent() const override { return AbstractPool::Parent(); }
    engine::Task<ItemWidget*> Take() override { return AbstractPool::Take(); }
    void Put(ItemWidget* item) override { AbstractPool::Put(item); }

protected:
    engine::Task<ItemWidget*> CreateNewItem() override;

private:
    IUiFactory& uiFactory_;
};

}  // namespace game
