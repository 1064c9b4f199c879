#include "engine/physics/internal/Dispatch.h"

#include <array>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/CollisionWorld.h"
#include "engine/scene/GameObject.h"

namespace engine::physics_detail {
namespace {

bool Live(const Ref<Collider>& collider) {
    const Collider* target = collider.Get();
    return target != nullptr && target->IsActiveAndEnabled();
}

// The handlers of the receiver's components, cast once and kept while the object holds the
// same components (instance identities are never reused).
const std::vector<ColliderBody::Handlers>& HandlersOf(ColliderBody& body,
                                                      const GameObject& object) {
    std::vector<ColliderBody::Handlers>& cached = body.handlers;
    bool same = cached.size() == object.ComponentCount();
    for (std::size_t i = 0; same && i < cached.size(); ++i) {
        same = cached[i].componentId == object.ComponentAt(i)->InstanceId();
    }
    if (!same) {
        cached.clear();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* component = object.ComponentAt(i);
            cached.push_back({component->InstanceId(), component,
                              dynamic_cast<ITriggerHandler*>(component),
                              dynamic_cast<ICollisionHandler*>(component)});
        }
    }
    return cached;
}

template <typename Handler>
Handler* HandlerIn(const ColliderBody::Handlers& entry) {
    if constexpr (std::is_same_v<Handler, ITriggerHandler>) {
        return entry.trigger;
    } else {
        return entry.collision;
    }
}

template <typename Handler, typename Call>
void CallHandlers(const Ref<Collider>& receiver, const Ref<Collider>& other, const Call& call) {
    if (!Live(receiver) || !Live(other) || CollisionWorld::BodyOfCollider(*receiver) == nullptr) {
        return;
    }
    // Each handler with its component, in component order, taken before any is called: a
    // handler may add or remove components. The handler lives while its component does.
    constexpr std::size_t kUsual = 8;
    std::array<std::pair<Handler*, Ref<Component>>, kUsual> usual;
    std::vector<std::pair<Handler*, Ref<Component>>> more;
    std::size_t count = 0;
    for (const ColliderBody::Handlers& entry :
         HandlersOf(*CollisionWorld::BodyOfCollider(*receiver), *receiver->gameObject())) {
        if (Handler* handler = HandlerIn<Handler>(entry)) {
            if (count < kUsual) {
                usual[count] = {handler, entry.component};
            } else {
                more.emplace_back(handler, entry.component);
            }
            ++count;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [handler, ref] = i < kUsual ? usual[i] : more[i - kUsual];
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
