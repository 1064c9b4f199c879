#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/World.h"
#include "engine/sceneload/SceneLoadHandle.h"
#include "engine/sceneload/SceneLoadMode.h"
#include "engine/tasks/Task.h"

namespace engine {

// Loads scenes by catalog key (address or GUID of a "scene" asset) into the world.
//
// A load reads the file in a later frame than the request, so the requester's scene never
// dies inside the call. Activation builds the scene's objects, then:
//   Single:   every other loaded scene is unloaded (SceneUnloading before, SceneUnloaded
//             after), the active one last, so what their objects make meanwhile dies with
//             them; the new scene takes the active role as the last goes; only then is it set
//             up and woken, and the world's ActiveSceneChanged(old, new) comes once it is awake
//             and before the handle reports done. A scene that fails to build is dropped and
//             the old ones stay; one whose set-up throws is emptied before anything in it wakes;
//   Additive: the scene is set up and woken beside the others and does not become active.
// The scene setup always runs before anything in the scene wakes.
// Main thread only.
class SceneLoader {
public:
    SceneLoader(World& world, AssetRegistry& assets);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Runs for each scene this loader builds, with every object made and every field set,
    // before any of them wakes: where a scene's container is made and its objects injected.
    void SetSceneSetup(std::function<void(Scene&)> setup) { setup_ = std::move(setup); }
    // Raised before a single-mode load unloads a scene, and once its objects are gone: what
    // they use while they go (the scene's services) is let go at the second.
    Event<Scene&> SceneUnloading;
    Event<Scene&> SceneUnloaded;
    Event<Scene*, Scene*>& ActiveSceneChanged() { return world_.ActiveSceneChanged; }

    SceneLoadHandle LoadSceneAsync(std::string key, SceneLoadMode mode = SceneLoadMode::Single,
                                   bool activateOnLoad = true);

    // The active scene's name; empty when there is none.
    std::string ActiveSceneName() const;
    World& GetWorld() const { return world_; }

private:
    friend class SceneLoadHandle;

    Task<void> Run(std::shared_ptr<detail::SceneLoadState> state, bool activateOnLoad);
    bool Activate(detail::SceneLoadState& state);
    bool Build(detail::SceneLoadState& state);
    void UnloadOthers(Scene& kept, Scene* previous);
    void Unload(Scene& scene);
    void SetUp(Scene& scene);
    static void Fail(detail::SceneLoadState& state, std::string error);

    World& world_;
    AssetRegistry& assets_;
    std::function<void(Scene&)> setup_;
    Lifetime lifetime_;
};

}  // namespace engine
