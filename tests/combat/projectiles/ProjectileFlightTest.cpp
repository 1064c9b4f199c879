#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/projectiles/ArcSizing.h"
#include "combat/projectiles/BounceTrajectory.h"
#include "combat/projectiles/DealDamageOnImpact.h"
#include "combat/projectiles/DelayedDisableColliders.h"
#include "combat/projectiles/ForwardTrajectory.h"
#include "combat/projectiles/ParabolaTrajectory.h"
#include "combat/projectiles/PoolOnImpact.h"
#include "combat/projectiles/PoolProjectileAfterLifeTime.h"
#include "combat/projectiles/ReturnBackToOwner.h"
#include "combat/projectiles/RicochetTrajectory.h"
#include "combat/projectiles/SeekTrajectory.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/ai/AbilityRig.h"

namespace game::ai_test {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr int kWallLayer = 17;
constexpr engine::LayerMask kPlayerLayers = engine::LayerBit(8);

// Every impact it hears, and whether its projectile was still out at that moment.
class RecordingImpact final : public ActorComponent, public IImpactHandler {
public:
    static void Describe(engine::Schema<RecordingImpact>&) {}
    void OnImpact(HitInfo hitInfo) override {
        hits.push_back(hitInfo);
        activeAtHit.push_back(gameObject()->ActiveSelf());
    }
    std::vector<HitInfo> hits;
    std::vector<bool> activeAtHit;
};

class LandingEffect final : public engine::Component, public IPooledParticleEffect {
public:
    engine::Transform* PlayCopyUntilDisabled(const engine::Vector3& position) override {
        playedAt.push_back(position);
        return nullptr;
    }
    std::vector<engine::Vector3> playedAt;
};

class ProjectileFlight : public AbilityRig {
protected:
    // A projectile object with the parts Ps after its view, placed at `at`.
    template <typename... Ps>
    Projectile& Shot(const engine::Vector3& at = engine::Vector3::zero) {
        engine::GameObject& object = MakeActor<Projectile, Ps...>("shot");
        object.transform()->SetPosition(at);
        return *object.GetComponent<Projectile>();
    }
    template <typename... Ps>
    Projectile& PhysicalShot(const engine::Vector3& at = engine::Vector3::zero) {
        Projectile& shot = Shot<engine::SphereCollider, engine::Rigidbody, Ps...>(at);
        shot.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
        return shot;
    }
    static engine::Collision WallContact(engine::Collider& wall, const engine::Vector3& normal) {
        engine::Collision collision;
        collision.collider = &wall;
        collision.contacts.push_back({wall.transform()->Position(), normal, 0.0F});
        return collision;
    }
    engine::Collider& Solid(int layer, const engine::Vector3& at) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("solid");
        object->SetLayer(layer);
        object->transform()->SetPosition(at);
        return *object->AddComponent<engine::BoxCollider>();
    }
};

