#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

namespace game {

class TreasureHole;

// Treasure holes from a keyed pool; a hole goes back with Put.
class IEnvironmentFactory {
public:
    virtual ~IEnvironmentFactory() = default;

    virtual void PutItem(engine::Component* item) = 0;
    template <typename T>
    void Put(T* item) {
        PutItem(item);
    }
    // Last to first; the list is emptied.
    template <typename T>
    void Put(std::vector<T*>& items) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            PutItem(*item);
        }
        items.clear();
    }

    // Under `parent` with identity local rotation and unit local scale, at the world position;
    // a template that cannot be loaded gives none.
    virtual engine::Task<TreasureHole*> CreateTreasureHole(engine::Transform& parent,
                                                           engine::Vector3 position) = 0;
};

}  // namespace game
