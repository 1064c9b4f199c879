#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, flags and an ordered list of components, the first of
// which is always its Transform. Objects are created through the World, which owns them.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Wakes, enables or disables components down the tree as "active in hierarchy" changes.
    void SetActive(bool active);

    // 0..31; other values are refused with an error.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // True when the object lives in the world's persistent scene (see World::DontDestroyOnLoad).
    bool SurvivesSceneLoads() const;
    // The scene of the object's root.
    Scene* GetScene() const { return scene_; }
    World& GetWorld() const { return *world_; }

    Transform* transform() const { return transform_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Type-erased add (registries, injection). Runs Awake/OnEnable at once on an active object.
    // A Transform subclass replaces the current Transform, keeping its pose and place in the
    // tree. Returns nullptr (with an error) on a destroyed object.
    Component* AddComponent(std::unique_ptr<Component> component);

    // First live component that is a T (interfaces included), in component order.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = CachedCast<T>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    // First live component whose dynamic type is exactly T.
    template <typename T>
    T* GetComponentOfExactType() const {
        for (const auto& component : components_) {
            if (typeid(*component) == typeid(T)) {
                return static_cast<T*>(component.get());
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = CachedCast<T>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This object first, then its children depth-first in sibling order. Inactive objects
    // (this one included) are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return CachedCast<T>(FindInTree(includeInactive, &IsA<T>));
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>(CollectInTree(includeInactive, &IsA<T>));
    }
    // This object, then its parents up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return CachedCast<T>(FindInParents(includeInactive, &IsA<T>));
    }

    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const { return components_[index].get(); }
    // Moves on whenever a component joins or leaves, so what was worked out from the list
    // holds while it stays: a question of the object alone, not of its components' cold lines.
    // 0 is the Transform alone.
    std::uint64_t ComponentsVersion() const { return componentsVersion_; }

    // Destroy now: OnDisable/OnDestroy run at once down the tree, every Ref reads empty and
    // the object leaves its parent; the memory is freed when the frame ends.
    void Destroy();
    // Destroy once this many scaled seconds have passed (0 or less: now).
    void DestroyAfter(float scaledSeconds);
    // Destroys one component; the Transform cannot be destroyed on its own.
    void DestroyComponent(Component& component);
    void DestroyChildren();

private:
    friend class World;
    friend class Transform;

    using Match = bool (*)(const Component*);
    template <typename T>
    static bool IsA(const Component* component) {
        return CachedCast<const T>(component) != nullptr;
    }
    template <typename T>
    static std::vector<T*> Cast(const std::vector<Component*>& components) {
        std::vector<T*> found;
        found.reserve(components.size());
        for (Component* component : components) {
            found.push_back(CachedCast<T>(component));
        }
        return found;
    }
    Component* FindInTree(bool includeInactive, Match match) const;
    std::vector<Component*> CollectInTree(bool includeInactive, Match match) const;
    Component* FindInParents(bool includeInactive, Match match) const;

    GameObject(World& world, std::string name);

    World* world_;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    std::size_t storeIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsVersion_ = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/scene/Transform.h"
