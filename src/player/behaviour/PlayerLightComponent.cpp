/*
 * Ties the combat component's shot event to the muzzle light for as long as the current scene
 * runs. Construct watches for the start of a scene change, Init hooks the shots, and UnSubscribe
 * drops both subscriptions, either when that change starts or when the component is destroyed.
 */
#include "player/behaviour/PlayerLightComponent.h"

#include "config/records/CombatWeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "foundation/scenes/ISceneService.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/PlayerCombat.h"
#include "world/lights/LightSource.h"

namespace game {

void PlayerLightComponent::Describe(engine::Schema<PlayerLightComponent>& s) {
    s.Field("muzzleFlashLight", &PlayerLightComponent::muzzleFlashLight);
}

void PlayerLightComponent::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerLightComponent::Construct);
}

void PlayerLightComponent::Construct(ISceneService& sceneService) {
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { UnSubscribe(); });
}

void PlayerLightComponent::Init(PlayerBehaviour& player) {
    (void)player;
    // Without a PlayerCombat on the same object nothing is subscribed, and no shot reaches the
    // light.
    if (auto* combat = GetComponent<PlayerCombat>()) {
        bulletShot_ = engine::ScopedSubscription(
            combat->OnBulletShot(),
            [this](const CombatWeaponConfig& config) { OnBulletShot(config); });
    }
}

void PlayerLightComponent::OnBulletShot(const CombatWeaponConfig& config) {
    LightSource* flash = muzzleFlashLight.Get();
    // An empty light reference is allowed: the shot is then ignored.
    if (flash != nullptr && config.damageType != DamageType::Silent) {
        flash->Enable(transform());
    }
}

void PlayerLightComponent::UnSubscribe() {
    bulletShot_.Reset();
    sceneChangeStarted_.Reset();
}

}  // namespace game
