#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

// A zombie's death splash with a fixed life in game time: each Play restarts the wait, and
// when a wait runs out the splash stops emitting and raises OnFinish for its pool. A scene
// change stops a pending wait, and then OnFinish never comes.
class DeathSplashVfx : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::ParticleSystem> deathSplashEffect;
    float delayOfPooling = 0.0f;

    static void Describe(engine::Schema<DeathSplashVfx>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    // Fixes the life at the current delayOfPooling.
    void Construct();
    void Play();

    engine::Event<DeathSplashVfx&> OnFinish;

private:
    void Finish();

    float life_ = 0.0f;
    engine::RoutineHandle pending_;
};

}  // namespace game
