/*
 * Builds a child container for each scene the loader sets up and drops it when that scene unloads.
 * The loader's setup callback drives the building, and the map keyed by scene keeps each container
 * and its frame hook alive.
 */
#include "flow/composition/SceneContexts.h"

#include <vector>

#include "engine/di/MonoInstaller.h"
#include "engine/scene/GameObject.h"

namespace game {

SceneContexts::SceneContexts(engine::SceneLoader& loader, engine::FrameLoop& loop,
                             ProjectSource project)
    : loader_(loader), loop_(loop), project_(std::move(project)) {
    loader_.SetSceneSetup([this](engine::Scene& scene) { Build(scene); });
    unloading_ = engine::ScopedSubscription(
        loader_.SceneUnloaded, [this](engine::Scene& scene) { contexts_.erase(&scene); });
}

SceneContexts::~SceneContexts() {
    // The callback captures this object, so it is withdrawn before the contexts go.
    loader_.SetSceneSetup({});
    contexts_.clear();
}

void SceneContexts::Build(engine::Scene& scene) {
    Context context;
    context.container = project_().CreateSubContainer();
    // Its services place their objects by it, whichever scene is active.
    context.container->Bind<engine::Scene>().FromInstance(scene);
    // Every installer must have bound its rows before Build, and inactive objects are searched as
    // well.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(scene.RootObjects())) {
        for (auto* installer : root->GetComponentsInChildren<engine::MonoInstaller>(true)) {
            installer->InstallInto(*context.container);
        }
    }
    context.container->Build();
    // A copy: what the injected services make may land in this scene meanwhile.
    const std::vector<engine::GameObject*> roots = scene.RootObjects();
    for (engine::GameObject* root : roots) {
        context.container->Instantiator().InjectGameObject(*root);
    }
    context.hook = std::make_unique<engine::FrameLoopHook>(loop_, context.container->Kernel());
    context.container->Kernel().Initialize();
    // The hook is declared after the container, so erasing an entry destroys the hook first, while
    // the kernel it was given still exists.
    contexts_[&scene] = std::move(context);
}

}  // namespace game
