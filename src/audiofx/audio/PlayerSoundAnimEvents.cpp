/*
 * Turns named animation events into sounds at the model's position. Start launches a load that
 * fills in the three sound keys one by one, and OnAnimationEvent picks the method to call by the
 * event's function name. Construct has to run before Start, or nothing is loaded.
 */
#include "audiofx/audio/PlayerSoundAnimEvents.h"

#include <utility>

#include "assets/IAssets.h"
#include "engine/audio/SoundEvent.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void PlayerSoundAnimEvents::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &PlayerSoundAnimEvents::Construct);
}

void PlayerSoundAnimEvents::Construct(IAssets& assets, ISounds& sounds) {
    assets_ = &assets;
    sounds_ = &sounds;
}

void PlayerSoundAnimEvents::Start() {
    if (assets_ != nullptr) {
        LoadSounds().Forget();
    }
}

engine::Task<void> PlayerSoundAnimEvents::LoadSounds() {
    // The component may be gone by the time a load finishes. The watch is taken before the first
    // wait and checked after each one, before any member is touched again.
    const engine::LifetimeWatch alive = Watch();
    for (auto [key, field] : {std::pair{"playerFootstepSound", &playerFootstep_},
                              {"playerAttackCancel", &playerAttackCancelSound_},
                              {"playerWeaponSwing", &playerWeaponSwingSound_}}) {
        const std::shared_ptr<engine::SoundEvent> loaded =
            co_await assets_->LoadAsync<engine::SoundEvent>(key,
                                                            std::string(IAssets::kCommonCategory));
        if (alive.Expired()) {
            co_return;
        }
        // A key is stored only once its sound has loaded. A failed load leaves that key unset and
        // the loop goes on to the next.
        if (loaded != nullptr) {
            *field = key;
        }
    }
}

bool PlayerSoundAnimEvents::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "PlayerFootstepSoundEvent") {
        PlayerFootstepSoundEvent();
    } else if (event.functionName == "PlayerAttackCancelSound") {
        PlayerAttackCancelSound();
    } else if (event.functionName == "PlayerWeaponSwingSound") {
        PlayerWeaponSwingSound();
    } else {
        // False tells the caller that the event was not one of these three.
        return false;
    }
    return true;
}

// A step event from a clip that plays while the player stands still makes no sound.
void PlayerSoundAnimEvents::PlayerFootstepSoundEvent() {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player != nullptr && player->Movement().IsPlayerMoving()) {
        PlayHere(playerFootstep_);
    }
}

void PlayerSoundAnimEvents::PlayerAttackCancelSound() {
    PlayHere(playerAttackCancelSound_);
}

void PlayerSoundAnimEvents::PlayerWeaponSwingSound() {
    PlayHere(playerWeaponSwingSound_);
}

void PlayerSoundAnimEvents::PlayHere(const SoundEventKey& sound) {
    if (sounds_ != nullptr) {
        sounds_->PlayAt(sound, transform()->Position());
    }
}

}  // namespace game
