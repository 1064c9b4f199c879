/*
 * Creates, steps and tears down the scenes and objects of a world. Destroyed objects and
 * components are parked in dead lists, and FreeDestroyed releases them only when no BusyScope is
 * open, so raw pointers held across callbacks can still be asked whether their target is
 * destroyed. Callbacks may change nearly anything here, so loops walk copies, indices or lists
 * gathered beforehand. EndFrame closes a frame by running due delayed destroys and then freeing
 * the dead.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/CachedCast.h"
#include "engine/core/KeptUntilExit.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"

namespace engine {

namespace {

constexpr std::size_t kUsualComponentCount = 4;

// Destroyed objects and components whose memory the process's exit gives back.
struct LeftToExit {
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> objects;
};

}  // namespace

// The scenes are held through unique_ptr, so these raw pointers stay good when scenes_ grows or is
// reordered. No ActiveSceneChanged is raised for the first scene.
World::World() {
    scenes_.push_back(std::make_unique<Scene>(*this, "Untitled"));
    activeScene_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad"));
    persistentScene_ = scenes_.back().get();
}

World::~World() {
    // Drops any dormancy still open, so that teardown does not run as dormant.
    dormantDepth_ = 0;
    // OnDestroy may create objects; a few rounds catch those, the rest is freed silently.
    for (int round = 0; round < 4 && !objects_.empty(); ++round) {
        for (const auto& scene : scenes_) {
            // A copy, since destroying a root takes it out of the scene's list.
            const std::vector<GameObject*> roots = scene->roots_;
            for (GameObject* root : roots) {
                DestroyObject(*root);
            }
        }
        FreeDestroyed();
    }
    // Objects still alive after the last round get the same choice between exit and freeing as the
    // dead ones in FreeDestroyed.
    if (leaveDestroyedToExit_) {
        KeepUntilExit(std::make_shared<const LeftToExit>(LeftToExit{{}, std::move(objects_)}));
    }
    objects_.clear();
}

// --- scenes ---

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
    // The persistent scene stays last in the list.
    std::iter_swap(scenes_.end() - 1, scenes_.end() - 2);
    // With Untitled and the persistent scene present, the list after the swap is Untitled, new,
    // persistent: size 3, so the new scene is at index 1.
    return *scenes_[scenes_.size() - 2];
}

bool World::SetActiveScene(Scene& scene) {
    if (!scene.loaded_ || &scene == persistentScene_ || scene.world_ != this) {
        log::Error("World: cannot make scene '" + scene.Name() + "' active");
        return false;
    }
    if (&scene == activeScene_) {
        return true;
    }
    Scene* previous = activeScene_;
    // Set before the event, so a handler that asks for ActiveScene gets the new one. During a hold
    // the change still happens at once; only the announcement waits.
    activeScene_ = &scene;
    if (activeSceneHoldDepth_ == 0) {
        ActiveSceneChanged.Raise(previous, &scene);
    }
    return true;
}

void World::BeginActiveSceneHold() {
    if (activeSceneHoldDepth_++ == 0) {
        activeBeforeHold_ = activeScene_;
    }
}

// Only the outermost hold remembers and announces. Going from A to B to C inside nested holds
// raises (A, C) once, and going from A to B and back raises nothing.
void World::EndActiveSceneHold() {
    if (--activeSceneHoldDepth_ > 0) {
        return;
    }
    // Cleared before raising, with the depth already at zero, so a handler can begin a hold of its
    // own.
    Scene* previous = std::exchange(activeBeforeHold_, nullptr);
    if (previous != activeScene_ && activeScene_ != nullptr) {
        ActiveSceneChanged.Raise(previous, activeScene_);
    }
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->loaded_ && scene.get() != persistentScene_ && scene->name_ == name) {
            return scene.get();
        }
    }
    return nullptr;
}

// A fresh list, so callers can create or unload scenes while walking it.
std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        if (scene->loaded_) {
            loaded.push_back(scene.get());
        }
    }
    return loaded;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == persistentScene_ || scene.world_ != this) {
        log::Error("World: the scene '" + scene.Name() + "' cannot be unloaded");
        return;
    }
    if (!scene.loaded_) {
        return;
    }
    // Looked for before anything is disabled, so a refused unload leaves the scene as it was.
    Scene* successor = nullptr;
    for (Scene* other : LoadedScenes()) {
        if (other != &scene && other != persistentScene_) {
            successor = other;
            break;
        }
    }
    if (successor == nullptr) {
        log::Error("World: cannot unload '" + scene.Name() + "', the last loaded scene");
        return;
    }
    // Keeps the memory of objects destroyed by callbacks, as the pointers gathered below are used
    // after those callbacks ran.
    BusyScope busy(*this);
    const std::vector<GameObject*> roots = scene.roots_;
    std::vector<GameObject*> disabled;
    // The flags of the whole scene go down before the first OnDisable, so no callback sees part of
    // the scene still active. Only objects that were active are collected.
    for (GameObject* root : roots) {
        for (GameObject* object : detail::SubtreeOf(*root)) {
            if (object->activeInHierarchy_) {
                object->activeInHierarchy_ = false;
                disabled.push_back(object);
            }
        }
    }
    // At once, even while dormant: every OnDisable of the scene before any OnDestroy.
    for (GameObject* object : disabled) {
        if (object->Destroyed()) {
            continue;
        }
        for (Component* component : detail::ComponentsOf(*object)) {
            // Tested for each component when its turn comes, since an earlier OnDisable may have
            // disabled or destroyed it.
            if (component->enableCalled_ && !component->Destroyed() && !component->destroying_) {
                DisableComponent(*component);
            }
        }
    }
    for (GameObject* root : roots) {
        DestroyObject(*root);
    }
    // Whatever the callbacks put into the scene meanwhile dies with it.
    while (!scene.roots_.empty()) {
        DestroyObject(*scene.roots_.front());
    }
    // Marked before the switch, so ActiveSceneChanged handlers no longer find it in LoadedScenes.
    // The Scene stays in scenes_, which keeps the previous-scene pointer given to them valid.
    scene.loaded_ = false;
    if (activeScene_ == &scene) {
        SetActiveScene(*successor);
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.Destroyed()) {
        return;
    }
    // A child shares its root's scene, so the whole tree has to move.
    GameObject& root = *object.transform()->Root()->gameObject();
    if (&root != &object) {
        log::Warning("World: DontDestroyOnLoad on '" + object.Name() +
                     "', which is not a root; its root '" + root.Name() + "' survives instead");
    }
    if (root.scene_ == persistentScene_) {
        return;
    }
    // Unlinked while scene_ still names the old scene, whose root list holds the object; the new
    // scene is set only after that.
    Unlink(root);
    persistentScene_->roots_.push_back(&root);
    SetSceneRecursive(root, persistentScene_);
}

// --- objects ---

GameObject* World::NewObject(std::string name) {
    // The object is returned without a scene or an active state. Both CreateGameObject overloads
    // fill these in before SyncComponent acts on them.
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = object.get();
    object->transform_ = transform.get();
    // Most objects hold a few components: room for them at once, not grown one by one.
    object->components_.reserve(kUsualComponentCount);
    object->components_.push_back(std::move(transform));
    // Taken before the push, so it equals the object's own slot: with 3 objects stored, the new
    // one gets 3.
    object->storeIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

GameObject* World::CreateGameObject(std::string name, Scene* scene) {
    Scene* target = scene == nullptr ? activeScene_ : scene;
    if (target == nullptr || !target->loaded_ || target->world_ != this) {
        log::Error("World: cannot create '" + name +
                   "' in a scene that is not loaded here; using the active scene");
        target = activeScene_;
    }
    GameObject* object = NewObject(std::move(name));
    object->scene_ = target;
    object->activeInHierarchy_ = true;
    target->roots_.push_back(object);
    SyncComponent(*object->transform_);  // a new object holds its transform only
    return object;
}

GameObject* World::CreateGameObject(std::string name, Transform& parent) {
    if (parent.Destroyed()) {
        log::Error("World: parent of '" + name + "' is destroyed; created at the scene root");
        return CreateGameObject(std::move(name));
    }
    GameObject* object = NewObject(std::move(name));
    GameObject& parentObject = *parent.gameObject();
    object->scene_ = parentObject.scene_;
    // Under an inactive parent the child starts inactive too.
    object->activeInHierarchy_ = parentObject.activeInHierarchy_;
    // Linked by hand instead of through SetParent, so there is no parent-change notice and no pose
    // stamp. None is needed for the matrix: worldMatrixKnown_ is still false, so the first read
    // builds it.
    object->transform_->parent_ = &parent;
    parent.children_.push_back(object->transform_);
    SyncComponent(*object->transform_);  // a new object holds its transform only
    return object;
}

// Takes ownership. On a refusal the component is freed when the parameter goes out of scope, so
// the caller must not keep a raw pointer to it.
Component* World::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    if (component == nullptr) {
        log::Error("GameObject '" + object.Name() + "': AddComponent with no component");
        return nullptr;
    }
    if (object.Destroyed() || object.destroying_) {
        log::Error("GameObject '" + object.Name() + "': AddComponent on a destroyed object");
        return nullptr;
    }
    if (component->gameObject_ != nullptr) {
        log::Error("GameObject '" + object.Name() + "': the component belongs to another object");
        return nullptr;
    }
    Component* raw = component.get();
    raw->gameObject_ = &object;
    if (auto* transform = CachedCast<Transform>(raw)) {
        // A derived transform takes the place of the current one.
        Transform& old = *object.transform_;
        transform->localPosition_ = old.localPosition_;
        transform->localRotation_ = old.localRotation_;
        transform->localScale_ = old.localScale_;
        // The pose and its stamp carry over unchanged, so the matrices kept by the children still
        // hold.
        transform->poseStamp_ = old.poseStamp_;
        transform->parent_ = old.parent_;
        transform->children_ = std::move(old.children_);
        old.children_.clear();
        for (Transform* child : transform->children_) {
            child->parent_ = transform;
        }
        if (old.parent_ != nullptr) {
            // Replaced in place, which keeps the sibling index.
            std::replace(old.parent_->children_.begin(), old.parent_->children_.end(), &old,
                         transform);
            old.parent_ = nullptr;
        }
        // The object points to the new transform before the old one is marked dead, and the new
        // one then goes to the front because the transform is the first component.
        object.transform_ = transform;
        DestroyComponentUnchecked(old);
        object.components_.insert(object.components_.begin(), std::move(component));
    } else {
        object.components_.push_back(std::move(component));
    }
    // Raised before SyncComponent, so callbacks run from there already see the new version.
    ++object.componentsVersion_;
    SyncComponent(*raw);
    return raw;
}

// --- frame phases ---

void World::RunFixedUpdate() {
    BusyScope busy(*this);
    fixed_.Run();
}

void World::RunStartAndUpdate() {
    BusyScope busy(*this);
    // Indexing, not iterators: a Start may enable more components, which start now too.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* component = pendingStart_[i];
        if (component == nullptr) {
            continue;
        }
        // Slot, index and flag are settled before Start is called, so code reached from it finds
        // the component started and no longer queued.
        pendingStart_[i] = nullptr;
        component->startIndex_ = -1;
        component->started_ = true;
        UpdatePhase::Guarded(*component, &Component::Start, "Start");
        // Start may have disabled or destroyed its own component. Joining the phases only here
        // means the first Update comes after Start.
        if (component->enableCalled_ && !component->Destroyed()) {
            JoinPhases(*component);
        }
    }
    // Emptied before Update runs, so components enabled by an Update wait for the next call to
    // start.
    pendingStart_.clear();
    update_.Run();
}

void World::RunLateUpdate() {
    BusyScope busy(*this);
    late_.Run();
}

void World::EndFrame(float scaledDeltaTime) {
    // A negative delta counts as zero, so the clock never runs backwards. At 9.5 a delta of 0.5
    // gives 10.0, and an entry due at exactly 10.0 is destroyed in this frame.
    scaledClock_ += static_cast<double>(std::max(scaledDeltaTime, 0.0f));
    std::vector<Ref<GameObject>> due;
    // Due targets are only gathered here and destroyed after the erase, because an OnDestroy may
    // schedule another delayed destroy and change this list. Entries whose target is already gone
    // are dropped.
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
        if (!entry.target) {
            return true;
        }
        if (entry.due <= scaledClock_) {
            due.push_back(entry.target);
            return true;
        }
        return false;
    });
    for (const Ref<GameObject>& target : due) {
        // Asked again, as destroying an earlier target may have taken this one with it, for
        // example a child of it.
        if (GameObject* object = target.Get()) {
            DestroyObject(*object);
        }
    }
    FreeDestroyed();
}

void World::FreeDestroyed() {
    // A call made from inside a callback does nothing; the dead lists wait for the next call
    // outside any BusyScope.
    if (busy_ > 0) {
        return;
    }
    // Moved out first: a destructor that destroys something else adds to fresh lists.
    auto components = std::move(deadComponents_);
    auto objects = std::move(deadObjects_);
    deadComponents_.clear();
    deadObjects_.clear();
    if (leaveDestroyedToExit_) {
        KeepUntilExit(std::make_shared<const LeftToExit>(
            LeftToExit{std::move(components), std::move(objects)}));
        return;
    }
    // Components go before objects, so a component's destructor that follows gameObject_ to an
    // object in this batch still finds it in memory.
    components.clear();
    objects.clear();
}

}  // namespace engine
