#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IAnalyticsService;
class ILoadingCurtain;
class ISceneService;
class ITimeService;
class IUIManager;

// The root component of every game scene: marks the game ready when the scene starts, gives
// the frame to the scene's UI manager and runs the scene kind's start-up work.
class Scene : public engine::Component, public engine::IInjectable {
public:
    using Callback = std::function<void()>;

    std::string mapName = "MAP";
    engine::Ref<engine::Light> directionalLight;  // the scene's main light; may be missing

    static void Describe(engine::Schema<Scene>& s) {
        s.Field("mapName", &Scene::mapName);
        s.Field("directionalLight", &Scene::directionalLight);
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ITimeService& timeService,
                   ILoadingCurtain& loadingCurtain, IUIManager& uiManager,
                   IAnalyticsService& analyticsService);

    const std::string& MapName() const { return mapName; }
    engine::Light* DirectionalLight() const { return directionalLight.Get(); }

    // Runs the callback now when a scene is ready, otherwise when the next one starts. One
    // flag and one queue for the whole process.
    static void Ready(Callback callback);
    static bool IsReady();

    void Init();
    virtual void OnInit() {}
    // Gives the frame to the UI manager while no scene change runs.
    virtual void Process(float delta);
    virtual void OnPausedChanged(bool paused) { (void)paused; }

protected:
    void OnDestroy() override { DetachSubscriptions(); }

    ILoadingCurtain* GetLoadingCurtain() const { return loadingCurtain_; }
    IUIManager* GetUIManager() const { return uiManager_; }

private:
    // From the start of a scene change until the next scene starts, Ready queues.
    void OnSceneChangeStarted();
    void DetachSubscriptions();

    ISceneService* sceneService_ = nullptr;
    ITimeService* timeService_ = nullptr;
    ILoadingCurtain* loadingCurtain_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription pausedChanged_;
};

}  // namespace game