// A forward shot flies parallel to the owner's line to the target, not from its muzzle; a
// request made from a transform aims a point trajectory at the world origin.
TEST_F(ProjectileFlight, AForwardShotFliesAlongTheOwnersLineAndATransformRequestAimsAtTheOrigin) {
    ActorHealth& owner = Tough(Team::Enemy, {0.0F, 0.0F, 0.0F});
    Projectile& shot =
        PhysicalShot<ForwardTrajectory, PoolProjectileAfterLifeTime>({1.0F, 1.0F, 0.0F});
    shot.GetComponent<ForwardTrajectory>()->speed = 4.0F;
    shot.GetComponent<PoolProjectileAfterLifeTime>()->lifeTime = 100.0F;
    shot.Activate(&owner, TargetPositionRequest(engine::Vector3{0.0F, 0.0F, 10.0F}), 5);
    const engine::Vector3 velocity = shot.GetComponent<engine::Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.x, 0.0F, 1e-4F);
    EXPECT_NEAR(velocity.z, 4.0F, 1e-4F);

    owner.transform()->SetPosition({3.0F, 0.0F, -4.0F});
    ActorHealth& followed = Tough(Team::Player, {5.0F, 0.0F, 5.0F});
    shot.Activate(&owner, TargetPositionRequest(*followed.transform()), 5);
    const engine::Vector3 aimed = shot.GetComponent<ForwardTrajectory>()->Velocity();
    EXPECT_NEAR(aimed.x, -0.6F * 4.0F, 1e-4F);
    EXPECT_NEAR(aimed.z, 0.8F * 4.0F, 1e-4F);

    // Zero direction: it rests where it was placed until its life time is over.
    owner.transform()->SetPosition(engine::Vector3::zero);
    shot.transform()->SetPosition({1.0F, 1.0F, 0.0F});
    shot.GetComponent<PoolProjectileAfterLifeTime>()->lifeTime = 0.5F;
    shot.Activate(&owner, TargetPositionRequest(engine::Vector3::zero), 5);
    EXPECT_EQ(shot.GetComponent<engine::Rigidbody>()->Velocity(), engine::Vector3::zero);
    Tick(24, kFrame);
    EXPECT_EQ(shot.transform()->Position(), (engine::Vector3{1.0F, 1.0F, 0.0F}));
    EXPECT_TRUE(projectiles.puts.empty());
    Tick(7, kFrame);
    EXPECT_EQ(projectiles.puts.size(), 1u);
}

// Without a trajectory a launch only keeps the owner and announces it; the colliders a flight
// switched off are on again at the next launch of the reused projectile.
TEST_F(ProjectileFlight, ALaunchWithoutATrajectoryOnlyAnnouncesItAndAReuseStartsWithColliders) {
    ActorHealth& owner = Tough(Team::Enemy, {0.0F, 0.0F, 0.0F});
    Projectile& shot = PhysicalShot<DelayedDisableColliders>({1.0F, 0.0F, 0.0F});
    auto& delayed = *shot.GetComponent<DelayedDisableColliders>();
    auto* collider = shot.GetComponent<engine::Collider>();
    delayed.colliders.emplace_back(collider);
    delayed.disableDelay = 0.1F;
    std::vector<IDamageable*> announced;
    const engine::ScopedSubscription listening(shot.OnActivated,
                                               [&](IDamageable* by) { announced.push_back(by); });

    shot.Activate(&owner, TargetPositionRequest(engine::Vector3{0.0F, 0.0F, 10.0F}), 5);
    EXPECT_EQ(shot.Owner(), &owner);
    EXPECT_EQ(announced, std::vector<IDamageable*>{&owner});
    Tick(10, kFrame);
    EXPECT_EQ(shot.GetComponent<engine::Rigidbody>()->Velocity(), engine::Vector3::zero)
        << "nothing moves it";
    EXPECT_EQ(shot.transform()->Position(), (engine::Vector3{1.0F, 0.0F, 0.0F}));
    EXPECT_FALSE(collider->Enabled()) << "off after its delay";

    shot.Activate(nullptr, TargetPositionRequest(), 5);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(shot.Owner(), nullptr);
    EXPECT_EQ(announced.size(), 2u);
}

