#pragma once

#include "combat/actors/ActorView.h"
#include "engine/behaviour/Task.h"
#include "engine/scene/GameObject.h"

namespace game {

// The actor view of the object a task's tree runs on; null for a tree without one.
inline ActorView* ActorViewOf(const engine::behaviour::Task& task) {
    engine::GameObject* object = task.gameObject();
    return object != nullptr ? object->GetComponent<ActorView>() : nullptr;
}

// A part of that actor, logged by the view when missing; null without a view.
template <typename T>
T* ActorPartOf(const engine::behaviour::Task& task) {
    ActorView* view = ActorViewOf(task);
    return view != nullptr ? view->Get<T>() : nullptr;
}

}  // namespace game
