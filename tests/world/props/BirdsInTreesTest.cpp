/*
 * Checks the birds that a hit plant releases, the direction they fly in and the clips they play.
 * The flock tests bind a counting pool into the container, build a plant that carries the flock
 * component, then hit it and compare how many birds were taken from and put back into the pool.
 * The direction test calls the vector functions directly, without a scene. The clip tests run
 * birds in the same scene and look at what their animation player is playing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/random/Random.h"
#include "tests/support/FakeSceneService.h"
#include "tests/support/ReadyScene.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "world/props/BirdAnimations.h"
#include "world/props/BirdFlight.h"
#include "world/props/BirdsInTrees.h"
#include "world/props/FlyingBird.h"
#include "world/props/IFlyingBirdPool.h"

namespace game::health_test {
namespace {

// Hands out new birds at once, counting takes and keeping the birds put back.
class CountingBirdPool : public IFlyingBirdPool {
public:
    explicit CountingBirdPool(engine::World& world) : world_(world) {}
    // The task is already finished when returned, so a whole flock is taken within the hit that
    // asks for it. Put birds are not handed out again, which makes the count equal to the number
    // of birds created. Each bird comes inactive, and it is up to the taker to switch it on.
    engine::Task<FlyingBird*> Take() override {
        ++taken;
        engine::GameObject* bird = world_.CreateGameObject("Bird " + std::to_string(taken));
        bird->SetActive(false);
        return engine::Task<FlyingBird*>::FromResult(bird->AddComponent<FlyingBird>());
    }
    // Only hides the bird. Its transform stays where the flight ended, so a test can measure the
    // distance flown afterwards.
    void Put(FlyingBird* bird) override {
        bird->gameObject()->SetActive(false);
        put.push_back(bird);
    }
    int taken = 0;
    std::vector<FlyingBird*> put;

private:
    engine::World& world_;
};

class BirdsInTreesTest : public ResourceFixture {
protected:
    BirdsInTreesTest()
        : ResourceFixture([this](engine::DiContainer& c) {
              c.Bind<IFlyingBirdPool>().To<CountingBirdPool>().FromInstance(pool);
          }) {}

    // A tree of health 100 at (4, 0, 6), its birds 3 to 5 a flock, always released, no cooldown.
    BirdsInTrees& Tree(const std::string& id = "tree") {
        ResourceBehaviour& tree = MakeResource({.id = id, .health = 100});
        BirdsInTrees* birds = nullptr;
        {
            // The component gets its fields and its injected pool while the world is dormant,
            // before it can wake with defaults. Init follows once the scope has ended.
            auto dormant = scene.GetWorld().Dormant();
            birds = tree.gameObject()->AddComponent<BirdsInTrees>();
            birds->minAmountOfBirds = 3;
            // The upper bound is exclusive: 3 and 6 give flocks of 3, 4 or 5.
            birds->maxAmountOfBirds = 6;
            birds->chanceForBirds = 1.0F;
            birds->birdsCooldown = 0.0F;
            // Added to the plant's position this gives (4, 2, 6), the point the flight distance is
            // measured from.
            birds->startPosOffset = {0, 2, 0};
            container.Instantiator().InjectGameObject(*tree.gameObject());
        }
        tree.Init();
        return *birds;
    }
    static ResourceBehaviour& Plant(BirdsInTrees& birds) {
        return *birds.gameObject()->GetComponent<ResourceBehaviour>();
    }

    // Built after the base fixture because it needs its scene, so the binding lambda may only pass
    // on the reference. The tests read their counts from this same instance.
    CountingBirdPool pool{scene.GetWorld()};
};

TEST_F(BirdsInTreesTest, NoBirdsWithinTheCooldownEvenAfterAFailedRoll) {
    BirdsInTrees& birds = Tree();
    birds.birdsCooldown = 5.0F;
    birds.chanceForBirds = 0.0F;
    // Raising the event directly counts as a hit but takes no health, so the plant stays full for
    // later hits.
    Plant(birds).OnHit().Raise();
    EXPECT_EQ(pool.taken, 0) << "the roll failed";

    birds.chanceForBirds = 1.0F;
    Frames(60, 0.05F);  // 3 s
    Plant(birds).OnHit().Raise();
    EXPECT_EQ(pool.taken, 0) << "3 s after a counted hit";

    // Had the ignored hit restarted the 5 s cooldown, only 2.5 s of it would be over and still no
    // birds would come.
    Frames(50, 0.05F);  // 5.5 s after the first hit, 2.5 s after the second, ignored one
    Plant(birds).OnHit().Raise();
    EXPECT_GT(pool.taken, 0);
}

TEST_F(BirdsInTreesTest, APlantShortOfFullHealthNeverReleasesBirds) {
    // Stored under the id that Tree uses by default, and before the plant is built, so that it
    // comes up already damaged.
    Camp().damagedResources.push_back({"tree", 99});
    BirdsInTrees& birds = Tree();
    for (int hit = 0; hit < 5; ++hit) {
        Harvest(Plant(birds), 1);
    }
    EXPECT_EQ(pool.taken, 0);

    // A different id, so the damage record above does not apply to it.
    BirdsInTrees& full = Tree("full tree");
    Harvest(Plant(full), 1);
    EXPECT_GT(pool.taken, 0) << "the first hit on a full plant";
}

TEST_F(BirdsInTreesTest, AFlockOfThreeToSixHasThreeFourOrFiveBirds) {
    BirdsInTrees& birds = Tree();
    std::set<int> sizes;
    // If the three sizes are equally likely, one given size is missing from 60 flocks with a
    // chance of (2/3)^60, about 3 in 100 billion. Comparing the whole set also shows that 6 does
    // not occur.
    for (int flock = 0; flock < 60; ++flock) {
        const int before = pool.taken;
        Plant(birds).OnHit().Raise();
        sizes.insert(pool.taken - before);
    }
    EXPECT_EQ(sizes, (std::set<int>{3, 4, 5}));
}

TEST_F(BirdsInTreesTest, BirdsFlyUpAndAwayAtFullSizeAndGoBackToThePool) {
    BirdsInTrees& birds = Tree();
    Plant(birds).OnHit().Raise();
    const int flock = pool.taken;
    ASSERT_EQ(birds.FlyingBirds(), static_cast<std::size_t>(flock));
    // 5 frames of 0.02 s are 0.1 s, just past the 0.08 s in which a bird grows.
    Frames(5, 0.02F);
    std::vector<FlyingBird*> flying = scene.GetWorld().FindObjectsOfType<FlyingBird>();
    ASSERT_EQ(flying.size(), static_cast<std::size_t>(flock));
    for (FlyingBird* bird : flying) {
        EXPECT_TRUE(bird->gameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(bird->transform()->LocalScale().x, 4.0F) << "grown in 0.08 s";
    }
    // 45 frames of 0.1 s add 4.5 s.
    Frames(45, 0.1F);  // past the longest delay and flight
    EXPECT_EQ(pool.put.size(), static_cast<std::size_t>(flock));
    for (FlyingBird* bird : pool.put) {
        const engine::Vector3 flown = bird->transform()->Position() - engine::Vector3{4, 2, 6};
        EXPECT_NEAR(flown.Magnitude(), 100.0F, 1e-2F);
        EXPECT_GT(flown.y, 0.0F) << "no bird flies down";
    }
}

TEST_F(BirdsInTreesTest, ANewFlockSendsTheLastOnesBirdsBackAtOnce) {
    BirdsInTrees& birds = Tree();
    Plant(birds).OnHit().Raise();
    const int first = pool.taken;
    Frames(3);
    // With a first flock of 4 and a second of 3, say, the pool has given out 7 and got 4 back, and
    // 3 are flying. No frame runs after this hit, so the return happens within it.
    Plant(birds).OnHit().Raise();
    EXPECT_EQ(pool.put.size(), static_cast<std::size_t>(first));
    EXPECT_EQ(birds.FlyingBirds(), static_cast<std::size_t>(pool.taken - first));
}

TEST_F(BirdsInTreesTest, AFlockSizeOutOfRangeIsLoggedNamingTheTreeAndNoBirdsFly) {
    struct Case {
        int min;
        int max;
    };
    // A reversed range, a negative minimum, and a maximum that is too large although its minimum
    // is fine. The maximum is part of each tree's id because the log is kept across the cases, so
    // each message found belongs to its own case.
    for (const Case c : {Case{5, 3}, Case{-2, 2}, Case{3, 100000}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        BirdsInTrees& birds = Tree("tree " + std::to_string(c.max));
        birds.minAmountOfBirds = c.min;
        birds.maxAmountOfBirds = c.max;
        Plant(birds).OnHit().Raise();
        EXPECT_EQ(pool.taken, 0);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error,
                         "[BirdsInTrees] Pile tree " + std::to_string(c.max) + ": a flock of"));
    }
}

// The point is normalised, its y is clamped to 0.1 to 0.5, and the result is normalised again. For
// (0.8, 0.3, 0) the length is 0.8544, so y becomes 0.3 / 0.8544 = 0.3511 and is kept. For (0.6,
// 0.8, 0) y is cut to 0.5, leaving a length of 0.781, and the last step lifts it to 0.64. The
// range therefore holds for the clamped vector and not for the final direction, which is only
// checked for length 1.
TEST(BirdFlightDirectionTest, TheVerticalPartIsClampedBeforeTheLastNormalisation) {
    struct Case {
        engine::Vector3 point;
        float clampedY;
    };
    const Case cases[] = {
        {{1, 0, 0}, 0.1F},           // flat
        {{0, -1, 0}, 0.1F},          // straight down
        {{0.6F, 0.8F, 0}, 0.5F},     // steep
        {{0.8F, 0.3F, 0}, 0.3511F},  // within the range: its normalised part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clampedY);
        EXPECT_NEAR(ClampedBirdDirection(c.point).y, c.clampedY, 1e-3F);
        EXPECT_NEAR(BirdFlightDirection(c.point).Magnitude(), 1.0F, 1e-5F);
    }
    EXPECT_EQ(BirdFlightDirection({0, 1e-6F, 0}), engine::Vector3(0, 0.1F, 0).Normalized())
        << "a point too short counts as zero before the clamp";
    // A fixed seed gives the same 200 points in each run, so a failure can be repeated.
    engine::RandomStateScope seeded(7);
    for (int draw = 0; draw < 200; ++draw) {
        const float y = ClampedBirdDirection(engine::Random::InsideUnitSphere()).y;
        EXPECT_GE(y, 0.1F);
        EXPECT_LE(y, 0.5F);
    }
}

class PerchedBirdTest : public BirdsInTreesTest {
protected:
    engine::ClipTransition Clip(const std::string& name, float length, bool loop) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->length = length;
        clip->loop = loop;
        engine::ClipTransition transition;
        transition.clip = engine::AssetRef<engine::AnimationClip>(name, clip);
        // Without a fade a newly started clip takes over at once, so a test can check it in the
        // same frame.
        transition.fadeDuration = 0.0F;
        return transition;
    }
    test_support::FakeSceneService scenes;
};

TEST_F(PerchedBirdTest, ItIdlesFromTheReadySceneAndComesBackToIdleAfterAnAction) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Perched");
    engine::AnimationPlayer* player = object->AddComponent<engine::AnimationPlayer>();
    BirdAnimations* bird = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        bird = object->AddComponent<BirdAnimations>();
        bird->idleAnimationClip = Clip("Idle", 1.0F, true);
        // One action and equal delay bounds take chance out of the test: which clip plays and when
        // the next is due are both fixed.
        bird->randomAnimations = {Clip("Peck", 0.5F, false)};
        bird->minActionDelay = 2.0F;
        bird->maxActionDelay = 2.0F;
    }
    EXPECT_EQ(player->CurrentClip(), nullptr) << "waits for the ready scene";
    test_support::ReadyScene ready(scenes);
    EXPECT_TRUE(player->IsPlayingClip(bird->idleAnimationClip.clip.Get()));

    // Taken before the frame in which the bird picks its action, so a draw from the shared
    // generator would change the state compared below.
    const engine::Random::State gameplay = engine::Random::GetState();
    Frames(1);
    EXPECT_EQ(engine::Random::GetState(), gameplay) << "its draws are its own";
    EXPECT_TRUE(player->IsPlayingClip(bird->randomAnimations[0].clip.Get()))
        << "idle playing and the first action is due at once";
    // The action's 0.5 s plus the fixed delay of 2 s, with room for the frame step.
    EXPECT_NEAR(bird->NextAnimTime(), engine::Time::TimeSinceStart() + 2.5, 0.05);
    // Longer than the 0.5 s action but well before the next one is due, so idle is the clip to
    // expect.
    Frames(40, 0.02F);  // 0.8 s: past the action's end
    EXPECT_TRUE(player->IsPlayingClip(bird->idleAnimationClip.clip.Get()));
}

TEST_F(PerchedBirdTest, AFlyingBirdFlapsItsFlightClipFromItsFirstFrame) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Pigeon");
    engine::GameObject* body = scene.GetWorld().CreateGameObject("Body");
    // The player sits on a child and not on the bird's own object, so the bird has to find it
    // further down.
    body->transform()->SetParent(object->transform());
    engine::AnimationPlayer* player = body->AddComponent<engine::AnimationPlayer>();
    FlyingBird* bird = object->AddComponent<FlyingBird>();
    bird->flyingAnimation = Clip("Flap", 0.3F, true);
    Frames(1);
    EXPECT_TRUE(player->IsPlayingClip(bird->flyingAnimation.clip.Get()));
}

}  // namespace
}  // namespace game::health_test
