/*
 * Listens to the weapon visual's animation events from Awake on and turns the two slide events
 * into slide movement and a shell effect; other event names do nothing. The subscription captures
 * this object, so visualEvents_ holds it until OnDestroy resets it.
 */
#include "player/combat/ShotgunShellBehaviour.h"

#include "engine/core/Log.h"
#include "player/combat/CombatWeaponVisual.h"

namespace game {

void ShotgunShellBehaviour::Describe(engine::Schema<ShotgunShellBehaviour>& s) {
    s.Field("shellVfx", &ShotgunShellBehaviour::shellVfx);
    s.Field("weaponVisual", &ShotgunShellBehaviour::weaponVisual);
}

void ShotgunShellBehaviour::Awake() {
    CombatWeaponVisual* visual = weaponVisual.Get();
    if (visual == nullptr) {
        engine::log::Warning(kNoWeaponVisual);
        return;
    }
    visualEvents_ = engine::ScopedSubscription(
        visual->OnAnimationEvent,
        [this](const std::string& eventName) { AnimationEvent(eventName); });
}

void ShotgunShellBehaviour::AnimationEvent(const std::string& eventName) {
    // Looked up anew for each event: without a visual the shell effect still plays and only the
    // slide is skipped.
    CombatWeaponVisual* visual = weaponVisual.Get();
    if (eventName == kPullSlide) {
        if (visual != nullptr) {
            visual->UpdateSlide();
        }
        if (engine::ParticleSystem* shell = shellVfx.Get()) {
            shell->Play(true);
        }
    } else if (eventName == kReleaseSlide && visual != nullptr) {
        visual->ResetSlide();
    }
}

}  // namespace game
