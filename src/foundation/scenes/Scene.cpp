/*
 * Keeps one process-wide ready flag and callback queue and switches them as scenes start and
 * change. Injection stores the services and subscribes to two of them. Init runs the scene's own
 * start-up, raises the flag and drains the queue; the start of a scene change lowers the flag and
 * drops both subscriptions.
 */
#include "foundation/scenes/Scene.h"

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Intro.h"

namespace game {
namespace {

bool& GameReady() {
    static bool ready = false;
    return ready;
}

std::vector<Scene::Callback>& OnReady() {
    static std::vector<Scene::Callback> queue;
    return queue;
}

}  // namespace

void Scene::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Scene::Construct);
}

void Scene::Construct(ISceneService& sceneService, ITimeService& timeService,
                      ILoadingCurtain& loadingCurtain, IUIManager& uiManager,
                      IAnalyticsService& analyticsService) {
    sceneService_ = &sceneService;
    timeService_ = &timeService;
    loadingCurtain_ = &loadingCurtain;
    uiManager_ = &uiManager;
    analyticsService_ = &analyticsService;
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(),
                                                     [this] { OnSceneChangeStarted(); });
    pausedChanged_ = engine::ScopedSubscription(timeService.OnGamePausedChanged(),
                                                [this](bool paused) { OnPausedChanged(paused); });
}

void Scene::Ready(Callback callback) {
    if (GameReady()) {
        callback();
    } else {
        OnReady().push_back(std::move(callback));
    }
}

bool Scene::IsReady() {
    return GameReady();
}

void Scene::Init() {
    // If this throws, the flag stays down and the queued callbacks wait for the next scene that
    // starts.
    OnInit();
    // Raised before the queue is drained, so a callback that calls Ready has its argument run at
    // once instead of queued.
    GameReady() = true;
    // Taking the queue into a local empties the shared one before the first callback runs, so a
    // callback is not run again at a later scene start.
    const std::vector<Callback> queued = std::move(OnReady());
    OnReady().clear();
    for (const Callback& callback : queued) {
        callback();
    }
    // A root that was never injected has null services, hence the check.
    if (dynamic_cast<const Intro*>(this) == nullptr && analyticsService_ != nullptr) {
        analyticsService_->SendResourceStateChanged();
        analyticsService_->SendGameLoadTime();
    }
    engine::log::Info("Initialized " + engine::ShortTypeNameOf(*this));
}

void Scene::Process(float delta) {
    if (sceneService_ != nullptr && !sceneService_->ChangingScene() && uiManager_ != nullptr) {
        uiManager_->Process(delta);
    }
}

void Scene::OnSceneChangeStarted() {
    GameReady() = false;
    DetachSubscriptions();
}

void Scene::DetachSubscriptions() {
    sceneChangeStarted_.Reset();
    pausedChanged_.Reset();
}

}  // namespace game
