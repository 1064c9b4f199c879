/*
 * Turns three game events into camera shakes, each with its own preset. Gate, wall and zombie
 * subscriptions all end in Play, which finds the shaker through the current camera; zombie hits
 * first pass a counter that thins them out.
 */
#include "minigames/driving/DrivingCameraShakeLauncher.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "minigames/driving/CarMovement.h"
#include "minigames/driving/RoadGatesBehaviour.h"
#include "minigames/driving/SmashTrigger.h"

namespace game {

void DrivingCameraShakeLauncher::Describe(engine::Schema<DrivingCameraShakeLauncher>& s) {
    s.Field("gates", &DrivingCameraShakeLauncher::gates);
    s.Field("carMovement", &DrivingCameraShakeLauncher::carMovement);
    s.Field("smashTrigger", &DrivingCameraShakeLauncher::smashTrigger);
    s.Field("cameraShakeOnZombieHitInterval",
            &DrivingCameraShakeLauncher::cameraShakeOnZombieHitInterval)
        .AtLeast(0.0);
    s.Field("zombieHitShakePreset", &DrivingCameraShakeLauncher::zombieHitShakePreset);
    s.Field("gatesHitShakePreset", &DrivingCameraShakeLauncher::gatesHitShakePreset);
    s.Field("wallHitShakePreset", &DrivingCameraShakeLauncher::wallHitShakePreset);
}

void DrivingCameraShakeLauncher::Awake() {
    if (RoadGatesBehaviour* road = gates.Get()) {
        // This subscription lasts from Awake to OnDestroy, so the gates still shake the camera
        // while the component is disabled, unlike the wall and zombie hits.
        gatesSmashed_ = engine::ScopedSubscription(road->OnGatesSmashed(),
                                                   [this] { Play(gatesHitShakePreset); });
    }
}

void DrivingCameraShakeLauncher::OnDestroy() {
    gatesSmashed_.Reset();
}

void DrivingCameraShakeLauncher::OnEnable() {
    if (CarMovement* car = carMovement.Get()) {
        wallSmashed_ =
            engine::ScopedSubscription(car->OnWallSmashed(), [this] { Play(wallHitShakePreset); });
    }
    if (SmashTrigger* trigger = smashTrigger.Get()) {
        zombieHit_ = engine::ScopedSubscription(trigger->OnCollisionHappen(),
                                                [this](Smashable&) { OnZombieHit(); });
    }
}

void DrivingCameraShakeLauncher::OnDisable() {
    // The handlers capture a bare this, so the subscriptions must not outlive the component. The
    // hit counter is not reset here and carries over to the next enable.
    wallSmashed_.Reset();
    zombieHit_.Reset();
}

void DrivingCameraShakeLauncher::OnZombieHit() {
    // With an interval of 2, hits one and two only count; the third makes 3 > 2, shakes and
    // restarts from 0. An interval of 0 shakes on every hit.
    if (++zombieHitCounter_ > cameraShakeOnZombieHitInterval) {
        zombieHitCounter_ = 0;
        Play(zombieHitShakePreset);
    }
}

void DrivingCameraShakeLauncher::Play(const engine::AssetRef<engine::CameraShakePreset>& preset) {
    if (preset.Get() == nullptr) {
        engine::log::Error("DrivingCameraShakeLauncher on " + gameObject()->Name() +
                           ": no shake preset \"" + preset.Key() + "\"; the camera keeps still");
        return;
    }
    // Looked up at each shake, so no camera pointer is kept between events. A missing camera or
    // shaker skips the shake without a log entry.
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    engine::CameraShaker* shaker = camera != nullptr ? camera->Shaker() : nullptr;
    if (shaker != nullptr) {
        shaker->Shake(*preset.Get(), preset.Key());
    }
}

}  // namespace game
