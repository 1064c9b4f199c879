/*
 * Plays a particle system and ends it by a timed action. The system is looked up lazily: Play,
 * Stop and ProcessModules go through ParticleSystem(), which runs Init on first use and registers
 * the controller with ParticleHandler. From then on Process compares the system's play state with
 * the last one seen, advances timeLapsed and applies the action chosen in Play. Stop zeroes the
 * timers, so they have to be set again before another timed run.
 */
#include "audiofx/vfx/ParticleController.h"

#include <algorithm>

#include "audiofx/vfx/IEffectPool.h"
#include "audiofx/vfx/ParticleHandler.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void ParticleController::Describe(engine::Schema<ParticleController>& s) {
    s.Field("id", &ParticleController::id);
    s.Implements<IParticleEffect>();
    s.Implements<IPooledParticleEffect>();
}

void ParticleController::Awake() {
    for (engine::ParticleSystem* system :
         gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        systems_.emplace_back(system);
    }
}

void ParticleController::OnDestroy() {
    ParticleHandler::Remove(*this);
}

engine::ParticleSystem* ParticleController::ParticleSystem() {
    if (!initialized_) {
        Init();
    }
    return system_.Get();
}

void ParticleController::Init() {
    // Set before the lookup, so a missing system is logged once and not searched for again by the
    // next ParticleSystem() call.
    initialized_ = true;
    system_ = GetComponent<engine::ParticleSystem>();
    for (IParticleModule* module : gameObject()->GetComponentsInChildren<IParticleModule>(true)) {
        modules_.emplace_back(module);
    }
    if (system_.Get() == nullptr) {
        engine::log::Error("[ParticleController] " + Name() +
                           " has no particle system; it plays nothing");
        return;
    }
    ParticleHandler::Register(*this);
    // A system that runs out by itself deactivates its object. For a looping one, Play and Stop
    // switch the action instead.
    if (!Looping()) {
        SetStopAction(engine::ParticleStopAction::Disable);
    }
}

bool ParticleController::Looping() const {
    return system_.Get() != nullptr && system_.Get()->Main().loop;
}

// Needs a live system_, which callers check first. The settings are read, changed and written back
// whole, so the others keep their values.
void ParticleController::SetStopAction(engine::ParticleStopAction stopAction) {
    engine::ParticleMainSettings main = system_.Get()->Main();
    main.stopAction = stopAction;
    system_.Get()->SetMain(main);
}

void ParticleController::Play(ParticleAction action) {
    engine::ParticleSystem* system = ParticleSystem();
    if (system == nullptr) {
        return;
    }
    action_ = action;
    if (Looping()) {
        SetStopAction(engine::ParticleStopAction::None);
    }
    ++playCount_;
    // Activated before the system is played; waking an inactive object also runs OnEnable, which
    // puts timeLapsed back to 0.
    gameObject()->SetActive(true);
    system->Play(true);
    OnPlay.Raise();
}

void ParticleController::Play(const engine::Vector3& position, ParticleAction action) {
    if (ParticleSystem() == nullptr) {
        return;
    }
    transform()->SetPosition(position);
    Play(action);
}

ParticleController* ParticleController::PlayFromPool(const engine::Vector3& position,
                                                     ParticleAction action) {
    IEffectPool* pool = IEffectPool::Current();
    if (pool == nullptr) {
        engine::log::Error("[ParticleController] no effect pool in the scene to play " + Name());
        return nullptr;
    }
    ParticleController* copy = pool->Take(*this);
    if (copy != nullptr) {
        copy->Play(position, action);
    }
    return copy;
}

engine::Transform* ParticleController::PlayCopyUntilDisabled(const engine::Vector3& position) {
    ParticleController* copy = PlayFromPool(position, ParticleAction::Disable);
    return copy != nullptr ? copy->transform() : nullptr;
}

void ParticleController::Stop() {
    engine::ParticleSystem* system = ParticleSystem();
    if (system == nullptr) {
        return;
    }
    // Play left a looping system with no stop action; switching to Disable now lets the object
    // deactivate once the system has finished.
    if (Looping()) {
        SetStopAction(engine::ParticleStopAction::Disable);
    }
    system->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    OnStop.Raise();
    ResetSystem();
}

void ParticleController::ResetSystem() {
    timeLapsed = 0.0f;
    timeStop = 0.0f;
    timeDisable = 0.0f;
    timeDestroy = 0.0f;
}

void ParticleController::Put() {
    if (IEffectPool* pool = IEffectPool::Current()) {
        pool->Put(*this);
        return;
    }
    gameObject()->SetActive(false);
}

float ParticleController::GetDuration() const {
    float longest = 0.0f;
    // Durations are compared, not added: systems of 1.5 and 0.8 seconds give 1.5. Destroyed
    // systems are skipped, and before Awake the list is empty, giving 0.
    for (const engine::Ref<engine::ParticleSystem>& system : systems_) {
        if (const engine::ParticleSystem* live = system.Get()) {
            longest = std::max(longest, live->Main().duration);
        }
    }
    return longest;
}

void ParticleController::ProcessModules() {
    const bool playing = ParticleSystem() != nullptr && system_.Get()->IsPlaying();
    // Runs once per change from playing to stopped, since isPlaying_ is cleared here; modules
    // destroyed meanwhile are skipped.
    if (isPlaying_ && !playing) {
        timeLapsed = 0.0f;
        isPlaying_ = false;
        for (const engine::Ref<IParticleModule>& module : modules_) {
            if (IParticleModule* live = module.Get()) {
                live->Stop();
            }
        }
    }
    if (!isPlaying_ && playing) {
        timeLapsed = 0.0f;
        isPlaying_ = true;
        Restart.SetValue(true);
    }
}

void ParticleController::Process(float scaledDelta) {
    ProcessModules();
    engine::ParticleSystem* system = system_.Get();
    if (system == nullptr) {
        return;
    }
    timeLapsed += scaledDelta;
    switch (action_) {
        case ParticleAction::Destroy:
            if (timeDestroy > 0.0f && timeLapsed >= timeDestroy) {
                gameObject()->Destroy();
            }
            break;
        case ParticleAction::Disable:
            // Zero means no timed end. With timeDisable at 2, the step that takes timeLapsed from
            // 1.99 to 2.01 ends the effect. Stop() zeroes timeDisable, but the branch is already
            // taken, so the object is still deactivated in the same step.
            if (timeDisable > 0.0f && timeLapsed >= timeDisable) {
                if (system->IsPlaying()) {
                    Stop();
                }
                gameObject()->SetActive(false);
            }
            break;
        case ParticleAction::Stop:
            // Zero is no exception here: with timeStop at 0 a playing system is stopped on the
            // first step.
            if (system->IsPlaying() && timeLapsed >= timeStop) {
                Stop();
            }
            break;
        case ParticleAction::Default:
            break;
    }
}

}  // namespace game
