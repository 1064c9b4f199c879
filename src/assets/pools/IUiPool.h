#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

namespace game {

// The scene's pool of small UI widgets, as UI code reaches it: widgets taken by template path
// under a parent and put back when their owner rebuilds its list.
class IUiPool {
public:
    virtual ~IUiPool() = default;

    // A pooled (or newly made) copy of the template at the path, under parent with its local
    // pose reset; nullptr when it cannot be made.
    virtual engine::Task<engine::GameObject*> TakeWidgetObject(std::string path,
                                                               engine::Transform& parent) = 0;
    // Deactivated and parked until it is taken again.
    virtual void PutWidget(engine::Component& item) = 0;

    // The widget's component T, or nullptr when the copy has none.
    template <typename T>
    engine::Task<T*> TakeWidget(std::string path, engine::Transform& parent) {
        engine::GameObject* object = co_await TakeWidgetObject(std::move(path), parent);
        co_return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Last to first, skipping missing entries; the list is emptied.
    template <typename T>
    void Put(std::vector<T*>& items) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (*item != nullptr) {
                PutWidget(**item);
            }
        }
        items.clear();
    }
};

}  // namespace game
