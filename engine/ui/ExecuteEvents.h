#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Sends one pointer event to handlers. Only components that are enabled on an active object
// receive it; a handler may destroy objects, and later handlers of a destroyed one are skipped.
class ExecuteEvents {
public:
    template <typename H>
    using Method = void (H::*)(PointerEventData&);

    // To every handler on the object itself; true when there was one.
    template <typename H>
    static bool Execute(GameObject* target, PointerEventData& data, Method<H> method) {
        if (target == nullptr) {
            return false;
        }
        std::vector<std::pair<Ref<Component>, H*>> handlers;
        for (H* handler : target->GetComponents<H>()) {
            if (auto* component = dynamic_cast<Component*>(handler);
                component != nullptr && component->IsActiveAndEnabled()) {
                handlers.emplace_back(Ref<Component>(component), handler);
            }
        }
        for (auto& [component, handler] : handlers) {
            if (component) {
                (handler->*method)(data);
            }
        }
        return !handlers.empty();
    }

    // The object itself or its nearest parent with a handler; nullptr when none has one.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* t = start == nullptr ? nullptr : start->transform(); t != nullptr;
             t = t->Parent()) {
            for (H* handler : t->gameObject()->GetComponents<H>()) {
                if (auto* component = dynamic_cast<Component*>(handler);
                    component != nullptr && component->IsActiveAndEnabled()) {
                    return t->gameObject();
                }
            }
        }
        return nullptr;
    }

    // To the handlers of the nearest object with any, from the start upwards; returns it.
    template <typename H>
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                                        Method<H> method) {
        GameObject* handler = GetEventHandler<H>(start);
        Execute<H>(handler, data, method);
        return handler;
    }

    // To the handlers of every parent of the object (not the object itself), nearest first.
    template <typename H>
    static void ExecuteOnAncestors(GameObject* start, PointerEventData& data, Method<H> method) {
        std::vector<Ref<GameObject>> ancestors;
        for (Transform* t = start == nullptr ? nullptr : start->transform()->Parent(); t != nullptr;
             t = t->Parent()) {
            ancestors.emplace_back(t->gameObject());
        }
        for (const Ref<GameObject>& ancestor : ancestors) {
            Execute<H>(ancestor.Get(), data, method);
        }
    }
};

}  // namespace engine
