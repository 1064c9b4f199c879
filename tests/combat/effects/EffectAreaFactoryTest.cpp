/*
 * Makes explosions and a projectile from small JSON templates and checks how the effect factory
 * and the projectile pool start them, warm them and use them again. The fixture writes a catalogue
 * and the templates, registers the component types they name and binds the services the components
 * are injected with. Initialize begins the warming and a few frames finish it, so both come before
 * the first request. A copy that is put back serves the next request for the same asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/effects/DamageArea.h"
#include "combat/effects/EffectAreaFactory.h"
#include "combat/effects/Explosion.h"
#include "combat/effects/IExplosionConfig.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectilePool.h"
#include "foundation/frame/CoroutineRunner.h"
#include "tests/assets/AssetsFixture.h"
#include "tests/combat/damage/BlastDoubles.h"

namespace assets_test {
namespace {

// The same constant goes into the catalogue and into the requests, which is how a reference finds
// its template.
constexpr const char* kExplosionGuid = "0f7e1b52-3c1a-4d8e-9a6b-5e2f1c0d9a01";
constexpr const char* kProjectileGuid = "0f7e1b52-3c1a-4d8e-9a6b-5e2f1c0d9a02";

// Radius, lifetime and knockback must stay equal to the 4, 0.5 and 10 passed in the value form
// below, or the two activations would differ.
struct Blast final : game::IExplosionConfig {
    float Radius() const override { return 4.0F; }
    float LifeTime() const override { return 0.5F; }
    float KnockbackForce() const override { return 10.0F; }
};

// The default explosion, damage area and projectile templates by address and GUID.
// What the explosions made here are injected with, made before the container that binds them.
struct BlastServices {
    game::damage_test::NoShakes shakes_;
    game::damage_test::RecordedPool returned_;
    game::damage_test::DeliveringFacade damage_;
};

// Bases are constructed in the order written here, so the services exist before AssetsFixture
// receives the function that binds them. Swapping the two would hand out services that are not
// constructed yet.
class EffectAreaFactoryTest : protected BlastServices, public AssetsFixture {
protected:
    EffectAreaFactoryTest()
        : AssetsFixture([this](engine::DiContainer& c) {
              auto* runner =
                  world_.CreateGameObject("Runner")->AddComponent<game::CoroutineRunner>();
              c.Bind<game::ICoroutineRunner>().To<game::CoroutineRunner>().FromInstance(*runner);
              c.Bind<game::IShakeHandlerService>().To<game::damage_test::NoShakes>().FromInstance(
                  shakes_);
              // The effects are injected with this recording pool and not with the factory under
              // test, so an explosion that ends by itself does not slip back into that factory's
              // holder.
              c.Bind<game::IEffectAreaFactory>().To<game::damage_test::RecordedPool>().FromInstance(
                  returned_);
              c.Bind<game::IDamageFacade>().To<game::damage_test::DeliveringFacade>().FromInstance(
                  damage_);
          }) {
        // The names must match the "type" entries in the templates below and must be registered
        // before a template is built.
        auto& types = engine::TypeRegistry::Global();
        types.Register<game::Explosion>("Explosion");
        types.Register<game::DamageArea>("DamageArea");
        types.Register<game::Projectile>("Projectile");
        // The explosion and the projectile can be found by address or GUID, while the damage area
        // has an address alone.
        data_.Write("catalog.json", std::string(R"({"assets":[
            {"address":"prefab_explosion","guid":")") +
                                        kExplosionGuid + R"(","path":"explosion.json",
             "kind":"template","labels":["prefab_explosion"]},
            {"address":"prefab_damage_area","path":"area.json","kind":"template"},
            {"address":"projectile","guid":")" +
                                        kProjectileGuid +
                                        R"(","path":"projectile.json","kind":"template"}]})");
        data_.Write("explosion.json",
                    R"({"objects":[{"name":"Explosion","components":[{"type":"Explosion"}]}]})");
        data_.Write("area.json",
                    R"({"objects":[{"name":"Area","components":[{"type":"DamageArea"}]}]})");
        data_.Write("projectile.json",
                    R"({"objects":[{"name":"Shot","components":[{"type":"Projectile"}]}]})");
    }
    // Looks at the root objects of the active scene, not at their children, and gives null when
    // none has the name.
    engine::Transform* Holder(const std::string& name) const {
        for (engine::GameObject* root : world_.ActiveScene()->RootObjects()) {
            if (root->Name() == name) {
                return root->transform();
            }
        }
        return nullptr;
    }
};

TEST_F(EffectAreaFactoryTest, TheConfigFormStartsTheExplosionAsTheValueForm) {
    game::EffectAreaFactory factory(assets_, world_);
    factory.Initialize();
    Frames(5);
    engine::Transform* holder = Holder("EffectAreaPool");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 2);  // one explosion and one damage area, warmed

    const engine::Vector3 at{1.0F, 0.0F, 2.0F};
    // There is no owner here, and the damage is 7 in both forms.
    game::Explosion* configured = Finish(
        factory.CreateExplosion(game::AssetReference(kExplosionGuid), Blast(), nullptr, at, 7));
    ASSERT_NE(configured, nullptr);
    // A copy in use stays under the holder. The count would have grown to 3 if a new one had been
    // made.
    EXPECT_EQ(holder->ChildCount(), 2);  // the warmed copy served it
    // The first explosion has not been put back yet, so this request must get another object.
    game::Explosion* valued = Finish(factory.CreateExplosion(game::AssetReference(kExplosionGuid),
                                                             4.0F, 0.5F, 10.0F, nullptr, at, 7));
    ASSERT_NE(valued, nullptr);
    EXPECT_NE(valued, configured);
    // The recorded activations are equal, so the configuration's values arrive just as if they
    // were passed one by one.
    EXPECT_EQ(configured->LastActivation(), valued->LastActivation());
    EXPECT_EQ(configured->transform()->Position(), at);

    // Once put back, the first explosion is the free one, and the same request gets that very
    // object.
    factory.Put(configured);
    EXPECT_EQ(Finish(factory.CreateExplosion(game::AssetReference(kExplosionGuid), Blast(), nullptr,
                                             at, 7)),
              configured);
}

TEST_F(EffectAreaFactoryTest, AProjectileStartsWhereAskedTowardsItsTarget) {
    game::ProjectilePool pool(assets_, world_);
    pool.Initialize();
    Frames(5);
    game::TargetPositionRequest target;
    target.position = {0.0F, 0.0F, 9.0F};
    // The request names a template, no owner, a starting point, a target and a damage of 12; the
    // checks below find the last three on the projectile.
    game::Projectile* shot = Finish(pool.TakeProjectile(game::AssetReference(kProjectileGuid),
                                                        nullptr, {1.0F, 1.0F, 1.0F}, target, 12));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform()->Position(), engine::Vector3(1.0F, 1.0F, 1.0F));
    EXPECT_EQ(shot->Target().position, target.position);
    EXPECT_EQ(shot->Damage(), 12);
    EXPECT_TRUE(shot->gameObject()->ActiveSelf());
    ASSERT_NE(Holder("ProjectilePool"), nullptr);
    pool.Put(shot);
    // Going back switches the object off but does not destroy it, so the pointer can still be read
    // here.
    EXPECT_FALSE(shot->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace assets_test