// Three allowed contacts: two reflections, then the stop with OnDisposed raised once and the
// handlers still run; contacts on other layers never count or reach the handlers.
TEST_F(ProjectileFlight, ARicochetReflectsOffItsWallsStopsAtTheLastAndStillReportsIt) {
    Projectile& shot = PhysicalShot<RicochetTrajectory, RecordingImpact>();
    auto& ricochet = *shot.GetComponent<RicochetTrajectory>();
    ricochet.ricochetAmount = 3;
    ricochet.speed = 2.0F;
    int disposed = 0;
    const engine::ScopedSubscription counting(ricochet.OnDisposed, [&] { ++disposed; });
    shot.Activate(nullptr, TargetPositionRequest(engine::Vector3{0.0F, 0.0F, 5.0F}), 7);
    Tick(1, kFrame);
    EXPECT_NEAR(shot.GetComponent<engine::Rigidbody>()->Velocity().z, 2.0F, 1e-4F);

    engine::Collider& other = Solid(0, {0.0F, 0.0F, 3.0F});
    ricochet.OnCollisionEnter(WallContact(other, {0.0F, 0.0F, -1.0F}));
    EXPECT_EQ(ricochet.HitsCount(), 0);

    engine::Collider& wall = Solid(kWallLayer, {0.0F, 0.0F, 3.0F});
    ricochet.OnCollisionEnter(WallContact(wall, {0.0F, 0.0F, -1.0F}));
    EXPECT_NEAR(ricochet.Velocity().z, -2.0F, 1e-4F);
    ricochet.OnCollisionEnter(WallContact(wall, {0.0F, 0.0F, 1.0F}));
    EXPECT_NEAR(ricochet.Velocity().z, 2.0F, 1e-4F);
    EXPECT_EQ(disposed, 0);
    ricochet.OnCollisionEnter(WallContact(wall, {0.0F, 0.0F, -1.0F}));
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(shot.GetComponent<engine::Rigidbody>()->IsKinematic());
    ricochet.OnCollisionEnter(WallContact(wall, {0.0F, 0.0F, 1.0F}));
    EXPECT_EQ(disposed, 1);
    const auto& hits = shot.GetComponent<RecordingImpact>()->hits;
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[2].gameObject, wall.gameObject());
    EXPECT_EQ(hits[2].damage, 7);
}

// A projectile whose collider is a trigger bounces where it enters a solid wall, off the face it
// came through; a wall that is itself a trigger is only an impact.
TEST_F(ProjectileFlight, ATriggerRicochetBouncesOffTheFaceOfTheSolidWallItEnters) {
    Projectile& shot = PhysicalShot<RicochetTrajectory, RecordingImpact>();
    auto& ricochet = *shot.GetComponent<RicochetTrajectory>();
    ricochet.ricochetAmount = 2;
    ricochet.speed = 2.0F;
    ricochet.affectedLayers = 1 << kWallLayer;
    shot.Activate(nullptr, TargetPositionRequest(engine::Vector3{1.0F, 0.0F, 1.0F}), 7);

    engine::Collider& ghost = Solid(kWallLayer, {0.0F, 0.0F, 3.0F});
    ghost.SetTrigger(true);
    ricochet.OnTriggerEnter(ghost);
    EXPECT_EQ(ricochet.HitsCount(), 0);

    // The north wall's south face: only the z part turns.
    engine::Collider& north = Solid(kWallLayer, {0.0F, 0.0F, 3.0F});
    shot.transform()->SetPosition({0.2F, 0.0F, 2.4F});
    ricochet.OnTriggerEnter(north);
    EXPECT_EQ(ricochet.HitsCount(), 1);
    EXPECT_GT(ricochet.Velocity().x, 0.0F);
    EXPECT_LT(ricochet.Velocity().z, 0.0F);
    // The east wall's west face: the x part turns, and the last bounce stops it.
    engine::Collider& east = Solid(kWallLayer, {3.0F, 0.0F, 0.0F});
    shot.transform()->SetPosition({2.4F, 0.0F, 0.1F});
    ricochet.OnTriggerEnter(east);
    EXPECT_LT(ricochet.Velocity().x, 0.0F);
    EXPECT_LT(ricochet.Velocity().z, 0.0F);
    EXPECT_TRUE(shot.GetComponent<engine::Rigidbody>()->IsKinematic());
    const auto& hits = shot.GetComponent<RecordingImpact>()->hits;
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].gameObject, north.gameObject());
    EXPECT_EQ(hits[2].gameObject, east.gameObject());
}

