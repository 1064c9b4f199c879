#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/audiofx/Events.h"

namespace game {

class IAssets;
class ISounds;

// The player model's own sounds, played at the model when its clips call for them: steps
// (only while the player moves), the attack cancel and the weapon swing. The three sound
// events are loaded at start; a clip event that comes before its sound has loaded is silent.
class PlayerSoundAnimEvents final : public engine::Component,
                                    public engine::IAnimationEventReceiver,
                                    public engine::IInjectable {
public:
    static void Describe(engine::Schema<PlayerSoundAnimEvents>&) {}
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IAssets& assets, ISounds& sounds);

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void PlayerFootstepSoundEvent();
    void PlayerAttackCancelSound();
    void PlayerWeaponSwingSound();

protected:
    void Start() override;

private:
    engine::Task<void> LoadSounds();
    void PlayHere(const SoundEventKey& sound);

    IAssets* assets_ = nullptr;
    ISounds* sounds_ = nullptr;
    SoundEventKey playerFootstep_;
    SoundEventKey playerAttackCancelSound_;
    SoundEventKey playerWeaponSwingSound_;
};

}  // namespace game
