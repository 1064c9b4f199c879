/*
 * Sets off explosions, line blasts, damage areas and ground areas among small recording bodies,
 * and checks who is hit, how hard, how often and when the effect ends. The effects are made
 * through the rig's damage container, so alerts land in its recorded list and finished effects in
 * its recorded pool. Explosions strike during Activate, while the areas are moved on by hand with
 * Process or Tick, so the time steps in those tests decide which hits fall due. One test also asks
 * the resource rule directly for its damage, without a blast.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/damage/AlertOnExplode.h"
#include "combat/damage/BlastResourceRule.h"
#include "combat/effects/DamageArea.h"
#include "combat/effects/Explosion.h"
#include "combat/effects/LineExplosion.h"
#include "combat/effects/WorldDamageEffect.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/contracts/player/IPlayerHarvestTool.h"
#include "foundation/utils/SceneInstance.h"
#include "player/behaviour/Character.h"
#include "tests/combat/damage/DamageRig.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game::damage_test {
namespace {

// A hittable body that keeps every hit it takes; it may be told to fail.
class Body final : public engine::Component, public IDamageable {
public:
    static void Describe(engine::Schema<Body>&) {}
    engine::GameObject* GetGameObject() const override { return gameObject(); }
    engine::Transform* GetTransform() const override { return transform(); }
    bool Alive() const override { return alive; }
    // The return type is qualified because inside the class the plain name Team means this method.
    game::Team Team() const override { return team; }
    // Neither this nor SetDamageable can block a hit, so a body without hits was passed over by
    // the blast itself.
    bool Invincible() const override { return false; }
    void TakeDamage(DamageArgs args) override {
        // The throw comes before the hit is stored, so a failing body keeps an empty list.
        if (fails) {
            throw std::runtime_error("the body broke");
        }
        hits.push_back(args);
    }
    void SetDamageable(bool) override {}
    engine::Event<const DamageArgs&>& OnDamageTaken() override { return taken; }
    engine::Event<ActorView*, const DamageArgs&>& OnDeath() override { return died; }

    game::Team team = game::Team::Enemy;
    bool alive = true;
    bool fails = false;
    std::vector<DamageArgs> hits;
    // Both events are there to satisfy the interface; this class raises neither of them.
    engine::Event<const DamageArgs&> taken;
    engine::Event<ActorView*, const DamageArgs&> died;
};

class BlastsTest : public DamageRig {
protected:
    // The collider reaches 0.4 around the given point, so a body overlaps an area slightly before
    // its centre does. Keep test positions further than that from an edge. The team is set after
    // the component is added and is Enemy until then.
    Body& MakeBody(const std::string& name, Team team, const engine::Vector3& at) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        object->transform()->SetPosition(at);
        actors.emplace_back(object);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.4F);
        auto* body = object->AddComponent<Body>();
        body->team = team;
        return *body;
    }
    // The alert component sits on the same object as the explosion; its range of 15 is separate
    // from the blast's radius and comes back in the recorded alert.
    Explosion& MakeExplosion() {
        Explosion& explosion = MakeInjected<Explosion, AlertOnExplode>("Explosion");
        explosion.gameObject()->GetComponent<AlertOnExplode>()->range = 15.0F;
        return explosion;
    }
};

TEST_F(BlastsTest, AnEnemysBlastHitsThePlayerSideInReachWithFullDamageAndNeverAnEnemy) {
    Body& owner = MakeBody("Owner", Team::Enemy, {0.0F, 0.0F, 0.0F});
    Body& inside = MakeBody("Inside", Team::Player, {4.0F, 0.0F, 0.0F});
    // The near side of this body is at 6 - 0.4 = 5.6, clear of the radius of 5.
    Body& outside = MakeBody("Outside", Team::Player, {6.0F, 0.0F, 0.0F});
    Body& ally = MakeBody("Ally", Team::Enemy, {1.0F, 0.0F, 0.0F});
    Body& crate = MakeBody("Crate", Team::Neutral, {0.5F, 0.0F, 0.5F});
    Explosion& explosion = MakeExplosion();
    // The radius is 5, the knockback 3 and the damage 40. The owner stands in the centre, so its
    // empty list shows that it is left out and not merely out of reach.
    explosion.Activate(5.0F, 1.0F, 3.0F, &owner, {0.0F, 0.0F, 0.0F}, 40);
    ASSERT_EQ(inside.hits.size(), 1u);
    EXPECT_EQ(inside.hits[0].damage, 40) << "no falloff at 4 of 5 units";
    EXPECT_EQ(inside.hits[0].knockbackForce, 3.0F);
    // A killing hit pushes twice as hard: 2 × 3 = 6.
    EXPECT_EQ(inside.hits[0].deathKnockbackForce, 6.0F);
    EXPECT_EQ(inside.hits[0].damageSoundType, DamageSoundType::ExplosiveDamage);
    EXPECT_EQ(inside.hits[0].attacker, &owner);
    EXPECT_TRUE(outside.hits.empty());
    EXPECT_TRUE(ally.hits.empty());
    EXPECT_TRUE(owner.hits.empty());
    EXPECT_EQ(crate.hits.size(), 1u) << "other teams' objects are hit too";
    ASSERT_EQ(alerted.alerts.size(), 1u);
    EXPECT_EQ(alerted.alerts[0].owner, &owner);
    EXPECT_EQ(alerted.alerts[0].range, 15.0F);
    Frames(2);
    // Comparing the whole list also shows that the explosion is put back once and not twice.
    EXPECT_EQ(pool.put, (std::vector<engine::Component*>{&explosion}))
        << "without an effect it goes back at once";
}

TEST_F(BlastsTest, AFailingHitIsLoggedAndTheBlastStillHitsTheRestAndGoesBack) {
    Body& owner = MakeBody("Owner", Team::Player, {});
    Body& broken = MakeBody("Broken", Team::Enemy, {1.0F, 0.0F, 0.0F});
    Body& next = MakeBody("Next", Team::Enemy, {2.0F, 0.0F, 0.0F});
    // Both enemies are in reach of the 5 units, so the exception from one must be caught for that
    // body alone. If it left Activate, the alert and the return to the pool checked below would be
    // lost with it.
    broken.fails = true;
    Explosion& explosion = MakeExplosion();
    explosion.Activate(5.0F, 1.0F, 0.0F, &owner, {}, 10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the body broke"));
    EXPECT_EQ(next.hits.size(), 1u);
    EXPECT_EQ(alerted.alerts.size(), 1u);
    Frames(2);
    EXPECT_EQ(pool.put.size(), 1u);
}

TEST_F(BlastsTest, ALineBlastHitsEveryoneInItsStripWithoutKnockback) {
    Body& owner = MakeBody("Owner", Team::Enemy, {});
    Body& ahead = MakeBody("Ahead", Team::Player, {0.0F, 0.0F, 5.0F});
    Body& ally = MakeBody("Ally", Team::Enemy, {0.0F, 0.0F, 2.0F});
    Body& aside = MakeBody("Aside", Team::Player, {4.0F, 0.0F, 5.0F});
    auto& line = MakeInjected<LineExplosion>("Line");
    // The strip runs from the origin along +Z. The body at x = 4 is beside it even by its near
    // edge at 3.6, while the owner lies at its start and is still spared.
    line.Activate(&owner, {}, {0.0F, 0.0F, 1.0F}, 8.0F, 2.0F, 25);
    ASSERT_EQ(ahead.hits.size(), 1u);
    EXPECT_EQ(ahead.hits[0].damage, 25);
    EXPECT_EQ(ahead.hits[0].knockbackForce, 0.0F);
    EXPECT_EQ(ahead.hits[0].deathKnockbackForce, 0.0F);
    EXPECT_EQ(ally.hits.size(), 1u) << "a strip does not ask the team";
    EXPECT_TRUE(aside.hits.empty());
    EXPECT_TRUE(owner.hits.empty());
}

// A tool of a set level, that harvests what is not above it.
class Tool final : public IPlayerHarvestTool {
public:
    bool CanAttackTarget(const Destructable& target) const override {
        // An equal level is enough: a tool of level 3 may work on a resource of level 3.
        return level >= target.Level();
    }
    // Twice this is 14.5, which comes out as the whole number 14 in the cases below.
    float OriginalDamage() const override { return 7.25F; }
    int level = 0;
};

TEST_F(BlastsTest, AResourceTakesTwiceTheToolsDamageOnceTheToolReachesItsLevel) {
    // A body that is no resource, to show that the tool rule leaves other targets at the blast's
    // own damage.
    auto& resource = MakeInjected<Body>("NotAResource");
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Log");
    actors.emplace_back(object);
    auto* log3 = object->AddComponent<ResourceBehaviour>();
    log3->level = 3;
    log3->InitHealth(100);
    Tool tool;
    struct Case {
        int toolLevel;
        bool canDamageResources;
        // Empty means that the blast must leave the resource alone, which is not the same as a
        // damage of 0.
        std::optional<int> damage;
    };
    // Level 2 is below the resource's 3, level 3 just reaches it and level 4 is above it. The last
    // case has a good enough tool but a blast that may not damage resources. The blast's 40 never
    // shows in the results, since a resource takes its damage from the tool.
    for (const Case& c : {Case{2, true, std::nullopt}, Case{3, true, 14}, Case{4, true, 14},
                          Case{4, false, std::nullopt}}) {
        SCOPED_TRACE(c.toolLevel);
        tool.level = c.toolLevel;
        EXPECT_EQ(BlastResourceRule::DamageFor(*log3, 40, c.canDamageResources, &tool), c.damage);
    }
    EXPECT_EQ(BlastResourceRule::DamageFor(*log3, 40, true, nullptr), std::nullopt)
        << "without a player's tool resources are left alone";
    // The missing tool does not matter for this target, so the 40 passes through unchanged.
    EXPECT_EQ(BlastResourceRule::DamageFor(resource, 40, true, nullptr), 40);
    log3->SetDamageable(false);
    // This level sufficed in the loop above, so the empty answer can come only from the resource
    // being switched off.
    tool.level = 3;
    EXPECT_EQ(BlastResourceRule::DamageFor(*log3, 40, true, &tool), std::nullopt);
}

using DamageAreaTest = BlastsTest;

TEST_F(DamageAreaTest, AnAreaHitsFirstOneIntervalInAtMostOncePerIntervalAndNeverResources) {
    Body& victim = MakeBody("Victim", Team::Player, {1.0F, 0.0F, 0.0F});
    engine::GameObject* logObject = scene.GetWorld().CreateGameObject("Log");
    actors.emplace_back(logObject);
    // The resource is left where it was created, with a collider of its own, and its health is
    // compared at the end to show that the area took nothing from it.
    logObject->AddComponent<engine::SphereCollider>();
    logObject->AddComponent<ResourceBehaviour>()->InitHealth(100);
    auto& area = MakeInjected<DamageArea>("Area");
    area.damageMultiplier = 1.5F;
    // The owner stands 30 units away, far outside the area's 3, so it does not mix with the hits.
    ActorEnemy& walker = MakeWalker("Walker", {30.0F, 0.0F, 0.0F});
    // Radius 3, lifetime 2 s, interval 0.5 s and damage 5, which the multiplier of 1.5 raises to
    // 7.5.
    area.Activate(walker.Damageable(), {}, 3.0F, 2.0F, 0.5F, 5);
    area.Process(0.4F);
    EXPECT_TRUE(victim.hits.empty()) << "the first hit comes one interval in";
    // With the 0.4 s before, the steps reach 0.6 s, where the first hit falls. The count then
    // starts from zero, so the next hits need three steps each and fall at 1.2 s and 1.8 s. A
    // fourth would be due at 2.4 s, after the lifetime. Carrying the extra 0.1 s over would bring
    // the hits closer together.
    for (int step = 0; step < 9; ++step) {
        area.Process(0.2F);
    }
    EXPECT_EQ(victim.hits.size(), 3u) << "each hit restarts the interval";
    EXPECT_EQ(victim.hits[0].damage, 8) << "7.5 rounds to even";
    EXPECT_EQ(victim.hits[0].knockbackForce, 0.0F);
    ASSERT_FALSE(pool.put.empty()) << "its lifetime of 2 s is over";
    EXPECT_EQ(pool.put[0], &area);
    EXPECT_EQ(logObject->GetComponent<ResourceBehaviour>()->CurrentHealth(), 100);
}

TEST_F(DamageAreaTest, AnAreaShorterThanItsIntervalNeverHitsAndOneWhoseOwnerDiesEnds) {
    Body& victim = MakeBody("Victim", Team::Player, {1.0F, 0.0F, 0.0F});
    ActorEnemy& walker = MakeWalker("Walker", {30.0F, 0.0F, 0.0F});
    auto& shortArea = MakeInjected<DamageArea>("Short");
    // It lives for 0.4 s with an interval of 0.5 s, so the two steps below end it before a hit is
    // due.
    shortArea.Activate(walker.Damageable(), {}, 3.0F, 0.4F, 0.5F, 5);
    shortArea.Process(0.2F);
    shortArea.Process(0.2F);
    EXPECT_TRUE(victim.hits.empty());
    EXPECT_EQ(pool.put.size(), 1u);

    auto& area = MakeInjected<DamageArea>("Area");
    // A lifetime of 10 s leaves the owner's death as the cause of this area's end.
    area.Activate(walker.Damageable(), {}, 3.0F, 10.0F, 0.5F, 5);
    area.Process(0.3F);
    // The walker is made with plenty of health, so its maximum is lowered to 10 for the hit of 20
    // to kill it.
    walker.Health()->SetMaxHealth(10);
    facade->ApplyDamage(DamageArgs(20, nullptr, walker.Damageable()));
    ASSERT_FALSE(walker.Alive());
    // The steps add up to 0.6 s and the hit is due at 0.5 s. It lands although the owner is
    // already dead, and the area goes back to the pool in the same call.
    area.Process(0.3F);
    EXPECT_EQ(victim.hits.size(), 1u) << "the hit due in the owner's last frame still lands";
    EXPECT_EQ(pool.put.size(), 2u);
    EXPECT_EQ(pool.put.back(), &area);
}

TEST_F(BlastsTest, AGroundAreaHurtsTheLivingCharactersInsideOnItsOwnClockAndEndsOnce) {
    auto& area = MakeInjected<DamageEffectArea>("Acid");
    area.effectApplyIntervalInSeconds = 0.5F;
    // It lasts 1.5 s and takes 4 health with each application.
    area.Setup(1.5F, 4);
    auto& walker = MakeInjected<Character>("Runner");
    walker.gameObject()->SetLayer(DamageEffectArea::kCharactersLayer);
    walker.InitHealth(100);
    auto* walkerCollider = walker.gameObject()->AddComponent<engine::SphereCollider>();
    // This one gets no InitHealth, so it stands at 0 health on the right layer.
    auto& fallen = MakeInjected<Character>("Fallen");
    fallen.gameObject()->SetLayer(DamageEffectArea::kCharactersLayer);
    auto* fallenCollider = fallen.gameObject()->AddComponent<engine::SphereCollider>();
    // Healthy but left on its default layer, so the layer alone keeps it out.
    auto& other = MakeInjected<Character>("OtherLayer");
    other.InitHealth(100);
    auto* otherCollider = other.gameObject()->AddComponent<engine::SphereCollider>();

    area.Tick(0.1F);  // the first tick, with nobody inside yet
    area.OnTriggerEnter(*walkerCollider);
    area.OnTriggerEnter(*fallenCollider);
    area.OnTriggerEnter(*otherCollider);
    EXPECT_EQ(area.AffectedCharacters(), (std::vector<Character*>{&walker}))
        << "no one at 0 health, no one of another layer";
    // The two ticks add up to 0.6 s, past the interval of 0.5 s, yet the damage waits for the tick
    // after the one that used the interval up.
    area.Tick(0.3F);
    area.Tick(0.3F);
    EXPECT_EQ(walker.CurrentHealth(), 100) << "hit at the next tick, not on entering";
    area.Tick(0.01F);  // the interval ran out in the frame before
    EXPECT_EQ(walker.CurrentHealth(), 96);
    // Leaving takes the character off the list at once, so the next application, again one
    // interval and one tick later, finds nobody.
    area.OnTriggerExit(*walkerCollider);
    area.Tick(0.6F);
    area.Tick(0.01F);
    EXPECT_EQ(walker.CurrentHealth(), 96) << "gone out, no longer hurt";
    EXPECT_TRUE(area.gameObject()->ActiveSelf());
    // The ticks so far add up to 1.32 s, still under 1.5 s; this one makes it 1.62 s and ends the
    // area.
    area.Tick(0.3F);
    EXPECT_FALSE(area.gameObject()->ActiveSelf()) << "without a pool its object is switched off";
}

TEST_F(BlastsTest, TheWorldAcidTakesItsShareOfThePlayersMaximumHealthAtLeastOne) {
    configs.service.RemoteGameConfig().combatBalance.acidDamagePercentOfPlayerMaxHealth = 0.05F;
    SceneInstance<PlayerBehaviour>::Set(player);
    // 5 percent of 300 is 15. Of 10 it is 0.5, which is lifted to the minimum of 1.
    for (const auto& [maxHealth, damage] : {std::pair{300, 15}, std::pair{10, 1}}) {
        player->InitHealth(maxHealth);
        // A new effect is made after the health is set, so each round works from its own maximum.
        auto& acid = MakeInjected<WorldDamageEffect>("Acid");
        EXPECT_EQ(acid.DamagePerTick(), damage);
        EXPECT_TRUE(acid.InfiniteLifetime());
    }
    // The instance is held outside the fixture, so it is cleared before the player goes. The
    // checks above are EXPECTs, which do not leave the test early, so this line is reached even
    // when one fails.
    SceneInstance<PlayerBehaviour>::Clear(player);
}

}  // namespace
}  // namespace game::damage_test
