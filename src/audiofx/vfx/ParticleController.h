#pragma once

#include <string>
#include <vector>

#include "audiofx/vfx/IParticleModule.h"
#include "audiofx/vfx/ParticleAction.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/IParticleEffect.h"
#include "foundation/contracts/audiofx/IPooledParticleEffect.h"
#include "foundation/utils/Observable.h"

namespace game {

// The one way game code plays a particle effect: on the root of an effect that carries its
// particle system, with child systems below. It plays in place, at a position or as a pooled
// copy, stops with its children, and runs its timed end action while the scene's
// ParticleHandler drives it. Without a particle system it logs once and does nothing.
class ParticleController : public engine::Component,
                           public IParticleEffect,
                           public IPooledParticleEffect {
public:
    // The template's identity and the key of the effect pool; copies keep it.
    std::string id;

    static void Describe(engine::Schema<ParticleController>& s);

    // Finds the system and the modules on first use, then registers with the handler.
    engine::ParticleSystem* ParticleSystem();
    void Init();

    void Play(ParticleAction action);
    void Play(const engine::Vector3& position, ParticleAction action);
    // Plays a copy from the effect pool at `position`, treating this one as the template,
    // which stays untouched. Null (logged) without a pool.
    ParticleController* PlayFromPool(const engine::Vector3& position, ParticleAction action);
    engine::Transform* PlayCopyUntilDisabled(const engine::Vector3& position) override;
    // Lets live particles finish, and zeroes the four timers.
    void Stop() override;
    void PlayUntilDisabled() override { Play(ParticleAction::Disable); }
    void ResetSystem();
    // Back to the effect pool (deactivated).
    void Put();
    // The longest duration among the hierarchy's systems; 0 without any.
    float GetDuration() const;

    // The handler's frame step: the play-state watch, the clock and the end action.
    void Process(float scaledDelta);
    void ProcessModules();

    bool IsPlaying() const { return isPlaying_; }
    // How often it was played; a pooled copy played again has been handed to someone else.
    unsigned PlayCount() const { return playCount_; }
    ParticleAction Action() const { return action_; }
    std::vector<engine::Ref<IParticleModule>>& ParticleModules() { return modules_; }
    float timeLapsed = 0.0f;
    float timeStop = 0.0f;
    float timeDisable = 0.0f;
    float timeDestroy = 0.0f;
    // Set to true each time the effect is seen to start playing.
    Observable<bool> Restart{false};
    engine::Event<> OnPlay;
    engine::Event<> OnStop;

protected:
    void Awake() override;
    void OnEnable() override { timeLapsed = 0.0f; }
    void OnDestroy() override;

private:
    void SetStopAction(engine::ParticleStopAction stopAction);
    bool Looping() const;

    engine::Ref<engine::ParticleSystem> system_;
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
    std::vector<engine::Ref<IParticleModule>> modules_;
    ParticleAction action_ = ParticleAction::Default;
    unsigned playCount_ = 0;
    bool isPlaying_ = false;
    bool initialized_ = false;
};

}  // namespace game
