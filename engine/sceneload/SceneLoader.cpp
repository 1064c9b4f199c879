#include "engine/sceneload/SceneLoader.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace {

constexpr float kReadProgress = 0.9F;

}  // namespace

SceneLoader::SceneLoader(World& world, AssetRegistry& assets) : world_(world), assets_(assets) {}

SceneLoadHandle SceneLoader::LoadSceneAsync(std::string key, SceneLoadMode mode,
                                            bool activateOnLoad) {
    auto state = std::make_shared<detail::SceneLoadState>();
    state->name = std::move(key);
    state->mode = mode;
    state->loader = this;
    state->loaderAlive = lifetime_.Watch();
    Run(state, activateOnLoad).Forget();
    return SceneLoadHandle(state);
}

Task<void> SceneLoader::Run(std::shared_ptr<detail::SceneLoadState> state, bool activateOnLoad) {
    const LifetimeWatch alive = lifetime_.Watch();
    co_await NextFrame();
    if (alive.Expired()) {
        co_return;
    }
    const CatalogEntry* entry = assets_.Catalog().Find(state->name);
    if (entry == nullptr || entry->Kind() != AssetKind::Scene) {
        Fail(*state, "no scene of that name in the catalog");
        co_return;
    }
    state->name = entry->address;  // a scene is named after its address, even when found by GUID
    std::string error;
    std::shared_ptr<Template> file;
    try {
        LoadedAsset asset = co_await assets_.LoadAsync(state->name);
        file = asset.As<Template>();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (alive.Expired()) {
        co_return;
    }
    if (file == nullptr) {
        Fail(*state, error.empty() ? "the asset is not a scene file" : error);
        co_return;
    }
    state->file = std::move(file);
    state->progress = kReadProgress;
    if (!activateOnLoad) {
        state->succeeded = true;
        state->done = true;
        co_return;
    }
    Activate(*state);
}

bool SceneLoader::Activate(detail::SceneLoadState& state) {
    // A throwing setup or listener fails the load rather than leaving it pending for ever.
    try {
        return Build(state);
    } catch (const std::exception& error) {
        Fail(state, error.what());
        return false;
    }
}

bool SceneLoader::Build(detail::SceneLoadState& state) {
    state.activated = true;
    Scene* previous = world_.ActiveScene();
    Scene& scene = world_.CreateScene(state.name);
    {
        // The new scene is set up and woken only once the scenes it replaces are gone (it
        // takes the active role as the one before goes), so nothing in it meets the objects it
        // replaces; it is announced once it is awake.
        auto announceWhenAwake = world_.HoldActiveSceneChange();
        auto dormant = world_.Dormant();
        const SceneBuildResult built = BuildScene(world_, scene, *state.file, nullptr);
        state.file.reset();
        if (!built.Ok()) {
            world_.UnloadScene(scene);
            Fail(state, built.error);
            return false;
        }
        if (state.mode == SceneLoadMode::Single) {
            UnloadOthers(scene, previous);
        }
        SetUp(scene);
    }
    state.scene = &scene;
    state.progress = 1.0F;
    state.succeeded = true;
    state.done = true;
    return true;
}

// A set-up that throws leaves nothing of the scene to wake without its services.
void SceneLoader::SetUp(Scene& scene) {
    if (!setup_) {
        return;
    }
    try {
        setup_(scene);
    } catch (...) {
        for (GameObject* root : std::vector<GameObject*>(scene.RootObjects())) {
            root->Destroy();
        }
        throw;
    }
}

// Unloads every loaded scene but `kept`, the one that was active last.
void SceneLoader::UnloadOthers(Scene& kept, Scene* previous) {
    for (Scene* scene : world_.LoadedScenes()) {
        if (scene != &kept && scene != previous && scene != &world_.PersistentScene()) {
            Unload(*scene);
        }
    }
    if (previous != nullptr && previous != &kept && previous->IsLoaded()) {
        Unload(*previous);
    }
}

void SceneLoader::Unload(Scene& scene) {
    SceneUnloading.Raise(scene);
    world_.UnloadScene(scene);
    SceneUnloaded.Raise(scene);
}

void SceneLoader::Fail(detail::SceneLoadState& state, std::string error) {
    state.error = std::move(error);
    state.done = true;
    state.succeeded = false;
    log::Error("[Scenes] Scene \"" + state.name + "\" not loaded: " + state.error);
}

std::string SceneLoader::ActiveSceneName() const {
    const Scene* active = world_.ActiveScene();
    return active != nullptr ? active->Name() : std::string();
}

}  // namespace engine
