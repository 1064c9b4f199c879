#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UpdatePhase.h"

namespace engine {

// Owns every game object and scene, runs the component lifecycle and keeps the per-phase
// lists of live components that the frame loop steps. A new world has one empty loaded
// scene, "Untitled", which is active, and the persistent "DontDestroyOnLoad" scene.
class World {
public:
    World();
    ~World();  // disables and destroys every object
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- scenes ---
    // A new empty loaded scene; it does not become active.
    Scene& CreateScene(std::string name);
    Scene* ActiveScene() const { return activeScene_; }
    // Refused (false) for an unloaded scene or the persistent scene. Raises ActiveSceneChanged.
    bool SetActiveScene(Scene& scene);
    Event<Scene*, Scene*> ActiveSceneChanged;  // (previous, new)
    // While an ActiveSceneChangeHold lives, ActiveSceneChanged is not raised; when the last
    // one ends it is raised once, (the scene active when the first began, the one active
    // now), if they differ. A scene swap announces the new scene only once it is awake.
    class ActiveSceneChangeHold;
    [[nodiscard]] ActiveSceneChangeHold HoldActiveSceneChange();
    // The first loaded scene of that name (not the persistent one), or nullptr.
    Scene* FindScene(std::string_view name) const;
    // Loaded scenes in load order; the persistent scene comes last.
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() const { return *persistentScene_; }
    // Disables, then destroys, every object of the scene, and marks it unloaded. When it was
    // the active scene, the first other loaded scene becomes active. The persistent scene and
    // the last other loaded scene cannot be unloaded (refused with an error).
    void UnloadScene(Scene& scene);
    // Moves the object's root into the persistent scene, so it survives scene unloads.
    void DontDestroyOnLoad(GameObject& object);

    // --- objects ---
    // A root object of the scene (default: the active scene), active, with a Transform.
    GameObject* CreateGameObject(std::string name, Scene* scene = nullptr);
    // A child of parent, in the parent's scene, local pose identity.
    GameObject* CreateGameObject(std::string name, Transform& parent);
    // Live objects, destroyed ones not yet freed excluded.
    std::size_t ObjectCount() const { return objects_.size(); }

    // Every T in the loaded scenes, in LoadedScenes() order, each scene's roots in sibling
    // order, each tree depth-first, components in component order. Objects not active in
    // the hierarchy are skipped unless includeInactive; a component's enabled flag is ignored.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : LoadedScenes()) {
            for (GameObject* root : scene->RootObjects()) {
                for (T* match : root->GetComponentsInChildren<T>(includeInactive)) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : LoadedScenes()) {
            for (GameObject* root : scene->RootObjects()) {
                if (T* match = root->GetComponentInChildren<T>(includeInactive)) {
                    return match;
                }
            }
        }
        return nullptr;
    }

    // Ends a begin/end pair of the world's when it goes out of scope (movable, not copyable).
    template <void (World::*Begin)(), void (World::*End)()>
    class Scope {
    public:
        explicit Scope(World& world) : world_(&world) { (world_->*Begin)(); }
        ~Scope() {
            if (world_ != nullptr) {
                (world_->*End)();
            }
        }
        Scope(Scope&& other) noexcept : world_(other.world_) { other.world_ = nullptr; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;

    private:
        World* world_;
    };

    // --- dormancy (for injection before Awake) ---
    // While a DormantScope lives, no Awake/OnEnable runs: objects can be built (or cloned)
    // and injected first. When the last scope ends, every object touched meanwhile is woken
    // in creation order, exactly as if it had just been activated. Unloading a scene still
    // disables and destroys its objects at once.
    class DormantScope;
    [[nodiscard]] DormantScope Dormant();
    bool IsDormant() const { return dormantDepth_ > 0; }

    // Grows on every change of any transform's local pose or parent, so a cache of world
    // poses (the collision world) knows when to look again.
    std::uint64_t PoseVersion() const { return poseVersion_; }

    // --- frame phases, called by the frame loop in this order ---
    void RunFixedUpdate();
    // Start for every component enabled since the last call (also those enabled by a Start),
    // then Update for every started, enabled component.
    void RunStartAndUpdate();
    void RunLateUpdate();
    // Advances the scaled clock of delayed destroys, runs the due ones, then frees the
    // memory of everything destroyed.
    void EndFrame(float scaledDeltaTime);
    // Frees the memory of destroyed objects and components (also done by EndFrame).
    void FreeDestroyed();
    // For a process about to end: objects still get every callback as they are destroyed,
    // but from now on their memory is left to the exit (KeepUntilExit) instead of freed.
    void LeaveDestroyedToExit() { leaveDestroyedToExit_ = true; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    GameObject* NewObject(std::string name);
    Component* AttachComponent(GameObject& object, std::unique_ptr<Component> component);
    // Brings each component of the objects to the state their flags ask for.
    void SyncLifecycle(const std::vector<GameObject*>& objects);
    void SyncComponent(Component& component);
    // Recomputes "active in hierarchy" down from object and syncs what changed.
    void RefreshActivation(GameObject& object);
    void DisableComponent(Component& component);
    void JoinPhases(Component& component);
    void LeavePhases(Component& component);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    // Marks dead and moves to the free list, without callbacks.
    void DestroyComponentUnchecked(Component& component);
    void ScheduleDestroy(GameObject& object, float scaledSeconds);
    // Detaches a root or child from its parent list or scene root list.
    void Unlink(GameObject& object);
    void SetSceneRecursive(GameObject& object, Scene* scene);
    void NotifyParentChanged(GameObject& object);
    void AddPendingStart(Component& component);
    void RemovePendingStart(Component& component);
    // Lifecycle calls under way: memory of destroyed objects is not freed meanwhile.
    struct BusyScope {
        explicit BusyScope(World& world) : world_(world) { ++world_.busy_; }
        ~BusyScope() { --world_.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        World& world_;
    };
    std::uint64_t BumpPoseVersion() { return ++poseVersion_; }
    void BeginDormant() { ++dormantDepth_; }
    void EndDormant();
    void BeginActiveSceneHold();
    void EndActiveSceneHold();

    struct DelayedDestroy {
        Ref<GameObject> target;
        double due;
    };

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistentScene_ = nullptr;
    Scene* activeScene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<Component*> pendingStart_;
    UpdatePhase fixed_{UpdatePhase::Kind::Fixed};
    UpdatePhase update_{UpdatePhase::Kind::Update};
    UpdatePhase late_{UpdatePhase::Kind::Late};
    std::vector<DelayedDestroy> delayedDestroys_;
    double scaledClock_ = 0.0;
    int dormantDepth_ = 0;
    int activeSceneHoldDepth_ = 0;
    Scene* activeBeforeHold_ = nullptr;
    int busy_ = 0;
    bool leaveDestroyedToExit_ = false;
    std::uint64_t poseVersion_ = 0;
    std::vector<Ref<GameObject>> dormantTouched_;
};

class World::DormantScope : public World::Scope<&World::BeginDormant, &World::EndDormant> {
public:
    using Scope::Scope;
};

inline World::DormantScope World::Dormant() {
    return DormantScope(*this);
}

class World::ActiveSceneChangeHold
    : public World::Scope<&World::BeginActiveSceneHold, &World::EndActiveSceneHold> {
public:
    using Scope::Scope;
};

inline World::ActiveSceneChangeHold World::HoldActiveSceneChange() {
    return ActiveSceneChangeHold(*this);
}

}  // namespace engine
