/*
 * Builds one run of the game, steps it and takes it down in order. The constructor sets up types,
 * physics and the platform host, then gives the scene contexts a callback for the project
 * container, so that container is built only when a scene first asks for it. Start begins loading
 * the boot scene, and frames stepped through the loop carry the run on from there. State changes
 * of the game's machine are passed to the host's budget and then to the session's own listeners.
 */
#include "flow/composition/GameSession.h"

#include <chrono>

#include "assets/AssetTypes.h"
#include "audiofx/AudioFxTypes.h"
#include "combat/CombatTypes.h"
#include "config/ConfigRecords.h"
#include "debug/DebugTypes.h"
#include "economy/EconomyTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioClock.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/di/TypeName.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "expeditions/ExpeditionTypes.h"
#include "flow/composition/PhysicsLayerSetup.h"
#include "flow/composition/PooledTypes.h"
#include "flow/composition/ProjectTemplateTypes.h"
#include "flow/installers/SceneInstallers.h"
#include "flow/installers/SceneUiTypes.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/curtains/CurtainTypes.h"
#include "foundation/scenes/SceneTypes.h"
#include "foundation/utils/Constants.h"
#include "hub/HubTypes.h"
#include "items/ItemsTypes.h"
#include "minigames/driving/DrivingTypes.h"
#include "minigames/games/MiniGamesTypes.h"
#include "nests/NestsTypes.h"
#include "objectives/ObjectiveTypes.h"
#include "platform/analytics/AnalyticsTriggerTypes.h"
#include "player/PlayerTypes.h"
#include "shop/merchant/MerchantSceneTypes.h"
#include "shop/offers/OfferSceneTypes.h"
#include "ui/hud/HudTypes.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/popups/PopupTypes.h"
#include "ui/world/WorldUiTypes.h"
#include "world/WorldTypes.h"

