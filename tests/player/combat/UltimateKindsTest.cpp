/*
 * Plays the placed charge, the adrenaline and the drone through their whole use: the click, the
 * running effect, its end, and the cooldown that follows. A test sets up its configuration, wears
 * it with PlayerWith, and lets a frame pass before Use clicks and steps the frame in which the
 * action starts. Results are read from the action itself, the recorded explosions, the stat
 * modifiers and the cooldown clock. Where an earlier use or a change of ultimate has left a
 * cooldown, it has to be cleared first, or Use would not start anything at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/time/Time.h"
#include "player/combat/Drone.h"
#include "player/combat/DroneLaser.h"
#include "player/combat/UltimateAdrenaline.h"
#include "player/combat/UltimateDrone.h"
#include "player/combat/UltimatePlacedExplosive.h"
#include "tests/player/combat/UltimateFixture.h"

namespace game {
namespace {

class UltimateKinds : public ultimate_test::UltimateFixture {
protected:
    // With no attack scaling, damage equals the configured base: round((0 x attack + 1) x 50) =
    // 50.
    UltimateKinds() { configs.service.RemoteGameConfig().combatBalance.atkPower = 0.0F; }
    // The time scale is global, so it is put back here, where even a test ended early by a failed
    // ASSERT passes through.
    ~UltimateKinds() override { engine::Time::SetTimeScale(1.0F); }

    // A click, and the frame in which the ultimate starts.
    void Use() {
        Ultimate().UltimateButtonClick();
        Frame();
    }
    void KillPlayer() {
        facade.ApplyDamage(DamageArgs(1000000, nullptr, PlayerBehaviour::Instance()));
        Frame();
    }
    // The cast to a reference throws if another kind of ultimate is worn, so call it only while
    // the charge is.
    UltimatePlacedExplosive& Charge() { return dynamic_cast<UltimatePlacedExplosive&>(Action()); }
};

TEST_F(UltimateKinds, APlacedChargeIsLaidByTheFirstUseAndDetonatedWithTheCooldownByTheSecond) {
    charge->placedExplosiveIcon = "charge-lying";
    charge->icon = "charge";
    PlayerWith(charge);
    Frame();
    EXPECT_EQ(Ultimate().GetCurrentSprite(), "charge");
    Use();
    engine::GameObject* laid = Charge().PlacedCharge();
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->transform()->Position(), PlayerBehaviour::Instance()->transform()->Position());
    EXPECT_EQ(CooldownLeft(), 0.0F) << "laying is no use";
    EXPECT_TRUE(explosions.blasts.empty());
    EXPECT_EQ(Ultimate().GetCurrentSprite(), "charge-lying");

    Use();
    EXPECT_EQ(Charge().PlacedCharge(), nullptr);
    ASSERT_EQ(explosions.blasts.size(), 1U);
    EXPECT_EQ(explosions.blasts[0].damage, 50);
    EXPECT_EQ(explosions.blasts[0].radius, 5.0F);
    EXPECT_EQ(explosions.blasts[0].lifeTime, 1.0F);
    EXPECT_EQ(explosions.blasts[0].knockbackForce, 5.0F);
    EXPECT_NEAR(CooldownLeft(), 20.0F, 0.05F);
    EXPECT_FALSE(Action().Activated());
}

// The player's death takes a lying charge away unexploded; a charge gone with its scene reads
// as absent, so the next use lays a new one; wearing another ultimate sets a lying one off.
TEST_F(UltimateKinds, AChargeGoesWithTheDeathOrItsSceneAndExplodesWhenAnotherUltimateIsWorn) {
    PlayerWith(charge);
    Frame();
    Use();
    ASSERT_NE(Charge().PlacedCharge(), nullptr);
    // No frame runs between this and the next check: the charge must read as absent at once.
    Charge().PlacedCharge()->Destroy();
    EXPECT_EQ(Charge().PlacedCharge(), nullptr);
    Use();
    ASSERT_NE(Charge().PlacedCharge(), nullptr) << "laid again, not detonated";
    EXPECT_TRUE(explosions.blasts.empty());

    Wear(grenade);
    // Wear steps no frame, so the explosion must have come from handling the equipped event
    // itself.
    ASSERT_EQ(explosions.blasts.size(), 1U) << "detonated before the change";
    EXPECT_NEAR(CooldownLeft(), 20.0F, 0.05F);

    Wear(charge);
    auto& action =
        dynamic_cast<UltimatePlacedExplosive&>(*Ultimate().GetUltimateAction(charge.get()));
    // Wearing the charge restarted the full 20 s cooldown; the -100 moves its end into the past so
    // that Use lays at once. It has to follow Wear, which would start the cooldown again.
    Ultimate().RegisterUltimateUsed(-100.0F, 0.0F);
    Use();
    ASSERT_NE(action.PlacedCharge(), nullptr);
    // Watches the object itself, since the action could forget its charge and still leave it lying
    // in the scene.
    const engine::Ref<engine::GameObject> lying(action.PlacedCharge());
    KillPlayer();
    EXPECT_FALSE(lying) << "removed";
    // The one blast is the earlier one, set off by the change to the grenade.
    EXPECT_EQ(explosions.blasts.size(), 1U) << "unexploded";
}

// The boost runs on real time: 10 s with a 20 % duration bonus lasts 12 real seconds at any
// time scale, and its speed and damage go when it ends.
TEST_F(UltimateKinds, AdrenalineLastsItsBonusDurationInRealTimeAndTakesItsBoostsAlongAtTheEnd) {
    // 10 s x 1.20 = 12 s.
    GreatValues().increasedAdrenalineDuration = 20;
    PlayerWith(adrenaline, GreatWith(*adrenaline, EquipmentBonus::IncreasedAdrenalineDuration));
    Frame();
    for (const float scale : {1.0F, 0.5F}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        // On the second pass this clears the cooldown left by the first, which would otherwise
        // hold the boost back.
        Ultimate().RegisterUltimateUsed(-100.0F, 0.0F);
        Use();
        const auto& boost = dynamic_cast<UltimateAdrenaline&>(Action());
        EXPECT_NEAR(boost.RemainderTime(), 12.0F, 0.05F);
        EXPECT_FALSE(Action().Activated());
        EXPECT_NEAR(PlayerBehaviour::Instance()->Movement().GetSpeedOffset(), 0.2F, 1e-6F);
        ASSERT_EQ(core.stats.modifiers.size(), 1U);
        EXPECT_EQ(core.stats.modifiers[0],
                  (StatModifier{PlayerStatTypeId::DamageAddition,
                                StatModifierOperationTypeId::Increase, 0.2F}));
        // 11.8 + 0.3 = 12.1 real seconds bracket the end. At scale 0.5 only about 6 scaled seconds
        // pass, so a boost on scaled time would still be running at the last checks.
        RunFor(11.8F);
        EXPECT_GT(boost.RemainderTime(), 0.0F);
        RunFor(0.3F);
        EXPECT_EQ(boost.RemainderTime(), 0.0F);
        EXPECT_EQ(PlayerBehaviour::Instance()->Movement().GetSpeedOffset(), 0.0F);
        EXPECT_TRUE(core.stats.modifiers.empty());
    }
}

TEST_F(UltimateKinds, ThePlayersDeathEndsTheAdrenaline) {
    PlayerWith(adrenaline);
    Frame();
    Use();
    ASSERT_EQ(core.stats.modifiers.size(), 1U);
    // Hardly any of the boost's time has passed, so its running out cannot explain the missing
    // modifier.
    KillPlayer();
    EXPECT_TRUE(core.stats.modifiers.empty());
    EXPECT_EQ(PlayerBehaviour::Instance()->Movement().GetSpeedOffset(), 0.0F);
}

// The drone waits for a target before its time runs, fires two lasers of half the damage per
// volley (an odd damage loses one), prefers enemies to anything else in range, and flies its
// ten seconds from the first shot while the player keeps shooting.
class DroneUltimate : public UltimateKinds {
protected:
    DroneUltimate() {
        // The pool copies its lasers through the registry scene files use.
        engine::TypeRegistry& types = engine::TypeRegistry::Global();
        // The registry is global and outlives the fixture, which is built anew for each test; the
        // three types are registered together, so finding one stands for all.
        if (types.Find<Drone>() == nullptr) {
            types.Register<Drone>("Drone");
            types.Register<DroneLaser>("DroneLaser");
            types.Register<GameObjectPool>("GameObjectPool");
        }
        // The drone's projectilePool refers by id to the pool on its child Lasers, whose inactive
        // child is the laser to copy.
        engine::TemplateParseResult parsed = engine::ParseTemplate(
            R"({"objects":[{"name":"Drone","components":[{"type":"Drone","fields":{
                "projectilePool":{"ref":"pool"}}}],"children":[{"name":"Lasers","components":[
                {"type":"GameObjectPool","id":"pool"}],"children":[{"name":"Laser",
                "active":false,"components":[{"type":"DroneLaser"}]}]}]}]})",
            "Drone.json", {&types});
        // ASSERT macros cannot be used in a constructor, so a failed parse is recorded and the
        // setup goes on.
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        assets.templates["Drone"] = parsed.value;
        drone->dronePrefab = "Drone";
        // Odd on purpose: 51 / 2 gives 25 per laser, so a pair deals 50 and one point is lost.
        drone->baseDamage = 51;
    }
    UltimateDrone& Flying() { return dynamic_cast<UltimateDrone&>(Action()); }
};

TEST_F(DroneUltimate, ItWaitsForATargetThenShootsEnemiesFirstInPairsOfHalfDamageForItsTime) {
    PlayerWith(drone);
    Frame();
    Use();
    ASSERT_NE(Flying().SpawnedDrone(), nullptr);
    EXPECT_TRUE(Action().Activated()) << "it stays activated while it flies";
    RunFor(3.0F);
    EXPECT_EQ(Flying().RemainderTime(), 10.0F) << "no target: its time does not run";
    EXPECT_EQ(Ultimate().TimeLeftUntilUltimateEnds().second, 2.0F) << "the bar is held full";

    // About 1.4 units from the drone's player against the enemy's 5, so choosing the nearest
    // target would hit the crate.
    Destructable& crate = Make<Destructable>("Crate", {1.0F, 0.0F, 1.0F});
    crate.gameObject()->AddComponent<engine::BoxCollider>()->SetSize({1.0F, 1.0F, 1.0F});
    crate.InitHealth(1000);
    Destructable& enemy = AddEnemy({0.0F, 0.0F, 5.0F});
    std::vector<double> laserHits;
    engine::ScopedSubscription hits(enemy.OnDamageTaken(), [&](const DamageArgs& args) {
        // The player shoots during the same second, so the half damage of 25 is what tells a laser
        // hit apart.
        if (args.damage == 25) {
            laserHits.push_back(engine::Time::TimeSinceStart());
        }
    });
    const std::size_t shotsBefore = shotTimes.size();
    RunFor(1.0F);
    ASSERT_GE(laserHits.size(), 2U);
    EXPECT_NEAR(laserHits[1] - laserHits[0], 0.15, 0.034) << "a pair, 0.15 s apart";
    EXPECT_EQ(crate.CurrentHealth(), 1000) << "the enemy goes first";
    EXPECT_EQ(Ultimate().TimeLeftUntilUltimateEnds().second, 0.0F);
    EXPECT_GT(shotTimes.size(), shotsBefore) << "the player kept shooting";

    // The first laser lands a few frames after the first shot.
    const double stop = laserHits[0] + 10.0;
    // Runs to half a second before the expected stop, and the next step to half a second after it.
    // The margin absorbs the few frames by which the first hit trails the first shot.
    RunFor(static_cast<float>(stop - engine::Time::TimeSinceStart()) - 0.5F);
    EXPECT_TRUE(Action().Activated());
    RunFor(1.0F);
    EXPECT_FALSE(Action().Activated()) << "ten seconds after its first shot";
    EXPECT_EQ(Flying().SpawnedDrone(), nullptr);
    // Half a second has gone since the stop: 20 - 0.5 = 19.5.
    EXPECT_NEAR(CooldownLeft(), 19.5F, 0.6F) << "the cooldown starts at the stop";
}

}  // namespace
}  // namespace game
