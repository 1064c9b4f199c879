#pragma once

#include <string>

#include "combat/actors/Weapon.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class SoundEventLibrary;
class Transform;
}  // namespace engine

namespace game {

class AnimationEventHandler;

// A boss's gun: its muzzle effect and repeating shot sound while the spreadfire ability fires
// it, and, on the clip event "DropMinigun", the gun body knocked loose, left lying for 5 s,
// sunk out of sight and put back, hidden, under the hand that held it.
class MachineGun final : public Weapon {
public:
    static constexpr const char* kDropMiniGunEvent = "DropMinigun";
    static constexpr float kLyingSeconds = 5.0F;
    static constexpr float kSinkDepth = 3.0F;
    static constexpr float kSinkSeconds = 2.0F;

    engine::Ref<engine::ParticleSystem> shootVfx;  // set on the template
    std::string shootSfx;
    float shootSoundInterval = 0.1F;
    engine::Ref<engine::Rigidbody> weaponRigidbody;  // set on the template
    engine::Vector3 dropForce;
    engine::Ref<engine::Transform> pivot;  // set on the template

    static void Describe(engine::Schema<MachineGun>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::SoundEventLibrary& sounds);

    void Shoot();
    void Stop();
    engine::Transform* GetPivot() const { return pivot.Get(); }
    void DropWeapon();
    bool ShotSoundRunning() const { return shootSoundTween_.IsActive(); }

protected:
    void OnInit(ActorView& actorView) override;
    // A pooled body's routine stops with it: a gun still lying about goes back, hidden.
    void OnDisable() override;

private:
    void CleanUp();
    engine::Routine ResetRoutine();

    engine::SoundEventLibrary* sounds_ = nullptr;
    engine::Ref<engine::Transform> ownerParent_;
    engine::Tween shootSoundTween_;
};

}  // namespace game
