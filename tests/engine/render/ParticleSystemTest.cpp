/*
 * Drives particle systems by hand through play, simulate, stop and clear, and checks the particles
 * they hold after each step. Most systems come from one helper with a fixed seed, a burst at time
 * zero and a one-second run, so counts and lifetimes can be predicted exactly. That burst appears
 * during the play call itself, so position, shape and settings have to be in place before it.
 * Other tests fill the system directly, or follow what happens to the owning object and to child
 * systems once nothing is left alive. One test runs whole frames through the world and the global
 * clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Emission ends after one second, but lifetimes run from 0.5 to 1.5, so some particles can outlive
// it. The cap of 50 is the number the limit tests count against.
ParticleMainSettings Burstable(std::uint32_t seed) {
    ParticleMainSettings main;
    main.duration = 1.0f;
    main.loop = false;
    main.startLifetime = MinMaxValue::Between(0.5f, 1.5f);
    main.startSpeed = MinMaxValue::Between(1.0f, 3.0f);
    main.startSize = MinMaxValue::Constant(0.25f);
    main.maxParticles = 50;
    main.seed = seed;
    return main;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // A null parent puts the object at the top level. The checks are EXPECT because the ASSERT
    // macros return without a value and so cannot be used in a function that returns a pointer.
    ParticleSystem* MakeSystem(const char* name, std::uint32_t seed = 7, int burst = 10,
                               Transform* parent = nullptr) {
        GameObject* object = parent == nullptr ? world.CreateGameObject(name)
                                               : world.CreateGameObject(name, *parent);
        auto* system = object->AddComponent<ParticleSystem>();
        EXPECT_TRUE(system->SetMain(Burstable(seed)));
        EXPECT_TRUE(system->SetBurst(0, {0.0f, burst}));
        return system;
    }

    // Every call builds a new system, so equal results can come only from the seed and the steps.
    // Twelve steps of 0.05 make 0.6 seconds: past the shortest possible lifetime of 0.5 but well
    // short of the longest, so removal is covered too.
    std::vector<Vector3> PositionsAfterSteps(std::uint32_t seed) {
        ParticleSystem* system = MakeSystem("fx", seed);
        system->transform()->SetPosition({1.0f, 2.0f, 3.0f});
        system->SetShape({Vector3(2.0f, 0.5f, 1.0f)});
        system->Play();
        for (int step = 0; step < 12; ++step) {
            system->Simulate(0.05f);
        }
        std::vector<Vector3> positions;
        for (const Particle& particle : system->GetParticles()) {
            positions.push_back(particle.position);
        }
        return positions;
    }

    LogCapture logs;
    World world;
};

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticlesAfterTheSameSteps) {
    const auto first = PositionsAfterSteps(42);
    const auto second = PositionsAfterSteps(42);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_NE(first, PositionsAfterSteps(43));
}

TEST_F(ParticleSystemTest, ReplayingOneSystemFromNothingRepeatsIt) {
    ParticleSystem* system = MakeSystem("fx");
    system->Play();
    system->Simulate(0.1f);
    // This has to be a copy, because the stop below clears the system's own particles.
    const std::vector<Particle> first = system->GetParticles();
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    system->Play();
    system->Simulate(0.1f);
    ASSERT_EQ(system->ParticleCount(), static_cast<int>(first.size()));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(system->GetParticles()[i].position, first[i].position);
        EXPECT_FLOAT_EQ(system->GetParticles()[i].remainingLifetime, first[i].remainingLifetime);
    }
}

TEST_F(ParticleSystemTest, StartValuesStayInsideTheirTwoConstants) {
    ParticleSystem* system = MakeSystem("fx", 3, 50);
    // The burst of 50 just fills the cap, and all of it is there before any simulation step.
    system->Play();
    ASSERT_EQ(system->ParticleCount(), 50);
    for (const Particle& particle : system->GetParticles()) {
        EXPECT_GE(particle.startLifetime, 0.5f);
        EXPECT_LE(particle.startLifetime, 1.5f);
        const float speed = particle.velocity.Magnitude();
        // The speed is recomputed from the velocity vector, so it gets a little room for rounding.
        EXPECT_GE(speed, 1.0f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
        EXPECT_FLOAT_EQ(particle.startSize, 0.25f);
    }
}

TEST_F(ParticleSystemTest, BurstThenLifetimeExpiryLeavesNoneAndDestroysTheObject) {
    ParticleSystem* system = MakeSystem("fx", 1, 8);
    ParticleMainSettings main = system->Main();
    main.stopAction = ParticleStopAction::Destroy;
    ASSERT_TRUE(system->SetMain(main));
    // The handle turns false once its object is destroyed, which makes it usable after the raw
    // pointer is not.
    Ref<GameObject> object(system->gameObject());

    system->Play();
    ASSERT_EQ(system->ParticleCount(), 8);
    float longest = 0.0f;
    for (const Particle& particle : system->GetParticles()) {
        longest = std::max(longest, particle.startLifetime);
    }
    // A precondition of the steps below: at least one particle must outlive the first full second.
    ASSERT_GT(longest, 1.0f);
    system->Simulate(1.0f);
    ASSERT_TRUE(object);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsAlive());
    // Stops 0.01 short of the last death. If the longest life were 1.3, the steps would be 1.0,
    // 0.29 and 0.02: one particle is left at 1.29 and none at 1.31.
    system->Simulate(longest - 1.0f - 0.01f);
    EXPECT_EQ(system->ParticleCount(), 1);
    EXPECT_TRUE(object);
    system->Simulate(0.02f);
    // The object went with its last particle, so the system pointer must not be used from here on.
    EXPECT_FALSE(object);
}

TEST_F(ParticleSystemTest, DisableStopActionDeactivatesTheObjectOnceDone) {
    ParticleSystem* system = MakeSystem("fx", 1, 4);
    ParticleMainSettings main = system->Main();
    main.stopAction = ParticleStopAction::Disable;
    ASSERT_TRUE(system->SetMain(main));
    system->Play();
    // Clearing leaves nothing alive, so the stop action runs within this call, without a
    // simulation step. Disabling keeps the object, which is why the system can still be asked
    // below.
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->gameObject()->ActiveSelf());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, RemovesParticlesAtZeroLifetimeKeepingThePackedOrder) {
    // A burst of zero leaves only the particles set by hand.
    ParticleSystem* system = MakeSystem("fx", 1, 0);
    std::vector<Particle> set(4);
    for (int i = 0; i < 4; ++i) {
        set[i].position = Vector3(static_cast<float>(i), 0.0f, 0.0f);
        set[i].startLifetime = 1.0f;
        // Particles 0 and 2 get half a second, 1 and 3 a full one. Both numbers are exact in
        // binary, so a step of 0.5 brings the first pair to exactly zero.
        set[i].remainingLifetime = i % 2 == 0 ? 0.5f : 1.0f;
    }
    // A fifth particle with no lifetime left is dropped on entry, so four remain.
    set.push_back(set[0]);
    set.back().remainingLifetime = 0.0f;
    system->SetParticles(set);
    ASSERT_EQ(system->ParticleCount(), 4);

    system->Play();
    system->Simulate(0.5f);
    ASSERT_EQ(system->ParticleCount(), 2);
    // The survivors must be 1 and then 3. Filling a gap with the last particle would put 3 in
    // front and fail here.
    EXPECT_EQ(system->GetParticles()[0].position, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(system->GetParticles()[1].position, Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(system->GetParticles()[0].remainingLifetime, 0.5f);
}

TEST_F(ParticleSystemTest, ChildrenPlayAndStopWithTheirParent) {
    ParticleSystem* parent = MakeSystem("parent");
    ParticleSystem* child = MakeSystem("child", 9, 5, parent->transform());
    // Playing reaches the children unless false is passed, as the end of this test does.
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 5);

    parent->Stop(true, ParticleStopBehavior::StopEmitting);
    EXPECT_FALSE(child->IsPlaying());
    // Stopping emission leaves existing particles alone. After the parent clears only itself, it
    // is dead on its own but alive when its child is counted.
    EXPECT_TRUE(parent->IsAlive(true));
    parent->Clear(false);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive(true));

    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, StoppingAFamilyThatDestroysItselfIsSafe) {
    ParticleSystem* parent = MakeSystem("parent");
    ParticleSystem* child = MakeSystem("child", 9, 5, parent->transform());
    for (ParticleSystem* system : {parent, child}) {
        ParticleMainSettings main = system->Main();
        main.stopAction = ParticleStopAction::Destroy;
        ASSERT_TRUE(system->SetMain(main));
    }
    Ref<GameObject> parentObject(parent->gameObject());
    Ref<GameObject> childObject(child->gameObject());
    parent->Play();
    // The parent's object, which has the child's object under it, is destroyed while the stop is
    // still working through both systems. The frame end afterwards checks that the world can carry
    // on without them.
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parentObject);
    EXPECT_FALSE(childObject);
    world.EndFrame(0.0f);
}

TEST_F(ParticleSystemTest, LoopingSystemBurstsAgainEachCycle) {
    ParticleSystem* system = MakeSystem("fx", 1, 3);
    ParticleMainSettings main = system->Main();
    main.loop = true;
    // Ten seconds is longer than the whole test, so no particle expires and the count shows bursts
    // alone.
    main.startLifetime = MinMaxValue::Constant(10.0f);
    ASSERT_TRUE(system->SetMain(main));
    system->Play();
    system->Simulate(0.5f);
    EXPECT_EQ(system->ParticleCount(), 3);
    system->Simulate(0.5f);
    EXPECT_EQ(system->ParticleCount(), 6);
    // Total time goes from 1 to 3 seconds, so this single step crosses two cycle starts and must
    // fire both: 6 + 3 + 3 = 12.
    system->Simulate(2.0f);
    EXPECT_EQ(system->ParticleCount(), 12);
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, CountsAboveTheMaximumAreCutAndLogged) {
    ParticleSystem* system = MakeSystem("fx", 1, 0);
    system->Emit(45);
    // Of the 10 asked for, only 5 fit beside the 45 already there. The rest are dropped, not
    // queued.
    system->Emit(10);
    EXPECT_EQ(system->ParticleCount(), 50);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "asked to emit 10 with room for 5 of 50"));

    // The lifetimes are nonzero because spent particles would be dropped on entry and hide the cut
    // to 50.
    system->SetParticles(std::vector<Particle>(60, Particle{{}, {}, 1.0f, 1.0f}));
    EXPECT_EQ(system->ParticleCount(), 50);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "60 particles set, cut to the maximum of 50"));
}

TEST_F(ParticleSystemTest, RefusesBadSettingsAndSlots) {
    ParticleSystem* system = MakeSystem("fx");
    ParticleMainSettings bad = system->Main();
    bad.startSpeed = MinMaxValue::Between(0.0f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(system->SetMain(bad));
    // Settings are refused as a whole, so the earlier upper speed of 3.0 still stands.
    EXPECT_FLOAT_EQ(system->Main().startSpeed.max, 3.0f);
    EXPECT_FALSE(system->SetBurst(1, {0.0f, 1}));
    EXPECT_FALSE(system->SetBurst(0, {0.0f, -1}));
    EXPECT_FALSE(system->SetSprite(1, nullptr));
    auto sprite = std::make_shared<const Sprite>(Sprite{"spark", {32.0f, 32.0f}});
    EXPECT_TRUE(system->SetSprite(0, sprite));
    EXPECT_EQ(system->GetSprite(0), sprite);
    EXPECT_EQ(system->GetBurst(0), (ParticleBurst{0.0f, 10}));
    EXPECT_EQ(system->GetBurst(1), std::nullopt);
    system->Simulate(std::numeric_limits<float>::infinity());
    EXPECT_EQ(system->ParticleCount(), 0);
    // Five calls above are refused: one main setting, two bursts, one sprite slot and the infinite
    // step. Reading the missing burst logs nothing, so a further refused call added here must
    // raise this count.
    EXPECT_EQ(logs.Count("ParticleSystem on \"fx\""), 5);
}

TEST_F(ParticleSystemTest, SizeOverLifetimeShapesTheStartSize) {
    ParticleSystem* system = MakeSystem("fx");
    system->SetSizeOverLifetime({true, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f), 3.0f});
    // Half its life is over, so the falling curve gives 0.5. Times the multiplier 3 and the start
    // size 0.5 that makes 0.75. With default settings the start size is returned unchanged.
    const Particle halfWay{{}, {}, 2.0f, 1.0f, 0.5f};
    EXPECT_FLOAT_EQ(system->CurrentSize(halfWay), 0.75f);
    system->SetSizeOverLifetime({});
    EXPECT_FLOAT_EQ(system->CurrentSize(halfWay), 0.5f);
}

TEST_F(ParticleSystemTest, FramesAdvanceItByScaledTimeAndTheRendererBoundsHoldTheParticles) {
    // The clock is global, so it is reset here and again at the end to keep frames from leaking
    // between tests.
    Time::ResetForTests();
    ParticleSystem* system = MakeSystem("fx", 5, 6);
    auto* renderer = system->gameObject()->AddComponent<ParticleSystemRenderer>();
    system->Play();
    for (int frame = 0; frame < 3; ++frame) {
        // The clock must move first, because the update reads the frame's time from it.
        Time::BeginFrame(0.1f);
        world.RunStartAndUpdate();
        world.EndFrame(0.1f);
    }
    EXPECT_NEAR(system->Time(), 0.3f, 1e-5f);
    const Bounds bounds = renderer->WorldBounds();
    // At 0.3 seconds all six particles are still alive, since none lives less than 0.5, so this
    // loop has something to check.
    for (const Particle& particle : system->GetParticles()) {
        EXPECT_TRUE(bounds.Contains(particle.position));
    }
    Time::ResetForTests();
}

}  // namespace
}  // namespace engine
