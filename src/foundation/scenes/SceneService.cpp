/*
 * Runs a scene change as a detached coroutine and forwards frames to the current scene's root.
 * LoadScene sets the busy flag and may wait for the curtain; RunChange then raises the start event
 * and awaits LoadSequence, which stops routines and tweens, starts the load and waits for it. The
 * loader's active-scene event, handled outside that coroutine, finds and initialises the new root.
 * The busy flag is cleared at the end of LoadSequence, or in EndFailedChange when an exception
 * escapes.
 */
#include "foundation/scenes/SceneService.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/logging/Log.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Constants.h"

namespace game {

namespace {

// The engine holds a load at this share of its progress until the scene is activated.
constexpr float kLoadedShare = 0.9F;

}  // namespace

void SceneService::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SceneService::Construct);
}

void SceneService::Construct(ILoadingCurtain& loadingCurtain, ICoroutineRunner& coroutineRunner,
                             IDiagnosisService& diagnosisService,
                             engine::SceneLoader& sceneLoader) {
    loadingCurtain_ = &loadingCurtain;
    coroutineRunner_ = &coroutineRunner;
    diagnosisService_ = &diagnosisService;
    sceneLoader_ = &sceneLoader;
    // Picks up a root that is already in the world; its Init is not called from here, as the
    // subscription below hears only later changes.
    currentScene_ = FindSceneRoot();
    activeSceneChanged_ = engine::ScopedSubscription(
        sceneLoader.ActiveSceneChanged(), [this](engine::Scene* previous, engine::Scene* next) {
            OnActiveSceneChanged(previous, next);
        });
}

// Stops reacting to scene activations; a change that is already running is not cancelled here.
void SceneService::Dispose() {
    activeSceneChanged_.Reset();
}

void SceneService::Tick() {
    if (Scene* scene = currentScene_.Get()) {
        scene->Process(engine::Time::DeltaTime());
    }
}

float SceneService::NormalizedProgress() const {
    if (!loadSceneOperation_.Valid() || loadSceneOperation_.IsDone()) {
        return 1.0F;
    }
    // Rescales the held range to 0..1: a raw 0.45 gives 0.45 / 0.9 = 0.5, and a load waiting at
    // 0.9 gives 1.
    return loadSceneOperation_.PercentComplete() / kLoadedShare;
}

std::string SceneService::GetCurrentSceneName() const {
    return sceneLoader_ != nullptr ? sceneLoader_->ActiveSceneName() : std::string();
}

bool SceneService::IsBooting() const {
    const std::string name = GetCurrentSceneName();
    return name == Constants::INTRO_SCENE_NAME || name == Constants::BOOT_SCENE_NAME;
}

void SceneService::LoadScene(const std::string& sceneName, bool useLoadingCurtain,
                             float curtainFadeDuration, engine::SceneLoadMode loadMode,
                             bool autoAllowSceneActivation) {
    if (changingScene_) {
        engine::log::Error("Scene change already in progress, can't load scene " + sceneName);
        return;
    }
    // Set before the curtain fades in, not when the load begins, so a second LoadScene during the
    // fade is refused too.
    changingScene_ = true;
    if (!useLoadingCurtain) {
        BeginChange(sceneName, loadMode, autoAllowSceneActivation);
        return;
    }
    // The callback may run after this component is destroyed, so it tests the watch before using
    // this. The name is captured by value because the caller's string may be gone by then.
    loadingCurtain_->Show(
        curtainFadeDuration,
        [this, alive = Watch(), sceneName, loadMode, autoAllowSceneActivation] {
            if (!alive.Expired()) {
                BeginChange(sceneName, loadMode, autoAllowSceneActivation);
            }
        },
        true);
}

void SceneService::BeginChange(const std::string& sceneName, engine::SceneLoadMode loadMode,
                               bool autoAllowSceneActivation) {
    // The task is detached and can outlive the caller's string, which is why the coroutines take
    // the name by value. Nothing awaits it, so RunChange has to catch failures itself.
    RunChange(sceneName, loadMode, autoAllowSceneActivation).Forget();
}

