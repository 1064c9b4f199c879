#pragma once

#include "engine/camera/CameraShaker.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

class CarMovement;
class RoadGatesBehaviour;
class Smashable;
class SmashTrigger;

// Jolts the game camera as the car hits a road edge, bursts the gates and ploughs through
// every (interval + 1)-th zombie.
class DrivingCameraShakeLauncher : public engine::Component {
public:
    engine::Ref<RoadGatesBehaviour> gates;   // may be unset
    engine::Ref<CarMovement> carMovement;    // set in the scene
    engine::Ref<SmashTrigger> smashTrigger;  // set in the scene
    int cameraShakeOnZombieHitInterval = 0;
    engine::AssetRef<engine::CameraShakePreset> zombieHitShakePreset;
    engine::AssetRef<engine::CameraShakePreset> gatesHitShakePreset;
    engine::AssetRef<engine::CameraShakePreset> wallHitShakePreset;

    static void Describe(engine::Schema<DrivingCameraShakeLauncher>& s);

    int ZombieHitCounter() const { return zombieHitCounter_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnZombieHit();
    // An unknown preset is logged naming it and plays nothing.
    void Play(const engine::AssetRef<engine::CameraShakePreset>& preset);

    int zombieHitCounter_ = 0;
    engine::ScopedSubscription gatesSmashed_;
    engine::ScopedSubscription wallSmashed_;
    engine::ScopedSubscription zombieHit_;
};

}  // namespace game
