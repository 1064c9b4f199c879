#include "ui/widgets/ItemWidgetUiPool.h"

#include "assets/pools/UiFactoryPool.h"

namespace game {

IItemWidgetUiPool::~IItemWidgetUiPool() = default;

ItemWidgetUiPool::ItemWidgetUiPool(IUiFactory& uiFactory, engine::World& world,
                                   engine::Scene& scene)
    : AbstractPool(world, "Pool"), uiFactory_(uiFactory) {
    HoldIn(scene);
}

ItemWidgetUiPool::~ItemWidgetUiPool() = default;

// Take makes the holder before it asks for a new widget.
engine::Task<ItemWidget*> ItemWidgetUiPool::CreateNewItem() {
    return CreatedOrNone(uiFactory_.CreateItemWidget(Parent(), engine::Vector3::zero), ParentName);
}

}  // namespace game
