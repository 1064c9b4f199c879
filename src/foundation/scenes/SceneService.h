/*
 * Declares the component that serialises scene loading behind ISceneService. Injection has to come
 * first, since Construct supplies the loader, the curtain and the subscription that the other
 * methods work with. Two flags hold the state of a change: one refuses overlapping requests, the
 * other lets a held load activate. The container's tick drives the current scene, while the load
 * itself advances in coroutines.
 */
#pragma once

#include <exception>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sceneload/SceneLoadHandle.h"
#include "engine/sceneload/SceneLoader.h"
#include "engine/tasks/Task.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

// Forward declarations are enough because this header uses these types only through pointers and
// references.
class ICoroutineRunner;
class IDiagnosisService;
class ILoadingCurtain;

// Owns every scene change and gives the frame to the current scene.
//
// A change: refused while one runs; the curtain fades in when asked; OnSceneChangeStarted;
// stoppable routines and every tween stopped; one frame; the load. The new scene becomes
// active before the load reports done, and that is when its root component is found and
// initialised; then ChangingScene clears and OnSceneChangeFinished is raised.
class SceneService : public engine::Component,
                     public engine::IInjectable,
                     public ISceneService,
                     public engine::ITickable,
                     public engine::IDisposable {
public:
    using Contracts = engine::Contracts<ISceneService, engine::ITickable, engine::IDisposable>;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Keeps the addresses of its arguments, so they must stay alive as long as this component uses
    // them.
    void Construct(ILoadingCurtain& loadingCurtain, ICoroutineRunner& coroutineRunner,
                   IDiagnosisService& diagnosisService, engine::SceneLoader& sceneLoader);
    void Dispose() override;
    void Tick() override;

    Scene* CurrentScene() const override { return currentScene_.Get(); }
    bool ChangingScene() const override { return changingScene_; }
    float NormalizedProgress() const override;
    bool AllowSceneActivation() const override { return allowSceneActivation_; }
    // Matters only to a change started with autoAllowSceneActivation false; the permission is
    // withdrawn when a change ends.
    void SetAllowSceneActivation(bool allow) override { allowSceneActivation_ = allow; }
    engine::Event<>& OnSceneChangeStarted() override { return onSceneChangeStarted_; }
    engine::Event<>& OnSceneChangeFinished() override { return onSceneChangeFinished_; }
    std::string GetCurrentSceneName() const override;
    // Returns without waiting for the load. A call during another change is logged as an error and
    // dropped, not queued. The curtain is shown on request, but this class does not hide it again.
    void LoadScene(const std::string& sceneName, bool useLoadingCurtain = false,
                   float curtainFadeDuration = 0.5F,
                   engine::SceneLoadMode loadMode = engine::SceneLoadMode::Single,
                   bool autoAllowSceneActivation = true) override;
    bool IsBooting() const override;
    std::string LastChangeError() const override { return lastChangeError_; }

protected:
    // Destruction also ends the subscription, whose handler captures this.
    void OnDestroy() override { Dispose(); }

private:
    void BeginChange(const std::string& sceneName, engine::SceneLoadMode loadMode,
                     bool autoAllowSceneActivation);
    engine::Task<void> RunChange(std::string sceneName, engine::SceneLoadMode loadMode,
                                 bool autoAllowSceneActivation);
    void EndFailedChange(const std::string& sceneName, const std::exception_ptr& failure);
    engine::Task<void> LoadSequence(std::string sceneName, engine::SceneLoadMode loadMode,
                                    bool autoAllowSceneActivation);
    void OnActiveSceneChanged(engine::Scene* previous, engine::Scene* next);
    Scene* FindSceneRoot() const;

    ILoadingCurtain* loadingCurtain_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    engine::Ref<Scene> currentScene_;
    // True from an accepted LoadScene, curtain fade included, until the load succeeds, reports
    // failure or throws.
    bool changingScene_ = false;
    bool allowSceneActivation_ = false;
    // Written when a change ends, not when it starts, so during a load it still describes the
    // previous change.
    std::string lastChangeError_;
    engine::Event<> onSceneChangeStarted_;
    engine::Event<> onSceneChangeFinished_;
    // Kept after the load ends for NormalizedProgress, which reads an invalid or finished handle
    // as 1.
    engine::SceneLoadHandle loadSceneOperation_;
    IDiagnosisService* diagnosisService_ = nullptr;
    engine::SceneLoader* sceneLoader_ = nullptr;
    // Declared last, so it is destroyed before the members its handler uses.
    engine::ScopedSubscription activeSceneChanged_;
};

}  // namespace game