// An expired seeker goes back to the pool first and then reports damage 0 and no object; one
// without a live target flies straight on until then.
TEST_F(ProjectileFlight, AnExpiredSeekerIsPooledThenReportsNothingHitWithDamageZero) {
    Projectile& shot = PhysicalShot<SeekTrajectory, RecordingImpact>();
    auto& seeker = *shot.GetComponent<SeekTrajectory>();
    seeker.lifetime = 1.0F;
    seeker.seekSpeed = 3.0F;
    shot.Activate(nullptr, TargetPositionRequest(), 9);
    Tick(30, kFrame);
    EXPECT_NEAR(shot.GetComponent<engine::Rigidbody>()->Velocity().Magnitude(), 3.0F, 1e-3F);
    EXPECT_TRUE(shot.GetComponent<RecordingImpact>()->hits.empty());
    Tick(31, kFrame);
    ASSERT_EQ(projectiles.puts.size(), 1u);
    EXPECT_EQ(projectiles.puts[0], &shot);
    const auto& impact = *shot.GetComponent<RecordingImpact>();
    ASSERT_EQ(impact.hits.size(), 1u);
    EXPECT_FALSE(impact.activeAtHit[0]) << "pooled before its handlers run";
    EXPECT_EQ(impact.hits[0].damage, 0);
    EXPECT_EQ(impact.hits[0].gameObject, nullptr);
}

// Damage and pooling in either order: the hit is dealt from the projectile's ground position
// at the height of what it hit, never to the owner.
TEST_F(ProjectileFlight, DamageAndPoolingWorkInEitherOrderAndTheOwnerIsNeverHurt) {
    for (const bool poolFirst : {false, true}) {
        SCOPED_TRACE(poolFirst);
        projectiles.puts.clear();
        Projectile& shot = poolFirst
                               ? Shot<ReturnToPoolOnImpact, DealDamageOnImpact>({1.0F, 2.0F, 3.0F})
                               : Shot<DealDamageOnImpact, ReturnToPoolOnImpact>({1.0F, 2.0F, 3.0F});
        shot.GetComponent<DealDamageOnImpact>()->affectedLayers = kPlayerLayers;
        ActorHealth& owner = Tough(Team::Enemy, {0.0F, 0.0F, 0.0F});
        ActorHealth& target = Tough(Team::Player, {1.5F, 0.7F, 3.0F});
        target.gameObject()->SetLayer(8);
        owner.gameObject()->SetLayer(8);
        std::vector<DamageArgs> taken;
        const engine::ScopedSubscription watching(
            target.OnDamageTaken(), [&](const DamageArgs& args) { taken.push_back(args); });
        ImpactHandlers handlers;
        handlers.Collect(*shot.gameObject());
        handlers.Run({&owner, owner.gameObject(), {}, 4});
        EXPECT_EQ(Lost(owner), 0) << "a projectile never hurts its owner";
        shot.gameObject()->SetActive(true);
        handlers.Run({&owner, target.gameObject(), {}, 4});
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].damage, 4);
        EXPECT_EQ(taken[0].damageOrigin, (engine::Vector3{1.0F, 0.7F, 3.0F}));
        EXPECT_FALSE(shot.gameObject()->ActiveSelf());
        EXPECT_EQ(projectiles.puts.size(), 2u);
    }
}

