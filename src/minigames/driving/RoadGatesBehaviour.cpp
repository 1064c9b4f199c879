/*
 * Checks the car's distance every frame and opens the gates a single time. Construct hands in the
 * sound service, Update measures the gap along x, and Open starts the clip, raises the event and
 * then drives sound and music. The flag set in Open ends all later checks.
 */
#include "minigames/driving/RoadGatesBehaviour.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

void RoadGatesBehaviour::Describe(engine::Schema<RoadGatesBehaviour>& s) {
    s.Field("carTransform", &RoadGatesBehaviour::carTransform);
    s.Field("openGatesDistance", &RoadGatesBehaviour::openGatesDistance);
    s.Field("gatesOpenAnimationClip", &RoadGatesBehaviour::gatesOpenAnimationClip);
    s.Field("animation", &RoadGatesBehaviour::animation);
    s.Field("gatesSmashed", &RoadGatesBehaviour::gatesSmashed);
}

void RoadGatesBehaviour::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &RoadGatesBehaviour::Construct);
}

void RoadGatesBehaviour::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void RoadGatesBehaviour::Update() {
    if (gatesOpened_) {
        return;
    }
    const engine::Transform* car = carTransform.Get();
    if (car == nullptr) {
        // Update comes back here every frame while the car is unset, so the flag keeps the error
        // to one line.
        if (!reportedNoCar_) {
            reportedNoCar_ = true;
            engine::log::Error("RoadGatesBehaviour on " + gameObject()->Name() +
                               " names no car; the gates stay closed");
        }
        return;
    }
    // Signed: gates the car has passed open at once.
    if (transform()->Position().x - car->Position().x < openGatesDistance) {
        // With the gates at x = 100 and a distance of 15, a car at 84 leaves a gap of 16 and
        // nothing happens; at 86 the gap is 14 and they open.
        Open();
    }
}

void RoadGatesBehaviour::Open() {
    // Set before the event is raised, so a handler that asks GatesOpened already gets true.
    gatesOpened_ = true;
    const engine::AnimationClip* clip = gatesOpenAnimationClip.Get();
    // A missing player or clip skips only the animation; the event, sound and music still follow.
    if (engine::LegacyAnimation* player = animation.Get(); player != nullptr && clip != nullptr) {
        player->Play(clip->name);
    }
    gatesSmashedEvent_();
    if (sounds_ == nullptr) {
        return;
    }
    sounds_->PlayAt(gatesSmashed, transform()->Position());
    if (IMusicController* music = sounds_->MusicController()) {
        music->HandleTruckHitGates();
    }
}

}  // namespace game
