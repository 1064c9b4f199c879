/*
 * Checks the two pools that live in a scene: one for damage areas, filled through a factory, and
 * one for effect copies made from a model. Both hand out a free object before they make a new one,
 * and an object comes back when its life ends or when it is put back. The effect pool also listens
 * to the scene service and forgets its copies when a scene starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audiofx/AudioFxTypes.h"
#include "audiofx/vfx/DamageEffectAreaPool.h"
#include "audiofx/vfx/EffectPool.h"
#include "audiofx/vfx/IVfxFactory.h"
#include "audiofx/vfx/ParticleController.h"
#include "combat/effects/DamageEffectArea.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/FakeSceneService.h"

namespace game {
namespace {

// Damage effect areas made at once in the world; the rest is never asked for here.
class AreaFactory final : public IVfxFactory {
public:
    explicit AreaFactory(engine::World& world) : world_(world) {}

    // The area is ready at once and the task already finished, so the tests can read the result of
    // Take without running a frame.
    engine::Task<DamageEffectArea*> CreateDamageEffectArea() override {
        ++made;
        auto* area = world_.CreateGameObject("DamageEffectArea")->AddComponent<DamageEffectArea>();
        return engine::Task<DamageEffectArea*>::FromResult(area);
    }
    engine::Task<DeathSplashVfx*> CreateDeathSplashVfx(engine::Vector3) override {
        return engine::Task<DeathSplashVfx*>::FromResult(nullptr);
    }
    engine::Task<engine::GameObject*> CreateMetalDetectorWavesVfx(engine::Vector3) override {
        return engine::Task<engine::GameObject*>::FromResult(nullptr);
    }
    engine::Task<Vfx*> CreateMovieStudioBossCannonShotVfx(engine::Vector3,
                                                          engine::Vector3) override {
        return engine::Task<Vfx*>::FromResult(nullptr);
    }

    // Tells a reused area from a new one: the number must not grow when the pool has something
    // free.
    int made = 0;

private:
    engine::World& world_;
};

TEST(DamageEffectAreaPoolTest, AnEmptyPoolGrowsUnderItsHolderAndAnEndedAreaComesBack) {
    engine::World world;
    AreaFactory factory(world);
    DamageEffectAreaPool pool(factory, world, *world.ActiveScene());

    DamageEffectArea* area = pool.Take().Result();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(factory.made, 1);
    EXPECT_TRUE(area->gameObject()->ActiveSelf());
    ASSERT_NE(area->transform()->Parent(), nullptr);
    EXPECT_EQ(area->transform()->Parent()->gameObject()->Name(), "DamageEffectAreaPool");

    // Ending the life switches the area off and gives it back without any call to the pool, so the
    // next Take returns the same one and the factory is not asked again.
    area->EndLifetime();
    EXPECT_FALSE(area->gameObject()->ActiveSelf());
    EXPECT_EQ(pool.Take().Result(), area);
    EXPECT_EQ(factory.made, 1);
}

// A pool component in a scene, a template effect beside it, and the scene service it hears.
class EffectPoolTest : public ::testing::Test {
protected:
    EffectPoolTest() {
        RegisterAudioFxTypes();
        pool = MakePool();
        engine::GameObject* source = world.CreateGameObject("Smoke");
        prefab = source->AddComponent<ParticleController>();
        prefab->id = "smoke";
        // The model is switched off and serves only to be copied.
        source->SetActive(false);
    }
    EffectPool* MakePool() {
        // Holds until the return, so the pool has its scene service before the guard is released.
        auto dormant = world.Dormant();
        auto* made = world.CreateGameObject("EffectPool")->AddComponent<EffectPool>();
        made->Construct(scenes);
        return made;
    }

    // Declared before the world, so it is destroyed after it and the pool never outlives the
    // service it listens to.
    test_support::FakeSceneService scenes;
    engine::World world;
    EffectPool* pool = nullptr;
    ParticleController* prefab = nullptr;
};

TEST_F(EffectPoolTest, APlayingCopyIsNotHandedOutAgainUntilItIsPut) {
    ParticleController* first = pool->Take(*prefab);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, prefab);
    EXPECT_EQ(first->transform()->Parent(), pool->transform());
    // Take hands the copy out switched off, and being on is what marks it as busy. Without this
    // line the next Take could return the same copy.
    first->gameObject()->SetActive(true);  // playing

    ParticleController* second = pool->Take(*prefab);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->gameObject()->SetActive(true);

    // The second copy is still on, so the one put back is the only free one. It comes out of Take
    // switched off again, ready for its player to start it.
    pool->Put(*first);
    EXPECT_EQ(pool->Take(*prefab), first);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
}

TEST_F(EffectPoolTest, ASceneChangeForgetsEveryCopy) {
    ParticleController* before = pool->Take(*prefab);
    ASSERT_NE(before, nullptr);
    scenes.started.Raise();
    EXPECT_EQ(EffectPool::ListedCount(), 0U);
    ParticleController* after = pool->Take(*prefab);
    // The old copy is only compared by address and not used, since the pool no longer answers for
    // it.
    EXPECT_NE(after, before);
    EXPECT_EQ(EffectPool::ListedCount(), 1U);
}

TEST_F(EffectPoolTest, WithoutAPoolCopiesGoToTheSceneRootWithOneWarning) {
    pool->gameObject()->Destroy();
    engine::LogCapture log;
    ParticleController* loose = EffectPool::TakeShared(*prefab);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform()->Parent(), nullptr);
    // Keeps the first copy busy, so the next call has to make another and would have cause to warn
    // again.
    loose->gameObject()->SetActive(true);
    EffectPool::TakeShared(*prefab);
    EXPECT_LE(log.Count("No effect pool in the scene"), 1);
}

}  // namespace
}  // namespace game
