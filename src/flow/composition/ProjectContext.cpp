/*
 * Creates the run's project container as a child of the host's, fills it through the bootstrap
 * installer and ties it to the frame loop.
 */
#include "flow/composition/ProjectContext.h"

#include "foundation/frame/FocusListener.h"

namespace game {

ProjectContext::ProjectContext(engine::FrameLoop& loop, PlatformHost& host)
    : container_(host.Container().CreateSubContainer()) {
    engine::World& world = loop.GetWorld();
    object_ = world.CreateGameObject("ProjectContext");
    world.DontDestroyOnLoad(*object_);
    // Focus and quit reach the game's services in every scene of the run.
    object_->AddComponent<FocusListener>();
    auto* installer = object_->AddComponent<BootstrapMonoInstaller>();
    // The installer's inputs are set before InstallInto runs with them.
    installer->assetRegistry = &host.Registry();
    installer->appVersion = host.Options().device.appVersion;
    installer->serverRecord = &host.BackendServer();
    installer->InstallInto(*container_);
    container_->Build();
    // The hook is in place before initialize enters the first game state.
    hook_ = std::make_unique<engine::FrameLoopHook>(loop, container_->Kernel());
    container_->Kernel().Initialize();
}

}  // namespace game
