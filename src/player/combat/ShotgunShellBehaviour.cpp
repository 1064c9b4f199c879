#include "player/combat/ShotgunShellBehaviour.h"

#include "engine/core/Log.h"
#include "foundation/scenes/Scene.h"
#include "player/behaviour/AnimationEvents.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/CombatWeaponVisual.h"

namespace game {

void ShotgunShellBehaviour::Describe(engine::Schema<ShotgunShellBehaviour>& s) {
    s.Field("shellVfx", &ShotgunShellBehaviour::shellVfx);
    s.Field("weaponVisual", &ShotgunShellBehaviour::weaponVisual);
}

void ShotgunShellBehaviour::Awake() {
    Scene::Ready([self = engine::Ref<ShotgunShellBehaviour>(this)] {
        if (ShotgunShellBehaviour* shell = self.Get()) {
            shell->ListenToPlayer();
        }
    });
}

void ShotgunShellBehaviour::ListenToPlayer() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    auto* animation = player != nullptr ? player->GetPlugin<PlayerAnimation>() : nullptr;
    AnimationEvents* events = animation != nullptr ? animation->AnimationEvents() : nullptr;
    if (events == nullptr) {
        engine::log::Warning(kNoPlayer);
        return;
    }
    playerEvents_ = engine::ScopedSubscription(
        events->OnEvent, [this](const std::string& eventName) { AnimationEvent(eventName); });
}

void ShotgunShellBehaviour::AnimationEvent(const std::string& eventName) {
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
