/*
 * Turns the car's state into sound and particles. Init subscribes to the start of the drive, which
 * shows the skid marks and, after a delay, starts the engine loop. Update copies the steering
 * amount into intensity_, which the playing loop reads through a callback, and FixedUpdate polls
 * the walls for sparks. OnDestroy undoes the subscription and fades the loop out.
 */
#include "minigames/driving/CarEffects.h"

#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Instantiator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/Async.h"
#include "minigames/driving/CarBehaviour.h"
#include "minigames/driving/CarMovement.h"

namespace game {

void CarEffects::Describe(engine::Schema<CarEffects>& s) {
    s.Field("sparksLeftPs", &CarEffects::sparksLeftPs);
    s.Field("sparksRightPs", &CarEffects::sparksRightPs);
    s.Field("sparksEmitionAmount", &CarEffects::sparksEmitionAmount).AtLeast(0.0);
    s.Field("skidmarksEffect", &CarEffects::skidmarksEffect);
    s.Field("sparksSE", &CarEffects::sparksSE);
    s.Field("engineLoopSE", &CarEffects::engineLoopSE);
}

void CarEffects::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CarEffects::Construct);
}

void CarEffects::Construct(engine::SoundEventLibrary& sounds) {
    sounds_ = &sounds;
}

void CarEffects::Init(CarBehaviour& carBehaviour) {
    carBehaviour_ = &carBehaviour;
    // Has to run before the car raises the event, or the engine loop and skid marks never start.
    // The id is kept because OnDestroy unsubscribes by it.
    drivingStarted_ = carBehaviour.OnDrivingStarted().Subscribe([this] { OnDrivingStarted(); });
}

void CarEffects::OnDrivingStarted() {
    if (engine::GameObject* skidmarks = skidmarksEffect.Get()) {
        skidmarks->SetActive(true);
    }
    // The component can be destroyed during the delay, so it is looked up again through the Ref
    // before anything is played.
    Async::Delay(kEngineStartDelay, [self = engine::Ref<CarEffects>(this)] {
        CarEffects* effects = self.Get();
        if (effects == nullptr || effects->sounds_ == nullptr || effects->engineLoopSE.empty()) {
            return;
        }
        engine::SoundParameters intensity;
        // Passed as a function, not a number, so the sound can follow intensity_ after it has
        // started. Once the component is gone it reports 0.
        intensity.intensity = [self] {
            const CarEffects* alive = self.Get();
            return alive != nullptr ? alive->intensity_ : 0.0f;
        };
        // The loop is tied to this transform, the same one OnDestroy passes to StopAt.
        effects->sounds_->PlayAttached(effects->engineLoopSE, *effects->transform(), intensity);
    });
}

void CarEffects::Update() {
    const CarBehaviour* car = carBehaviour_.Get();
    // Without a car or its movement the last intensity stays; before the first update that is 1.
    if (car != nullptr && car->Movement() != nullptr) {
        intensity_ = car->Movement()->SteerAmountForSound();
    }
}

// Contact is polled, not signalled, so each fixed step spent at a wall emits another burst and
// plays the spark sound again.
void CarEffects::FixedUpdate() {
    const CarBehaviour* car = carBehaviour_.Get();
    const CarMovement* movement = car != nullptr ? car->Movement() : nullptr;
    if (movement == nullptr) {
        return;
    }
    if (movement->TouchingWallLeft()) {
        Sparkle(sparksRightPs.Get());
    }
    if (movement->TouchingWallRight()) {
        Sparkle(sparksLeftPs.Get());
    }
}

// Particles and sound are independent: a side with no particle system still makes the noise, and
// an empty key still shows the sparks.
void CarEffects::Sparkle(engine::ParticleSystem* sparks) {
    if (sparks != nullptr) {
        sparks->Emit(sparksEmitionAmount);
    }
    if (sounds_ != nullptr && !sparksSE.empty()) {
        sounds_->PlayAt(sparksSE, transform()->Position());
    }
}

void CarEffects::OnDestroy() {
    CarBehaviour* car = carBehaviour_.Get();
    if (car == nullptr) {
        return;
    }
    car->OnDrivingStarted().Unsubscribe(drivingStarted_);
    if (sounds_ != nullptr) {
        sounds_->StopAt(*transform(), kEngineFadeOut);
    }
}

}  // namespace game