namespace game {

GameSession::GameSession(PlatformOptions options) {
    // Comes first because scene and template data name these types, so they must be known before
    // anything is loaded.
    RegisterTypes();
    physics_.AttachTo(loop_);
    ApplyPhysicsLayerSetup(physics_);
    // Has to precede the audio subscription and the scene contexts, as StepAudio and the scene
    // loader both go through the host.
    host_ = std::make_unique<PlatformHost>(world_, std::move(options));
    audio_ = engine::ScopedSubscription(loop_.Presentation, [this] { StepAudio(); });
    scenes_ = std::make_unique<SceneContexts>(
        host_->SceneLoader(), loop_, [this]() -> engine::DiContainer& { return EnsureProject(); });
}

GameSession::~GameSession() {
    // Both subscriptions end first, so nothing that happens during the teardown calls back into
    // the session, and the state machine is still alive to be unsubscribed from.
    stateEntered_.Reset();
    audio_.Reset();
    DestroySceneObjects();
    // From here on each owner goes before what it was built on: scene containers, then the
    // project, then the host that the project received by reference.
    scenes_.reset();
    project_.reset();
    host_.reset();
}

// Scene objects hold on to scene and project services to the end (they unsubscribe as they
// go), so they are destroyed while those services still live.
void GameSession::DestroySceneObjects() {
    for (engine::Scene* scene : world_.LoadedScenes()) {
        // Objects in the persistent scene are not destroyed by this pass.
        if (scene == &world_.PersistentScene()) {
            continue;
        }
        // Held in a local list, since destroying a root may change the scene's own list during the
        // loop.
        const std::vector<engine::GameObject*> roots = scene->RootObjects();
        for (engine::GameObject* root : roots) {
            root->Destroy();
        }
    }
}

// Headless there is no sound device to run the audio clock, so the session runs it with the
// frames' unscaled time; then the library moves, fades and ends its sounds.
void GameSession::StepAudio() {
    // Unscaled time keeps sounds running when the game is slowed or paused. At a time scale of
    // 0.5, a 0.04-second frame moves game time by 0.02 but audio by 0.04.
    const float elapsed = engine::Time::UnscaledDeltaTime();
    engine::AudioClock::Advance(elapsed);
    host_->SoundLibrary().Update(elapsed);
}

// A component type that scene data names must have its registration reached from here.
void GameSession::RegisterTypes() {
    RegisterAssetTypes();
    RegisterConfigTypes();
    RegisterSceneTypes();
    RegisterCurtainTypes();
    RegisterProjectTemplateTypes();
    RegisterInstallerTypes();
    RegisterSceneUiTypes();
    RegisterLocalizationTypes();
    RegisterAudioFxTypes();
    RegisterObjectiveTypes();
    engine::RegisterAnimationTypes(engine::TypeRegistry::Global());
    engine::RegisterNavigationTypes(engine::TypeRegistry::Global());
    engine::behaviour::RegisterBehaviourTypes(engine::TypeRegistry::Global());
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    RegisterWorldUiTypes();
    RegisterPopupTypes();
    RegisterPlayerTypes();
    RegisterHubTypes();
    RegisterHudTypes();
    RegisterExpeditionTypes();
    RegisterNestsTypes();
    RegisterPooledTypes();
    RegisterWorldTypes();
    RegisterCombatTypes();
    RegisterItemsTypes();
    RegisterEconomyTypes();
    RegisterDrivingTypes();
    RegisterOfferSceneTypes();
    RegisterMerchantSceneTypes();
    RegisterDebugTypes();
    RegisterMiniGamesTypes();
    RegisterAnalyticsTriggerTypes();
}

void GameSession::Start() {
    // Only begins the load. The handle is kept so that CannotStartReason can later tell how it
    // ended.
    bootLoad_ = host_->SceneLoader().LoadSceneAsync(std::string(Constants::BOOT_SCENE_NAME),
                                                    engine::SceneLoadMode::Single, true);
}

std::string GameSession::CannotStartReason() const {
    // A load still under way is no failure, so IsDone is asked first. A failed boot scene takes
    // precedence over the failures the start-up steps reported.
    if (bootLoad_.IsDone() && !bootLoad_.Succeeded()) {
        return "the boot scene " + std::string(Constants::BOOT_SCENE_NAME) +
               " could not be loaded: " + bootLoad_.Error();
    }
    return host_->StartupFailures().Reason();
}

engine::DiContainer& GameSession::EnsureProject() {
    // Built on the first call only; later scenes get the same container.
    if (!project_) {
        project_ = std::make_unique<ProjectContext>(loop_, *host_);
        auto& machine = project_->Container().Resolve<IGameStateMachine>();
        // The budget is told before the listeners, so they run with it already updated for the new
        // state.
        stateEntered_ = engine::ScopedSubscription(machine.OnStateEnter(), [this](IState* state) {
            host_->Budget().OnStateEntered(*state);
            OnStateEntered.Raise(engine::ShortTypeNameOf(*state));
        });
        // The first state was entered while the project was built.
        if (IState* first = machine.ActiveState()) {
            host_->Budget().OnStateEntered(*first);
        }
        // Works because project_ is already assigned, which ActiveStateName needs. To hear about
        // the first state, a listener must subscribe before the boot scene is set up.
        OnStateEntered.Raise(ActiveStateName());
    }
    return project_->Container();
}

std::string GameSession::ActiveStateName() {
    if (!project_) {
        return {};
    }
    IState* state = project_->Container().Resolve<IGameStateMachine>().ActiveState();
    return state != nullptr ? engine::ShortTypeNameOf(*state) : std::string();
}

void GameSession::SaveAndQuit() {
    engine::Application::Quit();
    // Without a project there is no save service to call, yet the settings are still flushed.
    if (project_) {
        project_->Container().Resolve<ISaveDataService>().SaveLocalProgress(true);
    }
    // Flushed after the save so that the records just written are included. A failure is logged
    // and not thrown.
    if (const auto flushed = host_->Settings().Flush(); !flushed) {
        engine::log::Error("[GameSession] The saves could not be made durable: " + flushed.Error());
    }
}

void GameSession::StepFrame(float dt) {
    constexpr std::chrono::milliseconds kNetworkBound{2000};
    // Waits at most two seconds per frame, then steps the frame whether or not the network has
    // gone idle.
    host_->Http().WaitUntilIdle(kNetworkBound);
    loop_.Step(dt);
}

// The predicate is checked before each frame, so no frame runs if it holds at the start. With
// maxFrames 3 and a predicate that never holds, three frames run and four checks are made.
bool GameSession::RunUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        StepFrame(dt);
    }
    // Covers the last frame stepped, and is the only check when maxFrames is 0.
    return predicate();
}

}  // namespace game