// The return flight chases its owner at 25 units a second and is pooled on the tick after it
// came within a unit; an owner gone meanwhile pools it at once.
TEST_F(ProjectileFlight, TheReturnFlightChasesItsOwnerAndPoolsWithinAUnit) {
    ActorHealth& owner = Tough(Team::Enemy, {0.0F, 0.0F, 0.0F});
    Projectile& shot = PhysicalShot<RicochetTrajectory, ReturnBackToOwner>({10.0F, 0.0F, 0.0F});
    shot.GetComponent<RicochetTrajectory>()->ricochetAmount = 1;
    shot.Activate(&owner, TargetPositionRequest(engine::Vector3{20.0F, 0.0F, 0.0F}), 1);
    engine::Collider& wall = Solid(kWallLayer, {11.0F, 0.0F, 0.0F});
    shot.GetComponent<RicochetTrajectory>()->OnCollisionEnter(
        WallContact(wall, {-1.0F, 0.0F, 0.0F}));
    ASSERT_TRUE(shot.GetComponent<ReturnBackToOwner>()->IsReturning());
    Tick(6, 0.05F);  // 1.25 u a tick
    EXPECT_NEAR(shot.transform()->Position().x, 10.0F - 6 * 1.25F, 1e-3F);
    owner.transform()->SetPosition({0.0F, 0.0F, 2.0F});  // it moves away; the chase goes on
    for (int tick = 0; tick < 20 && projectiles.puts.empty(); ++tick) {
        Tick(1, 0.05F);
    }
    ASSERT_EQ(projectiles.puts.size(), 1u);
    EXPECT_LT(
        engine::Vector3::Distance(shot.transform()->Position(), owner.transform()->Position()),
        1.0F);

    shot.gameObject()->SetActive(true);
    shot.Activate(&owner, TargetPositionRequest(engine::Vector3{20.0F, 0.0F, 0.0F}), 1);
    shot.GetComponent<ReturnBackToOwner>()->Return();
    owner.gameObject()->Destroy();
    Tick(1, 0.05F);
    EXPECT_EQ(projectiles.puts.size(), 2u) << "no owner to fly to";
}

// The life time counts from each launch, whatever ended the last flight.
TEST_F(ProjectileFlight, TheLifeTimeRestartsAtEachLaunch) {
    Projectile& shot = Shot<PoolProjectileAfterLifeTime>();
    shot.GetComponent<PoolProjectileAfterLifeTime>()->lifeTime = 1.0F;
    shot.Activate(nullptr, TargetPositionRequest(), 1);
    Tick(10, 0.05F);
    shot.Activate(nullptr, TargetPositionRequest(), 1);  // a second launch half a second in
    Tick(19, 0.05F);
    EXPECT_TRUE(projectiles.puts.empty());
    Tick(1, 0.05F);
    EXPECT_EQ(projectiles.puts.size(), 1u);
}

TEST_F(ProjectileFlight, ArcsGrowWithDistanceUpToSevenPointTwoUnits) {
    struct Case {
        float distance, height, time;
    };
    for (const Case& c : {Case{0.0F, 0.2F, 0.1F}, Case{3.6F, 2.6F, 1.05F}, Case{7.2F, 5.0F, 2.0F},
                          Case{20.0F, 5.0F, 2.0F}}) {
        SCOPED_TRACE(c.distance);
        const ArcSize arc = ArcSize::For(c.distance, 1.0F, 1.0F);
        EXPECT_NEAR(arc.height, c.height, 1e-5F);
        EXPECT_NEAR(arc.time, c.time, 1e-5F);
    }
}

// A parabola to 3.6 units: the zone fills for the 1.05 s flight, the arc peaks 2.6 above the
// line and the landing is one impact at the target; pooled in mid-air it never lands.
TEST_F(ProjectileFlight, AParabolaFliesItsArcAndImpactsOnceOnLandingUnlessPooled) {
    Projectile& shot = Shot<ParabolaTrajectory, RecordingImpact>();
    const engine::Vector3 target{3.6F, 0.0F, 0.0F};
    shot.Activate(nullptr, TargetPositionRequest(target), 6);
    ASSERT_EQ(indicators.zones.size(), 1u);
    EXPECT_NEAR(indicators.zones[0].growTime, 1.05F, 1e-5F);
    EXPECT_NEAR(indicators.zones[0].position.y, 0.1F, 1e-5F);
    float highest = 0.0F;
    const auto& impact = *shot.GetComponent<RecordingImpact>();
    int frames = 0;
    while (impact.hits.empty() && frames < 200) {
        Tick(1, 0.01F);
        ++frames;
        highest = std::max(highest, shot.transform()->Position().y);
    }
    EXPECT_NEAR(static_cast<float>(frames) * 0.01F, 1.05F, 0.015F);
    EXPECT_NEAR(highest, 2.6F, 0.01F);
    ASSERT_EQ(impact.hits.size(), 1u);
    EXPECT_LT(engine::Vector3::Distance(impact.hits[0].position, target), 1e-3F);
    EXPECT_EQ(impact.hits[0].gameObject, nullptr);

    shot.Activate(nullptr, TargetPositionRequest(engine::Vector3::zero), 6);
    Tick(10, 0.01F);
    shot.gameObject()->SetActive(false);
    shot.gameObject()->SetActive(true);
    Tick(200, 0.01F);
    EXPECT_EQ(impact.hits.size(), 1u) << "a pooled arc lands nowhere";
}

