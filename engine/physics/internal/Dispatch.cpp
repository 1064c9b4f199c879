/*
 * Delivers trigger and collision events to the components that handle them. Dispatch raises each
 * event twice, first for the pair's first collider and then for its second; Raise picks the
 * handler method, and CallHandlers finds the receiver's handlers and calls them one by one. The
 * handler lists are cached on the collider's body by HandlersOf. Since any callback can change the
 * scene, CallHandlers works on its own copy of the list and looks at the state again before each
 * call.
 */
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

// A collider that no longer exists gives null here, so a reference kept in an event can be tested
// at any time.
bool Live(const Ref<Collider>& collider) {
    const Collider* target = collider.Get();
    return target != nullptr && target->IsActiveAndEnabled();
}

// The receiver's handlers of that kind, cast once and kept while the object holds the same
// components.
template <typename Handler>
const std::vector<std::pair<Handler*, Component*>>& HandlersOf(ColliderBody& body,
                                                               const GameObject& object) {
    ColliderBody::Handlers& cached = body.handlers;
    // The cached pointers are raw, so a changed components version discards both lists before
    // either is read again.
    if (cached.componentsVersion != object.ComponentsVersion()) {
        cached = {};
        cached.componentsVersion = object.ComponentsVersion();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* component = object.ComponentAt(i);
            // Both kinds are gathered in one pass, as one version number covers both lists. A
            // component that implements both interfaces goes into both.
            if (auto* trigger = dynamic_cast<ITriggerHandler*>(component)) {
                cached.trigger.emplace_back(trigger, component);
            }
            if (auto* collision = dynamic_cast<ICollisionHandler*>(component)) {
                cached.collision.emplace_back(collision, component);
            }
        }
    }
    if constexpr (std::is_same_v<Handler, ITriggerHandler>) {
        return cached.trigger;
    } else {
        return cached.collision;
    }
}

template <typename Handler, typename Call>
void CallHandlers(const Ref<Collider>& receiver, const Ref<Collider>& other, const Call& call) {
    Collider* self = receiver.Get();
    if (self == nullptr || !self->IsActiveAndEnabled()) {
        return;
    }
    // The handler cache belongs to the body, so a collider that has left the world gets no
    // callbacks.
    ColliderBody* body = CollisionWorld::BodyOfCollider(*self);
    if (body == nullptr) {
        return;
    }
    const auto& handlers = HandlersOf<Handler>(*body, *self->gameObject());
    // The empty test comes first because it is the cheap way out for objects with no handlers of
    // this kind.
    if (handlers.empty() || !Live(other)) {
        return;
    }
    // Taken before any is called: a handler may add or remove components, or take the body and
    // its lists out of the world. The handler lives while its component does.
    constexpr std::size_t kUsual = 4;
    // Up to four handlers need no heap memory. With six, indices 0 to 3 go into usual, and 4 and 5
    // become more[0] and more[1].
    std::array<std::pair<Handler*, Ref<Component>>, kUsual> usual;
    std::vector<std::pair<Handler*, Ref<Component>>> more;
    // Fixed before the first call: the second loop must not read handlers, which may refer to a
    // list that a callback has changed or freed. A component added by a callback does not hear of
    // the current event.
    const std::size_t count = handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [handler, component] = handlers[i];
        if (i < kUsual) {
            usual[i] = {handler, component};
        } else {
            more.emplace_back(handler, component);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [handler, ref] = i < kUsual ? usual[i] : more[i - kUsual];
        // The reference is tested before the handler pointer is used, since that pointer dangles
        // once its component is destroyed. The two colliders are tested again as well, because the
        // previous handler may have disabled either.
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

// Exit is held to the same checks as Enter and Stay: neither side hears of it once one of the
// colliders is destroyed or disabled.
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
                                        // Filled in before each handler, so the rigidbody is the
                                        // one attached at that moment, after whatever earlier
                                        // handlers did. This is why the events are passed as
                                        // non-const.
                                        collision.collider = &them;
                                        collision.rigidbody = them.AttachedRigidbody();
                                        handler.OnCollisionEnter(collision);
                                    });
}

}  // namespace

void Dispatch(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& event : events) {
        // If this side's handlers disable or destroy either collider, the call for the other side
        // below finds that out and does nothing.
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
