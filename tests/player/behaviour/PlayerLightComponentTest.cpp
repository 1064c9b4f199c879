/*
 * Fires one shot per damage type through the player's light component and checks whether the
 * muzzle flash lights and follows the player. It needs just a bare world: the flash is wired by
 * hand and OnBulletShot is called directly, without the player rig.
 */
#include <gtest/gtest.h>

#include "config/records/CombatWeaponConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "player/behaviour/PlayerLightComponent.h"
#include "world/lights/LightSource.h"

namespace game {
namespace {

// Every shot lights the muzzle flash on the player, but a silent weapon's.
TEST(PlayerMuzzleFlash, EveryWeaponButASilentOneFlashesOnThePlayer) {
    engine::World world;
    for (const DamageType type : {DamageType::Bullet, DamageType::Explosive, DamageType::Silent,
                                  DamageType::Acid, DamageType::AcidExplosive}) {
        // A new player and flash for each type keep a flash lit by one shot from passing for the
        // result of the next.
        engine::GameObject* player = world.CreateGameObject("Player");
        auto* component = player->AddComponent<PlayerLightComponent>();
        engine::GameObject* muzzle = world.CreateGameObject("MuzzleFlash", *player->transform());
        muzzle->SetActive(false);
        auto* flash = muzzle->AddComponent<LightSource>();
        flash->lightType = LightType::Flash;
        component->muzzleFlashLight = flash;

        CombatWeaponConfig weapon;
        weapon.damageType = type;
        component->OnBulletShot(weapon);
        EXPECT_EQ(flash->Lit(), type != DamageType::Silent) << static_cast<int>(type);
        if (flash->Lit()) {
            EXPECT_EQ(flash->Target(), player->transform());
        }
        player->Destroy();
    }
}

}  // namespace
}  // namespace game