// A failure anywhere in the change ends it, so that later changes are not refused for ever.
engine::Task<void> SceneService::RunChange(std::string sceneName, engine::SceneLoadMode loadMode,
                                           bool autoAllowSceneActivation) {
    std::exception_ptr failure;
    try {
        onSceneChangeStarted_.Raise();
        // Named, like the waits below: GCC 12 mishandles temporaries across a co_await.
        engine::Task<void> sequence = LoadSequence(sceneName, loadMode, autoAllowSceneActivation);
        co_await sequence;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        EndFailedChange(sceneName, failure);
    }
}

// Ends a change that threw. A load whose handle merely reports failure does not come here; it
// finishes in LoadSequence.
void SceneService::EndFailedChange(const std::string& sceneName,
                                   const std::exception_ptr& failure) {
    std::string reason = "unknown error";
    // An exception_ptr can be examined only by rethrowing it. A thrown type not derived from
    // std::exception keeps the default reason.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    engine::log::Error("[SceneService] The change to scene " + sceneName + " failed: " + reason);
    changingScene_ = false;
    allowSceneActivation_ = false;
    lastChangeError_ = reason;
}

engine::Task<void> SceneService::LoadSequence(std::string sceneName, engine::SceneLoadMode loadMode,
                                              bool autoAllowSceneActivation) {
    // The component can be destroyed while this coroutine is suspended, so the watch is tested
    // before members are used again.
    const engine::LifetimeWatch alive = Watch();
    [[maybe_unused]] const DiagnosisBlock scope =
        diagnosisService_->Start("Load scene " + sceneName);
    coroutineRunner_->KillRunningCoroutines();
    engine::TweenManager::Current().KillAll(false);
    co_await engine::NextFrame();
    if (alive.Expired()) {
        co_return;
    }
    loadSceneOperation_ =
        sceneLoader_->LoadSceneAsync(sceneName, loadMode, autoAllowSceneActivation);
    // A copy in the coroutine frame lets the wait below poll the load without going through this.
    engine::SceneLoadHandle operation = loadSceneOperation_;
    // Waits are named: GCC 12 destroys lambda captures in a co_await expression twice.
    const engine::Wait loaded = engine::WaitUntil([operation] { return operation.IsDone(); });
    co_await loaded;
    // With automatic activation the condition holds from the first test; otherwise it waits for
    // SetAllowSceneActivation(true). Expiry is tested first so that allowSceneActivation_ is not
    // read from a destroyed component.
    const engine::Wait activationAllowed =
        engine::WaitUntil([this, alive, autoAllowSceneActivation] {
            return alive.Expired() || autoAllowSceneActivation || allowSceneActivation_;
        });
    co_await activationAllowed;
    if (alive.Expired()) {
        co_return;
    }
    // The loader was told not to activate by itself in this mode, so activation happens here, once
    // permitted and only for a load that succeeded.
    if (operation.Succeeded() && !autoAllowSceneActivation) {
        operation.Activate();
    }
    lastChangeError_ = operation.Succeeded() ? std::string() : operation.Error();
    if (!operation.Succeeded()) {
        engine::log::Error("[SceneService] The scene " + sceneName +
                           " could not be loaded: " + lastChangeError_);
    }
    // Both flags are cleared before the event, so a listener can call LoadScene without being
    // refused, and the next manual change needs its own permission.
    changingScene_ = false;
    allowSceneActivation_ = false;
    onSceneChangeFinished_.Raise();
}

void SceneService::OnActiveSceneChanged(engine::Scene* previous, engine::Scene* next) {
    if (previous == next || next == nullptr) {
        return;
    }
    Log::Scene("Scene was changed to " + next->Name());
    Scene* root = FindSceneRoot();
    if (root == nullptr) {
        return;
    }
    // Set before Init, so start-up code that asks for CurrentScene gets the new root.
    currentScene_ = root;
    // The load must still finish when a scene's start-up fails.
    try {
        root->Init();
    } catch (const std::exception& error) {
        engine::log::Error("[SceneService] " + engine::ShortTypeNameOf(*root) +
                           " failed to start: " + error.what());
    }
    // Reached after a caught start-up failure as well, so a time scale left by the previous scene
    // does not carry over.
    engine::Time::SetTimeScale(1.0F);
}

Scene* SceneService::FindSceneRoot() const {
    return GetWorld().FindObjectOfType<Scene>();
}

}  // namespace game
