/*
 * Checks helpers that animate projector sizes, swap materials on skinned meshes and restart
 * particle effects. Each test builds its objects in a fresh world owned by the fixture and moves
 * time by hand, either through the tween manager or by simulating the effect, so the expected
 * values can be computed exactly. Refused input must leave a log entry and change nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/RenderExtensions.h"

namespace game {
namespace {

class RenderExtensionsTest : public ::testing::Test {
protected:
    // The tween manager is shared between tests, so leftover tweens must not reach the next one.
    // This body runs before the world member is destroyed, so the tweens are killed while their
    // projectors still exist.
    ~RenderExtensionsTest() override { engine::TweenManager::Current().KillAll(); }
    static void Tween(float seconds) { engine::TweenManager::Current().Update(seconds, seconds); }

    engine::World world;
};

TEST_F(RenderExtensionsTest, ProjectorSizesMoveLinearlyAndEachSetterStopsTheOther) {
    auto* projector = world.CreateGameObject("Range")->AddComponent<engine::Projector>();
    Extensions::SetOrthographicSize(*projector, 20.0f, 1.0f);
    Tween(0.25f);
    EXPECT_FLOAT_EQ(projector->OrthographicSize(), 12.5f);  // linear from 10
    // The aspect tween kills the size tween where it stands.
    Extensions::SetAspectSize(*projector, 3.0f, 0.5f);
    Tween(0.25f);
    // Had the size tween kept running, it would read 15 by now. The aspect ratio is halfway
    // through its half second, at 2 on the way from 1 to 3.
    EXPECT_FLOAT_EQ(projector->OrthographicSize(), 12.5f);
    EXPECT_FLOAT_EQ(projector->AspectRatio(), 2.0f);
    // This step is longer than the 0.25 seconds left, and the tween stops at its target instead of
    // passing it.
    Tween(0.5f);
    EXPECT_FLOAT_EQ(projector->AspectRatio(), 3.0f);
}

TEST_F(RenderExtensionsTest, BadProjectorSizesAreRefusedWithoutStoppingTheRunningTween) {
    auto* projector = world.CreateGameObject("Range")->AddComponent<engine::Projector>();
    Extensions::SetOrthographicSize(*projector, 20.0f, 1.0f);
    engine::LogCapture log;
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A refused call returns a tween that is not active, so callers can still use the result
        // without a separate error path.
        EXPECT_FALSE(Extensions::SetOrthographicSize(*projector, bad, 1.0f).IsActive());
        EXPECT_FALSE(Extensions::SetAspectSize(*projector, bad, 1.0f).IsActive());
    }
    // Three bad values through two setters give six entries.
    EXPECT_EQ(log.Count("Projector \"Range\": refused"), 6);
    Tween(1.0f);
    // The first tween still reaches its target, so a setter has to check its input before it stops
    // what is running.
    EXPECT_FLOAT_EQ(projector->OrthographicSize(), 20.0f);
}

TEST_F(RenderExtensionsTest, SkinnedMaterialsAreReplacedInOneSlotOrInAll) {
    auto* mesh = world.CreateGameObject("Body")->AddComponent<engine::SkinnedMeshRenderer>();
    const auto skin = std::make_shared<engine::Material>("Skin");
    const auto cloth = std::make_shared<engine::Material>("Cloth");
    const auto flash = std::make_shared<engine::Material>("Flash");
    mesh->SetSharedMaterials({skin, cloth});

    Extensions::SetMaterial(*mesh, flash, 1);
    EXPECT_EQ(mesh->SharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{skin, flash}));
    engine::LogCapture log;
    // With two slots, index 2 is the first one past the end. Both bad indices are logged and leave
    // the slots as they were.
    Extensions::SetMaterial(*mesh, flash, 2);
    Extensions::SetMaterial(*mesh, flash, -1);
    EXPECT_EQ(log.Count("no material slot"), 2);
    EXPECT_EQ(mesh->SharedMaterial(), skin);

    // Fills every existing slot with the same material and keeps the number of slots at two.
    Extensions::SetMaterials(*mesh, flash);
    EXPECT_EQ(mesh->SharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{flash, flash}));
}

TEST_F(RenderExtensionsTest, ForcePlayRestartsAnActiveEffectAndWakesAnInactiveOne) {
    engine::GameObject* blast = world.CreateGameObject("Blast");
    auto* effect = blast->AddComponent<engine::ParticleSystem>();
    engine::ParticleMainSettings once;
    once.loop = false;
    once.duration = 1.0f;
    // With this action an ordinary stop would destroy the object, so a restart that goes through a
    // normal stop would lose the effect.
    once.stopAction = engine::ParticleStopAction::Destroy;
    effect->SetMain(once);
    effect->SetBurst(0, {0.0f, 5});
    effect->Play();
    effect->Simulate(0.5f);
    // The effect must be partway through its one second here; otherwise the time of 0 after
    // ForcePlay would prove nothing.
    ASSERT_FLOAT_EQ(effect->Time(), 0.5f);

    EXPECT_EQ(&Extensions::ForcePlay(*effect), effect);
    EXPECT_FLOAT_EQ(effect->Time(), 0.0f);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->ParticleCount(), 5);  // the burst at 0 again, and no stop action ran

    engine::GameObject* sleeping = world.CreateGameObject("Sparks");
    auto* sparks = sleeping->AddComponent<engine::ParticleSystem>();
    sleeping->SetActive(false);
    // Play alone is not enough for an inactive object, so the helper must activate it as well.
    Extensions::ForcePlay(*sparks);
    EXPECT_TRUE(sleeping->ActiveInHierarchy());
    EXPECT_TRUE(sparks->IsPlaying());
}

}  // namespace
}  // namespace game
