/*
 * Walks a StatusOwner through gains, losses and its object's removal, and reads the outcome off
 * the core's stats, the list of held setups and the log. A gain passes through the status facade
 * to a handler from the factory, and what the handler changes shows up as modifiers on the core.
 * The fixture gives two stats a base value, so an expected number is that base plus what the held
 * statuses add. Statuses that follow the game's state need a world step before their stat moves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/damage/StatusFacade.h"
#include "combat/damage/StatusFactory.h"
#include "combat/damage/StatusOwner.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/WorldFrames.h"
#include "tests/combat/damage/DamageRig.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::damage_test {
namespace {

// Over the shipped statuses (bosses, incoming damage and the ultimate's cooldown may be held
// only once), with the real factory making handlers through a container.
class StatusOwnerTest : public ::testing::Test {
protected:
    // The configurations are loaded first, the bindings come before Build, and Resolve comes after
    // it. The provider wraps the container's own instantiator, so it must be declared after the
    // container.
    StatusOwnerTest() : provider(container.Instantiator()) {
        configs.service.Load();
        container.Bind<IPlayerCoreFacade>().To<PlayerCore>().FromInstance(core);
        container.Bind<InstantiatorProvider>().FromInstance(provider);
        container.BindInterfacesTo<StatusFactory>();
        container.BindInterfacesTo<StatusFacade>();
        container.Build();
        owner = world.CreateGameObject("Player")->AddComponent<StatusOwner>();
        // The component is added to a plain object without injection, so its two dependencies are
        // handed over by hand.
        owner->Construct(container.Resolve<IStatusFacade>(), configs.service);
        // These bases are what the totals below start from: 1.5 for the critical multiplier and 10
        // for the damage addition.
        core.modifiable.stats[PlayerStatTypeId::CriticalDamageMultiplier] = 1.5F;
        core.modifiable.stats[PlayerStatTypeId::DamageAddition] = 10.0F;
    }
    // The player's statuses are lost as its object dies, and they reach the core.
    ~StatusOwnerTest() override { test_support::DestroyAllObjects(world); }
    float Stat(PlayerStatTypeId stat) { return core.Stats().GetStat(stat); }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    engine::World world;
    engine::DiContainer container{world};
    InstantiatorProvider provider;
    // Members die in reverse order, so the core would go before the world. The destructor's body
    // empties the world first, while the core can still have its modifiers removed.
    PlayerCore core;
    StatusOwner* owner = nullptr;
};

TEST_F(StatusOwnerTest, AOnceOnlyStatusIsHeldOnceAndOthersStack) {
    owner->GainStatus({StatusTypeId::DamageToBossesChange, 0.25f});
    // The second gain of a once-only kind is dropped, not merged: the stat stays at 0.25 and does
    // not become 0.5 or 0.75.
    owner->GainStatus({StatusTypeId::DamageToBossesChange, 0.5f});
    owner->GainStatus({StatusTypeId::DamageChange, 2.0f});
    owner->GainStatus({StatusTypeId::DamageChange, 3.0f});
    EXPECT_EQ(owner->Statuses(),
              (std::vector<StatusSetup>{{StatusTypeId::DamageToBossesChange, 0.25f},
                                        {StatusTypeId::DamageChange, 2.0f},
                                        {StatusTypeId::DamageChange, 3.0f}}));
    EXPECT_EQ(log.Count("Status gained: DamageToBossesChange"), 1);
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::DamageToBossesMultiplier), 0.25F);
    // 10 + 2 + 3 = 15.
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::DamageAddition), 15.0F) << "both values add up";
}

TEST_F(StatusOwnerTest, CriticalDamageGrowsByItsPercentWhileHeld) {
    owner->GainStatus({StatusTypeId::CritDamageChange, 20.0f});
    // The percentage is taken of the base: 1.5 + 20 × 1.5 / 100 = 1.8.
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::CriticalDamageMultiplier), 1.8F);
    owner->LoseStatus(StatusTypeId::CritDamageChange);
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::CriticalDamageMultiplier), 1.5F);
    EXPECT_EQ(log.Count("Status lost: CritDamageChange"), 1);
}

TEST_F(StatusOwnerTest, LosingByKindTakesOneAndBySetupTakesTheEqualOne) {
    owner->GainStatus({StatusTypeId::DamageChange, 2.0f});
    owner->GainStatus({StatusTypeId::DamageChange, 3.0f});
    owner->GainStatus({StatusTypeId::DamageChange, 2.0f});
    // A full setup picks by kind and value, so the 3 in the middle goes and both 2s stay in their
    // order.
    owner->LoseStatus(StatusSetup{StatusTypeId::DamageChange, 3.0f});
    EXPECT_EQ(owner->Statuses(), (std::vector<StatusSetup>{{StatusTypeId::DamageChange, 2.0f},
                                                           {StatusTypeId::DamageChange, 2.0f}}));
    // Neither of these two kinds is held here, so both calls must leave the list alone.
    owner->LoseStatus(StatusSetup{StatusTypeId::RicochetChanceChange, 1.0f});
    owner->LoseStatus(StatusTypeId::IncomingDamageChange);
    EXPECT_EQ(owner->Statuses().size(), 2u) << "what is not held changes nothing";
    EXPECT_EQ(log.Count("Status lost"), 1) << "and logs nothing";
    // By kind alone one of the two equal entries goes and the other stays, which leaves 10 + 2 =
    // 12 on the stat.
    owner->LoseStatus(StatusTypeId::DamageChange);
    EXPECT_EQ(owner->Statuses().size(), 1u);
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::DamageAddition), 12.0F);
}

TEST_F(StatusOwnerTest, TheSurroundingEnemiesStatusFollowsTheCountEveryFrame) {
    owner->GainStatus({StatusTypeId::SurroundingEnemiesDamageChange, 5.0f});
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::DamageAddition), 10.0F) << "the first update adds";
    core.enemiesAround = 3;
    test_support::StepWorld(world, 1.0F / 60.0F);
    // 5 for each enemy around: 10 + 3 × 5 = 25.
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::DamageAddition), 25.0F);
    core.enemiesAround = 1;
    test_support::StepWorld(world, 1.0F / 60.0F);
    // The new amount replaces the old one, 10 + 1 × 5 = 15; piling up would give 30.
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::DamageAddition), 15.0F);
    core.enemiesAround = 2;
    test_support::StepWorld(world, 1.0F / 60.0F);
    // Lost while two enemies are counted, so the 10 added for them must be taken back as well.
    owner->LoseStatus(StatusTypeId::SurroundingEnemiesDamageChange);
    EXPECT_FLOAT_EQ(Stat(PlayerStatTypeId::DamageAddition), 10.0F) << "every one taken back";
    // The list itself is checked because modifiers that cancel each other out would also bring the
    // stat back to 10.
    EXPECT_TRUE(core.modifiable.modifiers.empty());
}

TEST_F(StatusOwnerTest, UnknownKindsAndMissingConfigurationsAreLoggedAndHarmless) {
    owner->GainStatus({StatusTypeId::Unknown, 1.0f});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Status handler not implemented for type: Unknown"));
    EXPECT_TRUE(owner->Statuses().empty());
    EXPECT_FALSE(log.Contains("Status gained"));
    // A kind made from a bare number; this part asks just that nothing is held, not for a certain
    // log line.
    owner->GainStatus({static_cast<StatusTypeId>(42), 1.0f});
    EXPECT_TRUE(owner->Statuses().empty());
}

TEST_F(StatusOwnerTest, ThePlayersRemovalEndsEveryStatusOnceEach) {
    owner->GainStatus({StatusTypeId::DamageChange, 2.0f});
    owner->GainStatus({StatusTypeId::RicochetChanceChange, 0.1f});
    owner->GainStatus({StatusTypeId::DamageChange, 2.0f});
    owner->gameObject()->Destroy();
    // The removal is carried through by a step of the world, so the log is read after it.
    test_support::StepWorld(world, 1.0F / 60.0F);
    // Two equal setups are two statuses, and each has its own end in the log.
    EXPECT_EQ(log.Count("Status lost: DamageChange"), 2);
    EXPECT_EQ(log.Count("Status lost: RicochetChanceChange"), 1);
    EXPECT_TRUE(core.modifiable.modifiers.empty());
}

}  // namespace
}  // namespace game::damage_test