// Bounce 2 / power 2 / 0.5 s / 50 %: 2 units in 0.5 s, then 1 unit in 0.25 s, then it rests
// and impacts 2 s later; decreases out of range are clamped.
TEST_F(ProjectileFlight, ABounceShrinksEachHopAndImpactsTwoSecondsAfterComingToRest) {
    Projectile& shot = Shot<BounceTrajectory, RecordingImpact>();
    auto& bounce = *shot.GetComponent<BounceTrajectory>();
    bounce.bounceNumber = 2.0F;
    bounce.initialBouncePower = 2.0F;
    bounce.bounceTime = 0.5F;
    bounce.powerDecreasePerBounce = 50.0F;
    auto* effect = scene.GetWorld().CreateGameObject("Bounce dust")->AddComponent<LandingEffect>();
    bounce.bounceEffect = effect;
    shot.Activate(nullptr, TargetPositionRequest(engine::Vector3{7.2F, 0.0F, 0.0F}), 3);
    std::vector<engine::Vector3> landings;
    std::vector<float> landedAt;
    float clock = 0.0F;
    int count = 0;
    const auto& impact = *shot.GetComponent<RecordingImpact>();
    while (impact.hits.empty() && clock < 8.0F) {
        Tick(1, 0.01F);
        bounce.Tick();
        clock += 0.01F;
        if (bounce.BounceCount() != count || (count == 0 && landings.empty() && clock >= 2.0F)) {
            count = bounce.BounceCount();
            landings.push_back(shot.transform()->Position());
            landedAt.push_back(clock);
        }
    }
    ASSERT_EQ(landings.size(), 3u);  // the first arc, then two bounces
    EXPECT_NEAR(landedAt[0], 2.0F, 0.02F);
    EXPECT_NEAR(engine::Vector3::Distance(landings[0], landings[1]), 2.0F, 0.05F);
    EXPECT_NEAR(landedAt[1] - landedAt[0], 0.5F, 0.02F);
    EXPECT_NEAR(engine::Vector3::Distance(landings[1], landings[2]), 1.0F, 0.05F);
    EXPECT_NEAR(landedAt[2] - landedAt[1], 0.25F, 0.02F);
    ASSERT_EQ(impact.hits.size(), 1u);
    EXPECT_NEAR(clock - landedAt[2], 2.0F, 0.02F);
    EXPECT_TRUE(bounce.Resting());
    // Each landing that bounces on raises dust; the resting one does not.
    ASSERT_EQ(effect->playedAt.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(engine::Vector3::Distance(effect->playedAt[i], landings[i]), 0.0F, 0.05F);
    }

    bounce.powerDecreasePerBounce = -50.0F;
    EXPECT_FLOAT_EQ(bounce.Strength(3), 1.0F);
    bounce.powerDecreasePerBounce = 250.0F;
    EXPECT_FLOAT_EQ(bounce.Strength(1), 0.0F);
}

}  // namespace
}  // namespace game::ai_test
