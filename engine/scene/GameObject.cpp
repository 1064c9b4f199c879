/*
 * Implements the scene tree's nodes: component searches run here, while activation, attachment and
 * destruction are handed to the world. Searches take a type-erased match function, so the header's
 * templates share one walk per direction. Those walks read the cached active-in-hierarchy flag
 * rather than climbing the parents each time.
 */
#include "engine/scene/GameObject.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

bool Visible(const GameObject& object, bool includeInactive) {
    return includeInactive || object.ActiveInHierarchy();
}

Component* FindOwn(const GameObject& object, bool (*match)(const Component*)) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (match(object.ComponentAt(i))) {
            return object.ComponentAt(i);
        }
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // The Transform goes last: other components may still look at it while they die.
    while (!components_.empty()) {
        // Popping from the back destroys components in reverse order and so reaches index 0, the
        // Transform, last.
        components_.pop_back();
    }
}

void GameObject::SetActive(bool active) {
    // Setting the flag it already holds, or changing an object that is dying, must not set off
    // another activation pass.
    if (activeSelf_ == active || Destroyed() || destroying_) {
        return;
    }
    activeSelf_ = active;
    world_->RefreshActivation(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::Error("GameObject '" + name_ + "': layer " + std::to_string(layer) +
                   " is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    // Checked once before the walk, so a bad layer changes no object; SetLayer is called just to
    // log the error.
    if (layer < 0 || layer > 31) {
        SetLayer(layer);
        return;
    }
    for (Transform* node : transform_->DepthFirst()) {
        node->gameObject()->layer_ = layer;
    }
}

bool GameObject::SurvivesSceneLoads() const {
    return scene_ == &world_->PersistentScene();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    return world_->AttachComponent(*this, std::move(component));
}

// Recurses depth first and stops at the first match, so a match on this object wins over one below
// it, and one under the first child wins over the second child itself.
Component* GameObject::FindInTree(bool includeInactive, Match match) const {
    if (!Visible(*this, includeInactive)) {
        return nullptr;
    }
    if (Component* found = FindOwn(*this, match)) {
        return found;
    }
    for (const Transform* child : transform_->children_) {
        if (Component* found = child->gameObject()->FindInTree(includeInactive, match)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Component*> GameObject::CollectInTree(bool includeInactive, Match match) const {
    std::vector<Component*> found;
    // Depth first, parents before children; an inactive object's children are inactive too,
    // so its subtree is passed over whole.
    std::vector<const GameObject*> pending{this};
    while (!pending.empty()) {
        const GameObject& object = *pending.back();
        pending.pop_back();
        if (!Visible(object, includeInactive)) {
            continue;
        }
        for (const auto& component : object.components_) {
            if (match(component.get())) {
                found.push_back(component.get());
            }
        }
        const auto& children = object.transform_->children_;
        // Pushed in reverse because the stack pops the last entry first: children A, B go in as B,
        // A, so A and its whole subtree are visited before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back((*child)->gameObject());
        }
    }
    return found;
}

Component* GameObject::FindInParents(bool includeInactive, Match match) const {
    for (const Transform* node = transform_; node != nullptr; node = node->Parent()) {
        const GameObject& object = *node->gameObject();
        if (!Visible(object, includeInactive)) {
            // Goes on upwards instead of stopping, since an inactive object can still have an
            // active parent.
            continue;
        }
        if (Component* found = FindOwn(object, match)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::Destroy() {
    world_->DestroyObject(*this);
}

void GameObject::DestroyAfter(float scaledSeconds) {
    world_->ScheduleDestroy(*this, scaledSeconds);
}

void GameObject::DestroyComponent(Component& component) {
    if (component.gameObject_ != this) {
        log::Error("GameObject '" + name_ + "': cannot destroy a component of another object");
        return;
    }
    world_->DestroyComponent(component);
}

void GameObject::DestroyChildren() {
    // Walks a copy, because each destroyed child leaves its parent and so changes the list being
    // read.
    const std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children) {
        world_->DestroyObject(*child->gameObject());
    }
}

}  // namespace engine
