/*
 * Carries components through waking, enabling, start queueing and destruction, and keeps
 * activeInHierarchy_ in step with the parents above. RefreshActivation settles the flags first and
 * then hands the changed objects to SyncLifecycle, which lets SyncComponent run whatever callbacks
 * each component still owes. While dormantDepth_ is above zero SyncComponent only notes the
 * object, and EndDormant replays those notes when the outermost dormant scope closes. Destruction
 * disables, calls OnDestroy, unlinks, and then moves ownership to deadObjects_ or deadComponents_
 * instead of freeing in place.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"

namespace engine {

using detail::ComponentsOf;
using detail::CopyComponents;
using detail::SubtreeOf;

// --- lifecycle ---

void World::SyncLifecycle(const std::vector<GameObject*>& objects) {
    BusyScope busy(*this);
    std::vector<Component*> components;
    for (GameObject* object : objects) {
        // A callback earlier in this walk may have destroyed an object further down the list.
        if (object->Destroyed()) {
            continue;
        }
        // Walks a copy, since Awake or OnEnable may add components to the object or destroy some.
        CopyComponents(*object, components);
        for (Component* component : components) {
            SyncComponent(*component);
        }
    }
}

// Compares the flags with the callbacks already made and runs only the difference, so a repeated
// call on a settled component does nothing.
void World::SyncComponent(Component& component) {
    GameObject& object = *component.gameObject_;
    if (component.Destroyed() || component.destroying_ || object.Destroyed()) {
        return;
    }
    if (dormantDepth_ > 0) {
        // Only the last entry is compared, which folds a run of components on one object: A, A, B,
        // A is noted as A, B, A. EndDormant drops the remaining duplicates.
        if (dormantTouched_.empty() || dormantTouched_.back().Get() != &object) {
            dormantTouched_.emplace_back(&object);
        }
        return;
    }
    BusyScope busy(*this);
    if (object.activeInHierarchy_ && !component.awakeCalled_) {
        // Set before the call, so a sync triggered from inside Awake cannot run Awake a second
        // time.
        component.awakeCalled_ = true;
        component.Awake();
        if (component.Destroyed() || component.destroying_) {
            return;
        }
    }
    // Computed after Awake on purpose: a component that disables itself or deactivates its object
    // there gets no OnEnable.
    const bool shouldBeEnabled =
        component.awakeCalled_ && component.enabled_ && object.activeInHierarchy_;
    if (shouldBeEnabled && !component.enableCalled_) {
        component.enableCalled_ = true;
        component.OnEnable();
        // OnEnable may have disabled the component again, and DisableComponent has then cleared
        // the flag. Queueing it regardless would leave a disabled component in the update phases.
        if (component.enableCalled_ && !component.Destroyed()) {
            if (component.started_) {
                JoinPhases(component);
            } else {
                AddPendingStart(component);
            }
        }
    } else if (!shouldBeEnabled && component.enableCalled_) {
        DisableComponent(component);
    }
}

// The flag and the queues are cleared before OnDisable runs, so anything the callback triggers
// already sees the component as disabled.
void World::DisableComponent(Component& component) {
    component.enableCalled_ = false;
    RemovePendingStart(component);
    LeavePhases(component);
    component.OnDisable();
}

// Walks down with an explicit stack and stops at a node whose flag does not change, because its
// descendants depend on nothing higher up. Switching a parent off, for example, never descends
// into a child that was already off.
void World::RefreshActivation(GameObject& object) {
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{&object};
    std::vector<Component*> components;
    while (!stack.empty()) {
        GameObject* node = stack.back();
        stack.pop_back();
        const Transform* parent = node->transform_->parent_;
        // The parent's flag is current here: a parent is popped and updated before its children
        // are pushed.
        const bool active = node->activeSelf_ && !node->Destroyed() &&
                            (parent == nullptr || parent->gameObject()->activeInHierarchy_);
        if (active == node->activeInHierarchy_) {
            continue;
        }
        node->activeInHierarchy_ = active;
        changed.push_back(node);
        if (!active) {
            CopyComponents(*node, components);
            for (Component* component : components) {
                component->StopAllRoutines();
            }
        }
        const auto& children = node->transform_->children_;
        // Pushed in reverse so that the first child is popped first and callbacks follow sibling
        // order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back((*it)->gameObject());
        }
    }
    // Callbacks wait until every flag is final, so none of them sees a half-updated tree.
    SyncLifecycle(changed);
}

void World::AddPendingStart(Component& component) {
    // A negative startIndex_ means not queued; a queued component keeps its place.
    if (component.startIndex_ >= 0) {
        return;
    }
    component.startIndex_ = static_cast<int>(pendingStart_.size());
    pendingStart_.push_back(&component);
}

void World::RemovePendingStart(Component& component) {
    if (component.startIndex_ < 0) {
        return;
    }
    // The slot is nulled, not erased, because erasing would shift the positions that later
    // components hold in startIndex_. Whoever walks pendingStart_ has to skip nulls.
    pendingStart_[static_cast<std::size_t>(component.startIndex_)] = nullptr;
    component.startIndex_ = -1;
}

void World::JoinPhases(Component& component) {
    for (UpdatePhase* phase : {&fixed_, &update_, &late_}) {
        if ((component.unusedPhases_ & UpdatePhase::Bit(phase->PhaseKind())) == 0) {
            phase->Add(component);
        }
    }
}

// Also called for components that never joined a phase, so Remove must accept those.
void World::LeavePhases(Component& component) {
    fixed_.Remove(component);
    update_.Remove(component);
    late_.Remove(component);
}

void World::NotifyParentChanged(GameObject& object) {
    BusyScope busy(*this);
    for (GameObject* node : SubtreeOf(object)) {
        // Checked on arrival, so a node deactivated by an earlier callback is passed over.
        if (!node->activeInHierarchy_) {
            continue;
        }
        for (Component* component : ComponentsOf(*node)) {
            if (component->awakeCalled_ && !component->Destroyed()) {
                component->OnTransformParentChanged();
            }
        }
    }
}

void World::EndDormant() {
    // Scopes nest: going from 2 to 1 returns here, and only the step from 1 to 0 wakes anything.
    if (--dormantDepth_ > 0) {
        return;
    }
    // Parents before children, as a fresh activation would run. The set lives only for this
    // walk over thousands of objects: its nodes come from one growing arena, freed at once.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_set<GameObject*> seen(&arena);
    std::vector<GameObject*> ordered;
    for (const Ref<GameObject>& ref : std::exchange(dormantTouched_, {})) {
        GameObject* object = ref.Get();
        // The Ref is null if the object is gone. A seen object came in with a subtree walk that
        // covered everything below it too: after A, its child B is skipped.
        if (object == nullptr || seen.contains(object)) {
            continue;
        }
        for (GameObject* node : SubtreeOf(*object)) {
            if (seen.insert(node).second) {
                ordered.push_back(node);
            }
        }
    }
    SyncLifecycle(ordered);
}

// --- destruction ---

void World::DestroyObject(GameObject& object) {
    // Makes a repeated destroy harmless, including one issued by a callback of the dying object
    // itself.
    if (object.Destroyed() || object.destroying_) {
        return;
    }
    BusyScope busy(*this);
    std::vector<GameObject*> dying = SubtreeOf(object);
    // The whole subtree is marked before any callback runs, so destroying a descendant from
    // OnDisable or OnDestroy returns at once.
    for (GameObject* node : dying) {
        node->destroying_ = true;
    }
    std::vector<Component*> components;
    for (GameObject* node : dying) {
        node->activeInHierarchy_ = false;
        CopyComponents(*node, components);
        for (Component* component : components) {
            component->StopAllRoutines();
            if (component->enableCalled_) {
                DisableComponent(*component);
            }
        }
    }
    // A separate pass, so each component found enabled above has had OnDisable before the first
    // OnDestroy. Components that never woke get no OnDestroy.
    for (GameObject* node : dying) {
        CopyComponents(*node, components);
        for (Component* component : components) {
            if (component->awakeCalled_ && !component->Destroyed()) {
                component->destroying_ = true;
                component->OnDestroy();
            }
        }
    }
    Unlink(object);
    // Children created by the callbacks are part of the tree by now and die with it. No
    // callback runs from here on, so the lists are walked in place.
    dying.clear();
    detail::SubtreeInto(*object.transform_, dying);
    for (GameObject* node : dying) {
        for (const auto& component : node->components_) {
            // Repeated here because callbacks may have queued components since the disabling pass.
            RemovePendingStart(*component);
            LeavePhases(*component);
            component->MarkDestroyed();
        }
        node->MarkDestroyed();
        // Swap-and-pop keeps removal constant in time. With five objects and index 1 dying, the
        // object at 4 moves to 1 and its storeIndex_ becomes 1; the last object is simply popped,
        // avoiding a move onto itself.
        const std::size_t index = node->storeIndex_;
        deadObjects_.push_back(std::move(objects_[index]));
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->storeIndex_ = index;
        }
        objects_.pop_back();
    }
}

void World::DestroyComponent(Component& component) {
    if (component.Destroyed() || component.destroying_) {
        return;
    }
    if (&component == component.gameObject_->transform_) {
        log::Error("GameObject '" + component.Name() +
                   "': a Transform cannot be destroyed; destroy the object instead");
        return;
    }
    BusyScope busy(*this);
    // Set before the callbacks, so a nested DestroyComponent returns early and SyncComponent
    // cannot wake the component again.
    component.destroying_ = true;
    component.StopAllRoutines();
    if (component.enableCalled_) {
        DisableComponent(component);
    }
    if (component.awakeCalled_) {
        component.OnDestroy();
    }
    DestroyComponentUnchecked(component);
}

void World::DestroyComponentUnchecked(Component& component) {
    RemovePendingStart(component);
    LeavePhases(component);
    component.MarkDestroyed();
    auto& components = component.gameObject_->components_;
    const auto it = std::find_if(components.begin(), components.end(),
                                 [&](const auto& owned) { return owned.get() == &component; });
    // The component may be on the call stack right now, so ownership moves to deadComponents_
    // before the emptied slot is erased.
    if (it != components.end()) {
        deadComponents_.push_back(std::move(*it));
        components.erase(it);
        ++component.gameObject_->componentsVersion_;
    }
}

void World::ScheduleDestroy(GameObject& object, float scaledSeconds) {
    // Zero or negative delays act immediately. Otherwise the deadline is on the scaled clock: a
    // delay of 2.5 at clock 10 falls due at 12.5.
    if (scaledSeconds <= 0.0f) {
        DestroyObject(object);
        return;
    }
    delayedDestroys_.push_back({Ref<GameObject>(&object), scaledClock_ + scaledSeconds});
}

// Detaches only the top object; its descendants stay linked to it, which DestroyObject relies on
// to collect them afterwards.
void World::Unlink(GameObject& object) {
    Transform& transform = *object.transform_;
    if (transform.parent_ != nullptr) {
        auto& siblings = transform.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &transform), siblings.end());
        transform.parent_ = nullptr;
        // The chain below changed: world matrices kept through the old parent no longer hold.
        transform.poseStamp_ = BumpPoseVersion();
    } else if (object.scene_ != nullptr) {
        auto& roots = object.scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
}

void World::SetSceneRecursive(GameObject& object, Scene* scene) {
    // Each node stores its own scene pointer, so the whole subtree is rewritten. The scenes' root
    // lists are left to the caller.
    for (GameObject* node : SubtreeOf(object)) {
        node->scene_ = scene;
    }
}

}  // namespace engine
