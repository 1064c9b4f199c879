/*
 * Runs resource drops from throw to grant over the shipped configuration. Setup throws the drop,
 * lists it in the holder and plays a sound; after a first second a contact or the pickup timer can
 * collect it, while a scene change, a quit or a forced collection does not wait. Grants are read
 * from `collecting` and returns to the pool from `factory`, with the delayed return held in
 * `runner` until a test fires it. Durations are chosen to let one road act and keep the others
 * out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/time/Application.h"
#include "tests/economy/loot/LootFixture.h"

namespace game::loot_test {
namespace {

using ResourceDrops = LootFixture;

TEST_F(ResourceDrops, ARandomThrowLandsDiagonallyWithBoundedSizesAndForce) {
    ResourceLootDrop& drop = MakeDrop();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(drop.Setup(Wood()));
        const engine::Vector3 v = drop.GetComponent<engine::Rigidbody>()->Velocity();
        // Vertical velocity over kThrowUp gives back the random strength, 3 times 0.8 to 1.2, so
        // between 2.4 and 3.6. Dividing x and z by it leaves the bare horizontal sizes, 0.5 to
        // 2.0.
        const float k = v.y / LootDrop::kThrowUp;
        ASSERT_GE(k, 0.8F * 3 - 1e-4F);
        ASSERT_LE(k, 1.2F * 3 + 1e-4F);
        ASSERT_EQ(v.x > 0, v.z > 0) << "one coin decides both horizontal signs";
        for (const float size : {std::fabs(v.x / k), std::fabs(v.z / k)}) {
            ASSERT_GE(size, 0.5F - 1e-4F);
            ASSERT_LE(size, 2.0F + 1e-4F);
        }
    }
}

TEST_F(ResourceDrops, AnOverrideServesOneThrowOnly) {
    ResourceLootDrop& drop = MakeDrop();
    // The override replaces the direction, not the strength: z still lands between 2.4 and 3.6,
    // while x and y stay 0. The second Setup goes upward again, so the override was used up.
    drop.OverrideForce({0, 0, 1});
    ASSERT_TRUE(drop.Setup(Wood()));
    const engine::Vector3 overridden = drop.GetComponent<engine::Rigidbody>()->Velocity();
    EXPECT_EQ(overridden.x, 0.0F);
    EXPECT_EQ(overridden.y, 0.0F);
    EXPECT_GE(overridden.z, 0.8F * 3 - 1e-4F);
    EXPECT_LE(overridden.z, 1.2F * 3 + 1e-4F);

    ASSERT_TRUE(drop.Setup(Wood()));
    EXPECT_GT(drop.GetComponent<engine::Rigidbody>()->Velocity().y, 0.0F);
}

TEST_F(ResourceDrops, AContactInTheFirstSecondDoesNotCollectButOneAfterItDoes) {
    ResourceLootDrop& drop = MakeDrop();
    engine::Collider& player = Player();
    ASSERT_TRUE(drop.Setup(Wood()));
    RunFor(0.5F);
    drop.OnTriggerEnter(player);
    EXPECT_TRUE(drop.gameObject()->ActiveSelf());
    EXPECT_TRUE(collecting.grants.empty());

    // 0.5 and 0.6 make 1.1 seconds, just past the first second. The timer needs at least 1.7
    // seconds on top of that second, so the contact is what collects.
    RunFor(0.6F);
    drop.OnTriggerEnter(player);
    EXPECT_FALSE(drop.gameObject()->ActiveSelf());
    EXPECT_EQ(collecting.grants.size(), 1u);
}

TEST_F(ResourceDrops, AContactOffThePickupLayerNeverCollects) {
    ResourceLootDrop& drop = MakeDrop();
    // A 30-second pickup time keeps the timer away, and 1.5 seconds puts the contact past the
    // first second, so the layer alone decides.
    ASSERT_TRUE(drop.Setup(Wood(2, 30.0F)));
    RunFor(1.5F);
    engine::GameObject* other = world.CreateGameObject("Crate");
    drop.OnTriggerEnter(*other->AddComponent<engine::SphereCollider>());
    EXPECT_TRUE(drop.gameObject()->ActiveSelf());
}

struct TimedCase {
    const char* name;
    float pickupAfterTime;  // -1: the drop's own default
};

class TimedPickup : public LootFixture, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedPickup, ALoneDropIsCollectedOneSecondPlusItsPickupTimeAfterTheThrow) {
    ResourceLootDrop& drop = MakeDrop();
    ASSERT_TRUE(drop.Setup(Wood(2, GetParam().pickupAfterTime)));
    // A negative time falls back to the drop's own, 2.0 times 0.85 to 1.15, which gives 2.7 to 3.3
    // seconds in all. CoinDrop comes to 1.8 and Instant to 1.0.
    const float expected = 1.0F + (GetParam().pickupAfterTime < 0 ? drop.OriginalPickupTime()
                                                                  : GetParam().pickupAfterTime);
    if (GetParam().pickupAfterTime < 0) {
        EXPECT_GE(drop.OriginalPickupTime(), 2.0F * 0.85F - 1e-4F);
        EXPECT_LE(drop.OriginalPickupTime(), 2.0F * 1.15F + 1e-4F);
    }
    // Checks two frames before and one frame after the expected moment, leaving room for rounding
    // in summed frame times.
    RunFor(expected - 2 * kFrame);
    EXPECT_TRUE(drop.gameObject()->ActiveSelf());
    RunFor(3 * kFrame);
    EXPECT_FALSE(drop.gameObject()->ActiveSelf());
    EXPECT_EQ(collecting.grants.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Times, TimedPickup,
                         ::testing::Values(TimedCase{"OwnDefault", -1.0F},
                                           TimedCase{"CoinDrop", 0.8F}, TimedCase{"Instant", 0.0F}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceDrops, TheRandomFactorIsDrawnOncePerObject) {
    ResourceLootDrop& drop = MakeDrop();
    const float own = drop.OriginalPickupTime();
    // A time of 0.8 for one throw must not replace the drop's own: the next Setup restores exactly
    // the same number.
    ASSERT_TRUE(drop.Setup(Wood(2, 0.8F)));
    ASSERT_TRUE(drop.Setup(Wood()));
    EXPECT_EQ(drop.pickupAfterTime, own);
}

TEST_F(ResourceDrops, ASceneChangeCollectsEveryLyingDrop) {
    ResourceLootDrop& first = MakeDrop();
    ResourceLootDrop& second = MakeDrop();
    ASSERT_TRUE(first.Setup(Wood(2)));
    ASSERT_TRUE(second.Setup(Wood(3)));
    // At 0.2 seconds neither a contact nor the timer could collect yet, so both grants come from
    // the event.
    RunFor(0.2F);
    scenes.started.Raise();
    EXPECT_FALSE(first.gameObject()->ActiveSelf());
    EXPECT_FALSE(second.gameObject()->ActiveSelf());
    EXPECT_EQ(collecting.grants.size(), 2u);
}

// A quit grants every drop still lying, before the last save; whoever asked for a drop hears
// of its grant once it is made.
TEST_F(ResourceDrops, AQuitGrantsEveryLyingDropAndTellsItsRequesterAfterTheGrant) {
    ResourceLootDrop& first = MakeDrop();
    ResourceLootDrop& second = MakeDrop();
    std::vector<std::size_t> grantsSeen;
    ResourceLootDropSetup setup = Wood(2);
    // Notes how many grants exist at the moment of the call. The expected 1 means the first drop's
    // grant was already made and the second's was not.
    setup.onCollected = [&] { grantsSeen.push_back(collecting.grants.size()); };
    ASSERT_TRUE(first.Setup(setup));
    ASSERT_TRUE(second.Setup(Wood(3)));
    RunFor(0.2F);
    engine::Application::Quit();
    engine::Application::ResetForTests();
    EXPECT_EQ(collecting.grants,
              (std::vector<std::string>{"now Wood 2 harvesting 0", "now Wood 3 harvesting 0"}));
    EXPECT_EQ(grantsSeen, std::vector<std::size_t>{1});
}

// Every road to a second grant in one use.
struct GrantOnceCase {
    const char* name;
    std::function<void(ResourceLootDrop&, engine::Collider&)> collect;
};

class GrantOnce : public LootFixture, public ::testing::WithParamInterface<GrantOnceCase> {};

TEST_P(GrantOnce, ADropGrantsAtMostOncePerUse) {
    ResourceLootDrop& drop = MakeDrop();
    engine::Collider& player = Player();
    ASSERT_TRUE(drop.Setup(Wood(2, 0.5F)));
    // The timer is due at 1.5 seconds, so at 1.2 the drop can be collected but has not been. The
    // next 2 seconds run past the timer, which must not grant again.
    RunFor(1.2F);
    GetParam().collect(drop, player);
    RunFor(2.0F);
    EXPECT_EQ(collecting.grants.size(), 1u);

    drop.gameObject()->SetActive(true);  // the pool's next take
    // A new Setup opens the next use: its timer runs out 1.5 seconds into the 2 and adds one
    // grant.
    ASSERT_TRUE(drop.Setup(Wood(2, 0.5F)));
    RunFor(2.0F);
    EXPECT_EQ(collecting.grants.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, GrantOnce,
    ::testing::Values(GrantOnceCase{"ContactThenTimer",
                                    [](ResourceLootDrop& drop, engine::Collider& player) {
                                        drop.OnTriggerEnter(player);
                                    }},
                      GrantOnceCase{"ImmediateThenTimer",
                                    [](ResourceLootDrop& drop, engine::Collider&) {
                                        drop.PickUpImmediately();
                                    }},
                      GrantOnceCase{"TwoContactsInAStep",
                                    [](ResourceLootDrop& drop, engine::Collider& player) {
                                        // No frame passes between the trigger and the collision,
                                        // so the second contact must be refused without any help
                                        // from elapsed time.
                                        drop.OnTriggerEnter(player);
                                        engine::Collision contact;
                                        contact.collider = &player;
                                        drop.OnCollisionEnter(contact);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceDrops, ACollectionFliesTheGrantAndReturnsTheDropAfterPickupTimePlusFlight) {
    ResourceLootDrop& drop = MakeDrop();
    ResourceLootDropSetup setup = Wood(4, 0.8F);
    setup.flyDuration = 0.7F;
    ASSERT_TRUE(drop.Setup(setup));
    ASSERT_EQ(holder.LootDrops().size(), 1u);
    // 1.1 seconds is before the timer's 1.8, so PickUp is what collects.
    RunFor(1.1F);
    drop.PickUp();
    // Read from configuration so that a balance change does not break the test; the 70 is
    // flyDuration 0.7 in hundredths.
    const float scale = configs.service.GetResourceBaseConfig("Wood")->lootDropScale;
    EXPECT_EQ(collecting.grants,
              std::vector<std::string>{"with-ui Wood 4 harvesting " +
                                       RecordingCollecting::Hundredths(scale) + " 70 0"});
    EXPECT_EQ(puffs.played, 1);
    ASSERT_EQ(runner.delays.size(), 1u);
    // 0.8 pickup plus 0.7 flight makes 1.5 seconds; until that delay fires the drop is neither
    // returned nor reusable.
    EXPECT_NEAR(runner.delays[0].duration, 0.8F + 0.7F, 1e-5F);
    EXPECT_EQ(factory.returned, 0);

    runner.delays[0].then();
    EXPECT_EQ(factory.returned, 1);
    EXPECT_TRUE(holder.LootDrops().empty());
}

TEST_F(ResourceDrops, AnImmediateCollectionGrantsAtOnceAndLeavesTheDropWhereItIs) {
    ResourceLootDrop& drop = MakeDrop();
    ASSERT_TRUE(drop.Setup(Wood(3)));
    // No time has passed since Setup, so a forced collection ignores the first-second rule; it
    // also queues no return delay.
    holder.ForceCollect();
    EXPECT_EQ(collecting.grants, std::vector<std::string>{"now Wood 3 harvesting 0"});
    EXPECT_TRUE(drop.gameObject()->ActiveSelf());
    EXPECT_TRUE(runner.delays.empty());
}

TEST_F(ResourceDrops, TheSetupPlaysTheCountSoundIn2DHigherSofterAndSlightlyLate) {
    ResourceLootDrop& drop = MakeDrop();
    ASSERT_TRUE(drop.Setup(Wood()));
    const std::string count = configs.service.GetResourceBaseConfig("Wood")->countSoundSE;
    ASSERT_FALSE(count.empty());
    // In hundredths: pitch 2.0 and volume 0.75. The delay may fall anywhere from 0 to 0.1, so it
    // is checked as a range.
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{count + " 200 75"});
    ASSERT_EQ(sounds.delays.size(), 1u);
    EXPECT_GE(sounds.delays[0], 0.0F);
    EXPECT_LE(sounds.delays[0], 0.1F);
}

struct RefusedCase {
    const char* name;
    const char* key;
    int amount;
    const char* logged;
};

class RefusedDrop : public LootFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDrop, IsNotThrownNorListedAndSaysWhy) {
    engine::LogCapture log;
    ResourceLootDrop& drop = MakeDrop();
    ResourceLootDropSetup setup = Wood(GetParam().amount);
    setup.key = GetParam().key;
    EXPECT_FALSE(drop.Setup(setup));
    EXPECT_TRUE(holder.LootDrops().empty());
    // Zero velocity shows that the refusal comes before the throw.
    EXPECT_EQ(drop.GetComponent<engine::Rigidbody>()->Velocity().SqrMagnitude(), 0.0F);
    EXPECT_TRUE(log.Contains(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, RefusedDrop,
    ::testing::Values(RefusedCase{"UnknownKey", "NoSuchResource", 2, "has no configuration"},
                      RefusedCase{"ZeroAmount", "Wood", 0, "must be above 0"},
                      RefusedCase{"NegativeAmount", "Wood", -3, "must be above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceDrops, TheHolderForgetsDropsWhoseObjectIsNoLongerActive) {
    ResourceLootDrop& kept = MakeDrop();
    ResourceLootDrop& gone = MakeDrop();
    ASSERT_TRUE(kept.Setup(Wood()));
    ASSERT_TRUE(gone.Setup(Wood()));
    // Switched off without being collected, so it is left to Tick to take it off the list.
    gone.gameObject()->SetActive(false);
    holder.Tick();
    ASSERT_EQ(holder.LootDrops().size(), 1u);
    EXPECT_EQ(holder.LootDrops()[0].Get(), &kept);
    holder.Remove(gone);  // not listed: nothing happens
    EXPECT_EQ(holder.LootDrops().size(), 1u);
}

}  // namespace
}  // namespace game::loot_test
