/*
 * Checks what an actor carries with it: effects that end when it dies, and a machine gun that
 * sounds while firing and can be dropped. The CarriedParts fixture builds the actor with its child
 * objects and advances the world and the tweens in the same small steps, because a dropped gun
 * goes through timed stages. Sounds are judged by the records of the sound library, and the gun by
 * its parent, its active flag and its rigidbody.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/DisableEffectsOnDeath.h"
#include "combat/actors/MachineGun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "support/WorldFrames.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {
namespace {

class CarriedParts : public ActorRig {
protected:
    // Runs before the members and bases are destroyed, so the objects go while the physics world
    // and the rest of the rig still exist.
    ~CarriedParts() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // Frames with their tweens, in game time.
    void Frames(int count, float dt) {
        // World and tweens take turns frame by frame. Running all world frames first would let
        // timers in the world get ahead of the tweens. This overload also hides the inherited
        // Frames that takes only a count.
        for (int i = 0; i < count; ++i) {
            test_support::RunWorldFrames(scene.GetWorld(), 1, dt);
            engine::TweenManager::Current().Update(dt, dt);
        }
    }
    int Played(const std::string& key) {
        int played = 0;
        for (const auto& record : soundLibrary.Records()) {
            // The comparison adds 1 or 0. Only Play records count, so stopping a sound doesn't
            // change the number.
            played += record.action == engine::SoundRecord::Action::Play && record.key == key;
        }
        return played;
    }
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* child = scene.GetWorld().CreateGameObject(name);
        child->transform()->SetParent(parent.transform(), false);
        return *child;
    }

    engine::PhysicsWorld physics{scene.GetWorld()};
};

TEST_F(CarriedParts, ADeathStopsTheListedEffectsAndClearsTheirParticles) {
    auto& object = MakeActor<ActorHealth, DisableEffectsOnDeath>("burning walker");
    auto* smoke = Child(object, "Smoke").AddComponent<engine::ParticleSystem>();
    // The settings are changed in a copy and handed back with SetMain. Looping matters because the
    // effect would otherwise end by itself, and the test couldn't tell that from being stopped by
    // the death.
    engine::ParticleMainSettings main = smoke->Main();
    main.loop = true;
    smoke->SetMain(main);
    smoke->Emit(5);
    smoke->Play();
    object.GetComponent<DisableEffectsOnDeath>()->particleSystems.emplace_back(smoke);
    // Its listener is attached on enable, as a pooled body's is on each spawn.
    object.SetActive(false);
    object.SetActive(true);
    auto& health = *object.GetComponent<ActorHealth>();
    health.SetMaxHealth(10);
    // Without live particles here, the final count of 0 would prove nothing.
    ASSERT_GT(smoke->ParticleCount(), 0);

    // Damage equal to the full health of 10 is enough to kill.
    health.TakeDamage(DamageArgs(10, nullptr, &health, 0.0F, 0.0F, engine::Vector3::zero));
    EXPECT_FALSE(smoke->IsEmitting());
    EXPECT_EQ(smoke->ParticleCount(), 0);
}

TEST_F(CarriedParts, TheGunSoundsWhileItFiresAndStopsWithIt) {
    auto& object = MakeActor<ActorHealth, MachineGun>("gunner");
    auto& gun = *object.GetComponent<MachineGun>();
    gun.shootSfx = "minigun";
    gun.Shoot();
    Frames(10, 0.05F);  // 0.5 s
    EXPECT_TRUE(gun.ShotSoundRunning());
    // Kept to compare after Stop: another half second must not add a single play.
    const int played = Played("minigun");
    EXPECT_GE(played, 4);
    EXPECT_LE(played, 5);
    gun.Stop();
    Frames(10, 0.05F);
    EXPECT_FALSE(gun.ShotSoundRunning());
    EXPECT_EQ(Played("minigun"), played);
}

TEST_F(CarriedParts, ADroppedGunLiesFiveSecondsSinksAndEndsHiddenInTheHand) {
    auto& object = MakeActor<ActorHealth, MachineGun>("gunner");
    object.transform()->SetPosition({0.0F, 1.0F, 0.0F});
    engine::GameObject& hand = Child(object, "Hand");
    engine::GameObject& body = Child(hand, "Gun");
    // An offset from the hand makes the move visible: after the drop the gun is at the hand
    // itself, and at the end its local position is zero and not this offset.
    body.transform()->SetLocalPosition({0.3F, 0.0F, 0.5F});
    body.AddComponent<engine::BoxCollider>();
    auto* rigidbody = body.AddComponent<engine::Rigidbody>();
    rigidbody->SetKinematic(true);
    auto& gun = *object.GetComponent<MachineGun>();
    gun.weaponRigidbody = rigidbody;
    gun.dropForce = {0.0F, 2.0F, 4.0F};
    // Called while the gun still hangs in the hand, the parent it has to return to at the end.
    gun.Init(*object.GetComponent<ActorView>());

    gun.DropWeapon();
    EXPECT_EQ(body.transform()->Parent(), nullptr);
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_FALSE(rigidbody->IsKinematic());
    EXPECT_EQ(body.transform()->Position(), hand.transform()->Position())
        << "dropped from the hand";
    Frames(4, 0.05F);
    // The drop force has z = +4, yet the gun must fly towards negative z, so the forward part is
    // turned round.
    EXPECT_LT(rigidbody->Velocity().z, 0.0F) << "knocked backwards";

    Frames(98, 0.05F);  // 5.1 s
    EXPECT_TRUE(rigidbody->IsKinematic());
    // Measured once the body is kinematic, so gravity no longer moves it and any further loss of
    // height is the sinking.
    const float lying = body.transform()->Position().y;
    Frames(20, 0.05F);  // 6.1 s: sinking
    EXPECT_LT(body.transform()->Position().y, lying);
    EXPECT_TRUE(body.ActiveSelf());
    Frames(20, 0.05F);  // 7.1 s
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_EQ(body.transform()->Parent(), hand.transform());
    EXPECT_EQ(body.transform()->LocalPosition(), engine::Vector3::zero);
    EXPECT_FALSE(rigidbody->IsKinematic());
}

// The dropped gun has no parent, so switching off the actor doesn't reach it through the
// hierarchy. The gun component has to hide it and hang it back in the hand itself.
TEST_F(CarriedParts, AGunStillLyingWhenItsBodyIsPooledGoesBackHidden) {
    auto& object = MakeActor<ActorHealth, MachineGun>("gunner");
    engine::GameObject& hand = Child(object, "Hand");
    engine::GameObject& body = Child(hand, "Gun");
    auto* rigidbody = body.AddComponent<engine::Rigidbody>();
    auto& gun = *object.GetComponent<MachineGun>();
    gun.weaponRigidbody = rigidbody;
    gun.Init(*object.GetComponent<ActorView>());
    gun.DropWeapon();
    // Only 0.1 s after the drop, long before the gun would sink and return by itself.
    Frames(2, 0.05F);
    object.SetActive(false);
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_EQ(body.transform()->Parent(), hand.transform());
}

}  // namespace
}  // namespace game::actor_test
