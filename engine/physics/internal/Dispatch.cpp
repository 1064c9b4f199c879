#include "engine/physics/internal/Dispatch.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {
namespace {

bool Live(const Ref<Collider>& collider) {
    const Collider* target = collider.Get();
    return target != nullptr && target->IsActiveAndEnabled();
}

template <typename Handler, typename Call>
void CallHandlers(const Ref<Collider>& receiver, const Ref<Collider>& other, const Call& call) {
    if (!Live(receiver) || !Live(other)) {
        return;
    }
    std::vector<Ref<Handler>> handlers;
    for (Handler* handler : receiver->gameObject()->template GetComponents<Handler>()) {
        handlers.emplace_back(handler);
    }
    for (const Ref<Handler>& ref : handlers) {
        Handler* handler = ref.Get();
        const auto* component = dynamic_cast<const Component*>(handler);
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
