#pragma once

#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

namespace game {

class ItemWidget;

// Item widgets for lists that come and go (race rewards, scavenger loot): a free one is reused,
// else the UI factory makes one under the holder "Pool".
class IItemWidgetUiPool {
public:
    virtual ~IItemWidgetUiPool();
    // None until the first take or put.
    virtual engine::Transform* Parent() const = 0;
    // None when no widget could be made (logged).
    virtual engine::Task<ItemWidget*> Take() = 0;
    virtual void Put(ItemWidget* item) = 0;
};

}  // namespace game
