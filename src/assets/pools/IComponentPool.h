#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

// What every keyed pool's users hand back: any component, one by one or a whole list.
class IComponentPool {
public:
    virtual ~IComponentPool() = default;

    // Parks the item inactive until it is taken again; none is ignored.
    virtual void PutComponent(engine::Component* itemToPool) = 0;

    template <typename T>
    void Put(T* itemToPool) {
        PutComponent(itemToPool);
    }
    // Last to first; the list is emptied.
    template <typename T>
    void Put(std::vector<T*>& items) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            PutComponent(*item);
        }
        items.clear();
    }
};

}  // namespace game
