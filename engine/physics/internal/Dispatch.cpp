#include "engine/physics/internal/Dispatch.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {
namespace {

bool Live(const Ref<Collider>& collider) {
    const Collider* target = collider.Get();
    return target != nullptr && target->IsActiveAndEnabled();
}

// Whether components of this dynamic type are a Handler, asked of the type once: a busy
// fight raises thousands of trigger stays a frame, and most components handle none.
template <typename Handler>
bool HandlesEvents(const Component& component) {
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    const auto found = known.find(type);
    if (found != known.end()) {
        return found->second;
    }
    const bool handles = dynamic_cast<const Handler*>(&component) != nullptr;
    known.emplace(type, handles);
    return handles;
}

template <typename Handler, typename Call>
void CallHandlers(const Ref<Collider>& receiver, const Ref<Collider>& other, const Call& call) {
    if (!Live(receiver) || !Live(other)) {
        return;
    }
    // Each handler with its component, in component order; the handler lives while its
    // component does.
    std::vector<std::pair<Handler*, Ref<Component>>> handlers;
    const GameObject& object = *receiver->gameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (HandlesEvents<Handler>(*component)) {
            handlers.emplace_back(dynamic_cast<Handler*>(component), component);
        }
    }
    for (const auto& [handler, ref] : handlers) {
        const Component* component = ref.Get();
        if (component == nullptr || !component->IsActiveAndEnabled() || !Live(receiver) ||
            !Live(other)) {
            continue;
        }
        try {
            call(*handler, *other);
        } catch (const std::exception& error) {
            log::Error("Physics: a callback on '" + component->Name() +
                       "' failed: " + error.what());
        }
    }
}

void Raise(TriggerPhase phase, const Ref<Collider>& receiver, const Ref<Collider>& other) {
    CallHandlers<ITriggerHandler>(receiver, other,
                                  [phase](ITriggerHandler& handler, Collider& them) {
                                      switch (phase) {
                                          case TriggerPhase::Enter:
                                              handler.OnTriggerEnter(them);
                                              break;
                                          case TriggerPhase::Stay:
                                              handler.OnTriggerStay(them);
                                              break;
                                          case TriggerPhase::Exit:
                                              handler.OnTriggerExit(them);
                                              break;
                                      }
                                  });
}

void Raise(Collision& collision, const Ref<Collider>& receiver, const Ref<Collider>& other) {
    CallHandlers<ICollisionHandler>(receiver, other,
                                    [&collision](ICollisionHandler& handler, Collider& them) {
                                        collision.collider = &them;
                                        collision.rigidbody = them.AttachedRigidbody();
                                        handler.OnCollisionEnter(collision);
                                    });
}

}  // namespace

void Dispatch(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& event : events) {
        Raise(event.phase, event.pair.first, event.pair.second);
        Raise(event.phase, event.pair.second, event.pair.first);
    }
}

void Dispatch(std::vector<CollisionEvent>& events) {
    for (CollisionEvent& event : events) {
        Raise(event.ofFirst, event.pair.first, event.pair.second);
        Raise(event.ofSecond, event.pair.second, event.pair.first);
    }
}

}  // namespace engine::physics_detail
