/*
 * Watches the car's x position each frame and ends the drive once it passes this object. Update
 * checks that everything needed is there, Fire hides the car and starts the cinematic, and the
 * completion callback raises the event that companions subscribe to. The triggered_ flag stops
 * Update from firing a second time.
 */
#include "minigames/driving/CarCinematicTrigger.h"

#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "minigames/driving/CarBehaviour.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void CarCinematicTrigger::Describe(engine::Schema<CarCinematicTrigger>& s) {
    s.Field("cinematic", &CarCinematicTrigger::cinematic);
    s.Field("carEngineEventToStop", &CarCinematicTrigger::carEngineEventToStop);
}

void CarCinematicTrigger::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CarCinematicTrigger::Construct);
}

void CarCinematicTrigger::Construct(ICinematicsService& cinematicsService,
                                    IAnalyticsService& analyticsService,
                                    engine::SoundEventLibrary& sounds) {
    cinematicsService_ = &cinematicsService;
    analyticsService_ = &analyticsService;
    sounds_ = &sounds;
}

void CarCinematicTrigger::HandleCinematicCompleted() {
    cinematicCompleted_();
}

void CarCinematicTrigger::Update() {
    if (triggered_) {
        return;
    }
    CarBehaviour* car = CarBehaviour::Instance();
    // The road runs towards higher x, and drawing level is not enough: with the trigger at 100, a
    // car at 100 does not fire it but one at 100.1 does.
    if (car == nullptr || car->transform()->Position().x <= transform()->Position().x) {
        return;
    }
    // triggered_ stays false here, so the check repeats each frame and the trigger still fires if
    // the missing part turns up. ReportOnce keeps the log to one line meanwhile.
    if (cinematic.Get() == nullptr || cinematicsService_ == nullptr) {
        ReportOnce(cinematic.Get() == nullptr ? "no cinematic" : "no cinematics service");
        return;
    }
    Fire(*car->gameObject());
}

// Relies on Update having checked that the cinematic and its service exist.
void CarCinematicTrigger::Fire(engine::GameObject& car) {
    car.SetActive(false);
    // Set before Play, so a completion raised during that call already finds Triggered true.
    triggered_ = true;
    // The cinematic can outlast this component, so the callback goes through a Ref.
    const engine::Ref<CarCinematicTrigger> self(this);
    const auto completed = [self] {
        if (CarCinematicTrigger* trigger = self.Get()) {
            trigger->HandleCinematicCompleted();
        }
    };
    // A refused cinematic must not leave the road without an end.
    if (!cinematicsService_->Play(cinematic.Get(), completed, true)) {
        engine::log::Error("CarCinematicTrigger on " + gameObject()->Name() +
                           ": the cinematic was refused; the road ends without it");
        // Raises the same event as a finished cinematic, so the companions carry on as usual. The
        // engine sound and the analytics step below are handled either way.
        completed();
    }
    if (sounds_ != nullptr && !carEngineEventToStop.empty()) {
        // StopEvent takes one mode per call, and the trigger does not know in which mode the
        // engine loop was started, so it goes through all three.
        for (const engine::SoundMode mode : {engine::SoundMode::Flat, engine::SoundMode::AtPosition,
                                             engine::SoundMode::Attached}) {
            sounds_->StopEvent(carEngineEventToStop, mode, kEngineFadeOut);
        }
    }
    if (analyticsService_ != nullptr) {
        analyticsService_->SendIntroductionStep(kCinematicStep);
    }
}

void CarCinematicTrigger::ReportOnce(const std::string& missing) {
    if (!reported_) {
        reported_ = true;
        engine::log::Error("CarCinematicTrigger on " + gameObject()->Name() + ": " + missing +
                           "; the road has no end");
    }
}

}  // namespace game
