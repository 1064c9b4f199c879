/*
 * Checks effects that start or stop particle systems when a resource's health falls to 0.6 of its
 * maximum, both through a hit and through a low health loaded from the save. Inflatable makes the
 * resource, hangs particle systems and the effect on it, and then calls Init so that the effect
 * meets the starting health. A saved health must therefore be in the camp's data before Inflatable
 * or Deflating is called. After that, Harvest lowers the health, and the tests read the particle
 * systems and the sounds played at a position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "world/destructibles/DeflateVfx.h"
#include "world/destructibles/VfxOnHealthPercentage.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HealthPercentageEffectsTest : public ResourceFixture {
protected:
    // The sound recorder drops events without a name, so the deflate sound needs one to be seen by
    // the tests.
    HealthPercentageEffectsTest() { sounds.events.deflate = "Deflate"; }

    // A resource of health 100 carrying the effect T over `systems` particle systems of its own,
    // which `setUp` hands to the effect before the resource is woken.
    template <typename T, typename SetUp>
    T& Inflatable(const std::string& id, int systems, SetUp setUp) {
        ResourceBehaviour& resource = MakeResource({.id = id, .health = 100});
        T* effect = nullptr;
        {
            // Components added while this is alive wake only when the block ends, by which time
            // the effect has its particle systems and its injected services.
            auto dormant = scene.GetWorld().Dormant();
            std::vector<engine::Ref<engine::ParticleSystem>> particles;
            for (int i = 0; i < systems; ++i) {
                engine::GameObject* child =
                    scene.GetWorld().CreateGameObject("Particles " + std::to_string(i));
                child->transform()->SetParent(resource.transform());
                particles.emplace_back(child->AddComponent<engine::ParticleSystem>());
            }
            effect = resource.gameObject()->AddComponent<T>();
            setUp(*effect, particles);
            container.Instantiator().InjectGameObject(*resource.gameObject());
        }
        // Comes after the block so that the effect is awake when the starting health is set; the
        // tests with a low saved health depend on this order.
        resource.Init();
        return *effect;
    }
    DeflateVfx& Deflating(const std::string& id, int systems) {
        return Inflatable<DeflateVfx>(id, systems, [](DeflateVfx& deflate, auto particles) {
            deflate.deflateVfxParticles = std::move(particles);
        });
    }
    // The effect sits on the same game object as its resource, so the lookup finds it.
    static ResourceBehaviour& ResourceOf(engine::Component& effect) {
        return *effect.gameObject()->GetComponent<ResourceBehaviour>();
    }
};

TEST_F(HealthPercentageEffectsTest, ItDeflatesOnceWhenAHitTakesItToTheThreshold) {
    DeflateVfx& deflate = Deflating("balloon", 1);
    ResourceBehaviour& balloon = ResourceOf(deflate);
    // 100 - 39 = 61, one point above the threshold; the next hit of 1 lands exactly on it, which
    // shows that 0.6 itself counts as reached.
    Harvest(balloon, 39);
    EXPECT_EQ(balloon.CurrentHealth(), 61);
    EXPECT_FALSE(deflate.IsObjectDeflated());
    EXPECT_THAT(sounds.placed, IsEmpty());
    EXPECT_FALSE(deflate.deflateVfxParticles[0]->IsPlaying());

    Harvest(balloon, 1);
    EXPECT_TRUE(deflate.IsObjectDeflated()) << "60 of 100 reaches 0.6";
    EXPECT_THAT(sounds.placed, ElementsAre("Deflate 100 100"));
    EXPECT_TRUE(deflate.deflateVfxParticles[0]->IsPlaying());

    Harvest(balloon, 10);
    EXPECT_EQ(sounds.placed.size(), 1U) << "later hits deflate nothing more";
}

TEST_F(HealthPercentageEffectsTest, TwoSystemsPlayTheDeflateSoundTwice) {
    DeflateVfx& deflate = Deflating("balloon", 2);
    Harvest(ResourceOf(deflate), 40);
    // The sound is played once for each particle system, not once for the effect.
    EXPECT_THAT(sounds.placed, ElementsAre("Deflate 100 100", "Deflate 100 100"));
}

TEST_F(HealthPercentageEffectsTest, OneLoadedAlreadyLowDoesNotDeflateAgain) {
    Camp().damagedResources.push_back({"balloon", 50});
    DeflateVfx& deflate = Deflating("balloon", 1);
    EXPECT_TRUE(deflate.IsObjectDeflated());
    Harvest(ResourceOf(deflate), 5);
    // 50 is already below the threshold, so the object counts as deflated from the start, without
    // a sound then or at the next hit.
    EXPECT_THAT(sounds.placed, IsEmpty());
}

TEST_F(HealthPercentageEffectsTest, WithoutParticlesItWarnsNamingTheObjectAndPlaysNoSound) {
    DeflateVfx& deflate = Deflating("balloon", 0);
    Harvest(ResourceOf(deflate), 40);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "DeflateVfx has not been set on Pile balloon GameObject. VFX was "
                             "not played."));
    EXPECT_THAT(sounds.placed, IsEmpty());
}

TEST_F(HealthPercentageEffectsTest, SmokeStopsAndSparksStartAtTheThresholdAlsoWhenLoadedLow) {
    for (const int savedHealth : {100, 55}) {
        SCOPED_TRACE(savedHealth);
        // Each round has its own id, so the health saved for one car cannot be read by the other.
        const std::string id = "car " + std::to_string(savedHealth);
        Camp().damagedResources.push_back({id, savedHealth});
        auto& smoke = Inflatable<DisableVfxOnHealthPercentage>(
            id, 1, [](auto& effect, auto particles) { effect.vfxs = std::move(particles); });
        // Started by hand so that there is smoke for the Init below to stop in the low case.
        smoke.vfxs[0]->Play();
        auto* sparks = smoke.gameObject()->template AddComponent<EnableVfxOnHealthPercentage>();
        engine::GameObject* child = scene.GetWorld().CreateGameObject("Sparks");
        sparks->vfxs = {child->AddComponent<engine::ParticleSystem>()};
        // The sparks were added after the first Init, so a second one is needed for them to meet
        // the starting health.
        ResourceOf(smoke).Init();

        const bool loadedLow = savedHealth < 60;
        EXPECT_EQ(smoke.vfxs[0]->IsPlaying(), !loadedLow);
        EXPECT_EQ(sparks->vfxs[0]->IsPlaying(), loadedLow);
        EXPECT_EQ(smoke.IsObjectDamaged(), loadedLow);
        // From 100 this is a hit of 40, down to exactly 60. From 55 the difference is negative, so
        // the hit is raised to 1, since a hit of zero would change nothing.
        Harvest(ResourceOf(smoke), std::max(1, savedHealth - 60));
        EXPECT_FALSE(smoke.vfxs[0]->IsPlaying());
        EXPECT_TRUE(sparks->vfxs[0]->IsPlaying());
        EXPECT_TRUE(sparks->IsObjectDamaged());
    }
}

}  // namespace
}  // namespace game::health_test
