/*
 * Checks how actors respond to the world around them: hits that push or knock down, target
 * queries, skins chosen by zone, and a ragdolled enemy set up again. The ActorReactions fixture
 * puts colliders into a physics world, and each test then calls the combat code directly and reads
 * the state that results. Pushes play out over time, so those tests step frames between their
 * checks. The Skins fixture adds renderer slots on top, and its tests steer the zone through the
 * map type and zone objects that the skins were constructed with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/actors/AINavigation.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorSkin.h"
#include "combat/actors/CombatHelper.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/Knockback.h"
#include "combat/actors/WaypointOwner.h"
#include "combat/enemies/EnemyPool.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {
namespace {

// Pushed actors search for obstacles with a mask that holds the wall layer alone. Because the
// actors sit on a layer of their own, they don't count as obstacles for one another.
constexpr int kWallLayer = 17;
constexpr int kEnemyLayer = 11;

// Actors over a physics world: boxes for walls and damageable things around the origin.
class ActorReactions : public ActorRig {
protected:
    // The position is the centre of the box, so a wall of size 1 has its near face half a unit
    // closer than the position given.
    engine::GameObject& Wall(const engine::Vector3& at, const engine::Vector3& size) {
        engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
        wall->SetLayer(kWallLayer);
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->SetSize(size);
        return *wall;
    }
    // A pushable walker: a unit box collider at `at`, blocked by the wall layer.
    Knockback& Pushable(const engine::Vector3& at, EnemyType kind = EnemyType::Walker) {
        // Resistance to a push comes with the configuration, so the kind decides how far the same
        // force carries.
        auto& object = MakeActor<engine::BoxCollider, engine::PathFollower, ActorHealth,
                                 AINavigation, Knockback>("pushed", ConfigOf(kind));
        object.SetLayer(kEnemyLayer);
        object.transform()->SetPosition(at);
        // Hits in these tests deal 1 damage, so 100 health keeps the actor alive and no reaction
        // to death mixes with the push.
        object.GetComponent<ActorHealth>()->SetMaxHealth(100);
        auto& knockback = *object.GetComponent<Knockback>();
        knockback.knockbackCollisionLayers = engine::LayerBit(kWallLayer);
        return knockback;
    }
    // The hit goes in through the health and not through Knockback, so the tests also cover the
    // way a damage event reaches the push. The push points away from the origin: a hit from one
    // unit to the left moves the target to the right.
    void Hit(Knockback& target, float force, const engine::Vector3& origin,
             DamageType type = DamageType::Bullet) {
        auto* health = target.GetComponent<ActorHealth>();
        health->TakeDamage(DamageArgs(1, nullptr, health, force, 0.0F, origin, nullptr, type));
    }
    // A damageable thing of a team at `at`, with the given number of colliders.
    ActorHealth& Target(Team team, const engine::Vector3& at, int colliders = 1) {
        auto& object = MakeActor<ActorHealth>("target");
        // More than one collider on the same object lets a query meet the same health several
        // times, which is how the tests provoke duplicates.
        for (int i = 0; i < colliders; ++i) {
            object.AddComponent<engine::SphereCollider>()->SetRadius(0.3F);
        }
        object.transform()->SetPosition(at);
        auto& health = *object.GetComponent<ActorHealth>();
        health.team = team;
        // A positive maximum makes the target alive. Tests that need a dead one set the maximum to
        // 0 afterwards.
        health.SetMaxHealth(10);
        return health;
    }

    // The world it works on is inherited, so it exists before this member is built and is
    // destroyed after it.
    engine::PhysicsWorld physics{scene.GetWorld()};
};

// The distance is the force times one minus the resistance, cut off at the wall: the tank goes 2 *
// (1 - 0.6) = 0.8, and a walker with a wall 0.4 away goes 0.4 instead of 2.
TEST_F(ActorReactions, APushTravelsItsForceLessResistanceAndStopsShortOfWalls) {
    struct Case {
        const char* what;
        EnemyType kind;  // the walker resists nothing, the tank 0.6
        float force;
        float wallGap;  // from the actor's box to the wall; -1: no wall
        float expected;
        // Read right after the hit, before a frame runs. A push that resistance or a zero force
        // cancels leaves the follower running, while one blocked by a touching wall still stops
        // it, although both travel 0.
        bool stopped;
        bool wallIsTrigger;  // a trigger is no wall
    };
    const Case cases[] = {
        {"open ground", EnemyType::Walker, 2.0F, -1.0F, 2.0F, true, false},
        {"resisting", EnemyType::Tank, 2.0F, -1.0F, 0.8F, true, false},
        {"no force", EnemyType::Walker, 0.0F, -1.0F, 0.0F, false, false},
        {"full resistance", EnemyType::TrainBoss, 2.0F, -1.0F, 0.0F, false, false},
        {"a wall 0.4 away", EnemyType::Walker, 2.0F, 0.4F, 0.4F, true, false},
        {"touching a wall", EnemyType::Walker, 2.0F, 0.0F, 0.0F, true, false},
        {"a trigger in the way", EnemyType::Walker, 2.0F, 0.4F, 2.0F, true, true},
    };
    for (const Case& c : cases) {
        // The index comes from the address of the row, so the loop variable has to stay a
        // reference into the array. Rows stand 10 units apart, far more than the longest push of
        // 2, so one case can't run into the next.
        const float x = 10.0F * static_cast<float>(&c - cases);
        Knockback& pushed = Pushable({x, 0.5F, 0.0F}, c.kind);
        engine::GameObject* wall = nullptr;
        if (c.wallGap != -1.0F) {
            // The first 0.5 is half the actor's box and the last is half the wall. A gap of 0.4
            // puts the centre at x + 1.4 and the near face at x + 0.9, which is 0.4 from the
            // actor's face at x + 0.5.
            wall = &Wall({x + 0.5F + c.wallGap + 0.5F, 0.5F, 0.0F}, {1.0F, 1.0F, 1.0F});
            wall->GetComponent<engine::BoxCollider>()->SetTrigger(c.wallIsTrigger);
        }
        auto* follower = pushed.GetComponent<engine::PathFollower>();
        // The origin is level with the actor, so the push has no vertical part and the height must
        // stay at 0.5.
        Hit(pushed, c.force, {x - 1.0F, 0.5F, 0.0F});
        EXPECT_EQ(follower->isStopped, c.stopped) << c.what;
        // Twelve frames are 0.2 s at 60 frames a second, enough for the push of 0.15 s to end and
        // for the rotation speed to return.
        Frames(12);
        EXPECT_NEAR(pushed.transform()->Position().x - x, c.expected, 0.01F) << c.what;
        EXPECT_FLOAT_EQ(pushed.transform()->Position().y, 0.5F) << c.what;
        EXPECT_FLOAT_EQ(follower->rotationSpeed, 360.0F) << c.what;  // restored after the push
        if (wall != nullptr) {
            wall->Destroy();
        }
    }
}

// A push that can't move the actor must still take its usual time. Position alone can't show this,
// so the test watches the follower's rotation speed, which is 0 while the push holds the actor.
TEST_F(ActorReactions, AWalkerAgainstAWallDoesNotMoveButIsHeldForAPushsTime) {
    Knockback& pushed = Pushable({0.0F, 0.5F, 0.0F});
    Wall({1.0F, 0.5F, 0.0F}, {1.0F, 1.0F, 1.0F});  // touching its box
    auto* follower = pushed.GetComponent<engine::PathFollower>();
    Hit(pushed, 2.0F, {-1.0F, 0.5F, 0.0F});
    EXPECT_TRUE(follower->isStopped);
    Frames(8);  // 8 of 60 s after the hit
    EXPECT_FLOAT_EQ(follower->rotationSpeed, 0.0F) << "still held";
    EXPECT_NEAR(pushed.transform()->Position().x, 0.0F, 0.01F);
    // The two checks bracket the end of the hold: 8 frames are about 0.133 s and 10 frames about
    // 0.167 s.
    Frames(2);  // past 0.15 s
    EXPECT_FLOAT_EQ(follower->rotationSpeed, 360.0F) << "released";
    EXPECT_NEAR(pushed.transform()->Position().x, 0.0F, 0.01F);
}

TEST_F(ActorReactions, OnlyAnExplosiveHitKnocksDown) {
    Knockback& pushed = Pushable({0.0F, 0.5F, 0.0F});
    Hit(pushed, 1.0F, {-1.0F, 0.5F, 0.0F});
    EXPECT_FALSE(pushed.IsKnocked());
    // Force and origin are those of the bullet before, so only the damage type can account for the
    // knockdown.
    Hit(pushed, 1.0F, {-1.0F, 0.5F, 0.0F}, DamageType::Explosive);
    EXPECT_TRUE(pushed.IsKnocked());
}

// The player has two colliders and must appear once, the dead one passes the team filter but must
// be missing, and the crate has a collider without health.
TEST_F(ActorReactions, RangeQueriesListEachLiveDamageableOnceAndFilterByTeam) {
    ActorHealth& player = Target(Team::Player, {1.0F, 0.0F, 0.0F}, 2);
    ActorHealth& neutral = Target(Team::Neutral, {0.0F, 0.0F, 1.0F});
    ActorHealth& enemy = Target(Team::Enemy, {-1.0F, 0.0F, 0.0F});
    ActorHealth& dead = Target(Team::Player, {0.0F, 0.0F, -1.0F});
    dead.SetMaxHealth(0);
    engine::GameObject* crate = scene.GetWorld().CreateGameObject("crate");
    crate->AddComponent<engine::SphereCollider>()->SetRadius(0.3F);

    // The queries promise no order that this test relies on, so both sides are sorted by address
    // before they are compared. Sorting keeps duplicates, so a player listed twice would still
    // fail. The vector is taken by value because the caller's list is const.
    const auto sorted = [](std::vector<IDamageable*> found) {
        std::sort(found.begin(), found.end());
        return found;
    };
    const engine::World& world = scene.GetWorld();
    const auto byTeam = CombatHelper::GetTargetsInRangeByTeam(world, &enemy, engine::Vector3::zero,
                                                              3.0F, Team::Player | Team::Neutral);
    EXPECT_EQ(sorted(byTeam), sorted({&player, &neutral}));
    // Here the team argument has the opposite sense to the ByTeam query: it names the side that
    // asks, and targets of that team are left out. Asking as Enemy therefore gives the same list
    // as asking ByTeam for Player and Neutral.
    EXPECT_EQ(sorted(CombatHelper::GetTargetsInRange(world, nullptr, engine::Vector3::zero, 3.0F,
                                                     Team::Enemy)),
              sorted(byTeam));
    EXPECT_EQ(
        CombatHelper::GetTargetsInRange(world, &player, engine::Vector3::zero, 3.0F, Team::Player)
            .size(),
        2u);  // the neutral and the enemy; the owner is never listed
}

// A scanner's single target is the one the list would start with: the owner, the dead, the
// wrong team and objects without health before it are passed over alike.
TEST_F(ActorReactions, TheFirstTargetInRangeIsTheOneTheListStartsWith) {
    // Made in this order, so the colliders come in it too.
    ActorHealth& owner = Target(Team::Player, {0.5F, 0.0F, 0.0F});
    // It has the team that the first row asks for, so only its lack of health can rule it out.
    ActorHealth& dead = Target(Team::Player, {0.0F, 0.0F, 0.5F});
    dead.SetMaxHealth(0);
    scene.GetWorld().CreateGameObject("crate")->AddComponent<engine::SphereCollider>();
    ActorHealth& enemy = Target(Team::Enemy, {-0.5F, 0.0F, 0.0F});
    ActorHealth& player = Target(Team::Player, {0.0F, 0.0F, -0.5F}, 2);
    ActorHealth& neutral = Target(Team::Neutral, {0.5F, 0.0F, 0.5F});
    // In the first row the owner, the dead one, the crate and the enemy are passed over in turn,
    // which leaves the player. Without an owner, the second row finds the object called owner
    // first. In the last row the radius of 0.1 reaches nobody, since each target's sphere of 0.3
    // stands at least 0.5 from the centre and leaves a gap of 0.2 or more.
    const struct {
        const IDamageable* owner;
        Team teams;
        float radius;
        const IDamageable* first;
    } cases[] = {
        {&owner, Team::Player, 3.0F, &player},
        {nullptr, Team::Player, 3.0F, &owner},
        {&owner, Team::Player | Team::Neutral | Team::Enemy, 3.0F, &enemy},
        {&owner, Team::Neutral, 3.0F, &neutral},
        {&owner, Team::Player, 0.1F, nullptr},
    };
    const engine::World& world = scene.GetWorld();
    for (const auto& c : cases) {
        const std::vector<IDamageable*> listed = CombatHelper::GetTargetsInRangeByTeam(
            world, c.owner, engine::Vector3::zero, c.radius, c.teams);
        // The list is checked first, and a mismatch ends the test there, so the single-target
        // query is compared only against an answer the list has confirmed.
        ASSERT_EQ(listed.empty() ? nullptr : listed.front(), c.first) << static_cast<int>(c.teams);
        EXPECT_EQ(CombatHelper::GetFirstTargetInRangeByTeam(world, c.owner, engine::Vector3::zero,
                                                            c.radius, c.teams),
                  c.first)
            << static_cast<int>(c.teams);
    }
}

// A foe straight ahead is missed with a field of 10 and found with 10.5. This fits an angle of 5
// held strictly against half the field: 5 is below 5.25 but not below 5.
TEST_F(ActorReactions, TheFieldOfViewTakesOnlyNearFoesBelowTenDegreesAndCountsAheadAsFive) {
    auto& owner = MakeActor<ActorHealth>("owner");
    owner.GetComponent<ActorHealth>()->SetMaxHealth(10);
    auto& view = *owner.GetComponent<ActorView>();
    ActorHealth& ahead = Target(Team::Player, {0.0F, 0.0F, 3.0F});
    // It stands about 56 degrees off the forward axis but only 0.36 away, so it is found for its
    // closeness, even with the narrow field.
    ActorHealth& near = Target(Team::Player, {0.3F, 0.0F, 0.2F});
    // This one and the enemy after it stand closer than the player ahead and well within the range
    // of 5, so only their teams keep them out of both results.
    Target(Team::Neutral, {0.0F, 0.0F, 2.0F});
    Target(Team::Enemy, {0.0F, 0.0F, 2.5F});
    for (const auto& [fov, expected] :
         {std::pair{10.0F, std::vector<IDamageable*>{&near}},
          std::pair{10.5F, std::vector<IDamageable*>{&ahead, &near}}}) {
        std::vector<IDamageable*> found = CombatHelper::GetTargetsInFOV(view, 5.0F, fov);
        std::sort(found.begin(), found.end());
        // Elements of an initializer list are const, so the expected list is copied before it can
        // be sorted.
        std::vector<IDamageable*> wanted = expected;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(found, wanted) << fov;
    }
}

// Skins over two renderer slots; the shipped walker has two variations for the hub.
class Skins : public ActorReactions {
protected:
    // The order matters: the materials create the slots, the skin is given the renderer, and only
    // then does Construct run with both in place.
    ActorSkin& Skinned(const std::string& name) {
        auto& object = MakeActor<engine::SkinnedMeshRenderer, ActorSkin>(name);
        auto* renderer = object.GetComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMaterials({std::make_shared<engine::Material>("Body"),
                                      std::make_shared<engine::Material>("Eyes")});
        auto& skin = *object.GetComponent<ActorSkin>();
        skin.skinnedMeshRenderer = renderer;
        skin.Construct(mapType, zones);  // again, now that the slots are there
        return skin;
    }
    // Reads the outline from the property block of one slot, not from the material. The fallback
    // is a colour that no test expects, so a slot that was never written can't pass for a clear or
    // a default one.
    static engine::Color Outline(const ActorSkin& skin, int slot) {
        engine::MaterialPropertyBlock block;
        skin.SkinRenderer()->GetPropertyBlock(block, slot);
        return block.GetColor("_SiluetteColor").value_or(engine::Color(9, 9, 9, 9));
    }
};

// The last index is shared by all skins, so the second spawn must avoid the first one's pick
// although its configuration has another name. With two candidates, independent picks would match
// about every other time, so twenty rounds make a lucky pass very unlikely.
TEST_F(Skins, TwoKindsSpawnedInARowNeverTakeTheSameCandidate) {
    EnemyConfig2 other = *ConfigOf(EnemyType::Walker);
    other.name = "Other";
    for (int spawn = 0; spawn < 20; ++spawn) {
        ActorSkin& first = Skinned("first");
        first.SetVariations(*ConfigOf(EnemyType::Walker));
        // Read before the second spawn, which overwrites the shared index.
        const int picked = ActorSkin::LastVariationIndex();
        Skinned("second").SetVariations(other);
        EXPECT_NE(ActorSkin::LastVariationIndex(), picked) << spawn;
        ASSERT_NE(first.Variation(), nullptr);
        EXPECT_TRUE(first.Variation()->CanBeUsed(Zones::Hub));
    }
}

TEST_F(Skins, EachMapTypePicksItsZone) {
    ActorSkin& skin = Skinned("skin");
    for (const auto& [map, zone] :
         {std::pair{MapType::CampHub, Zones::Hub}, std::pair{MapType::DrivingToCampHub, Zones::Hub},
          std::pair{MapType::ZombieNest, Zones::Tutorial},
          std::pair{MapType::Driving, Zones::Tutorial},
          std::pair{MapType::Expedition, Zones::Tutorial}}) {
        // The skin isn't constructed again, so CurrentZone has to follow a map type that changes
        // after construction.
        mapType.SetMapType(map);
        EXPECT_EQ(skin.CurrentZone(), zone) << static_cast<int>(map);
    }
    // In an expedition the zone's name decides; the locked placeholders count as the tutorial.
    for (const auto& [name, zone] : {std::pair{ExpeditionZoneName::Museum, Zones::Museum},
                                     std::pair{ExpeditionZoneName::VacationDistrict, Zones::Hotel},
                                     std::pair{ExpeditionZoneName::Locked2, Zones::Tutorial}}) {
        // The map type is still Expedition here, left by the last row of the loop above.
        // Reordering those rows would make the zone names below irrelevant.
        auto config = std::make_shared<ExpeditionZoneConfigEditor>();
        config->ZoneName = name;
        zones.currentZone = config;
        EXPECT_EQ(skin.CurrentZone(), zone) << static_cast<int>(name);
    }
}

TEST_F(Skins, NoUsableVariationKeepsTheLookAndNamesConfigurationAndZone) {
    ActorSkin& skin = Skinned("skin");
    // A copy, so that the changes below stay out of the configuration that ConfigOf hands out.
    EnemyConfig2 bare = *ConfigOf(EnemyType::Tank);
    bare.name = "Bare Tank";
    bare.variations.resize(1);
    // The only variation left belongs to the museum while the fixture's zone is the hub, so no
    // candidate remains.
    bare.variations[0].appearInZones = Zones::Museum;
    skin.SetVariations(bare);
    EXPECT_EQ(skin.Variation(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Bare Tank has no variation usable in zone Hub"));
    // Now the zone fits but there is no texture to choose, the second way to end up without a
    // variation. It is logged with its own wording.
    bare.variations[0].appearInZones = Zones::Hub;
    bare.variations[0].textureVariations.clear();
    skin.SetVariations(bare);
    EXPECT_EQ(skin.Variation(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without textures in zone Hub"));
}

TEST_F(Skins, AfterDeathTheOutlineIsClearAndASpawnDoesNotBringItBack) {
    ActorSkin& skin = Skinned("skin");
    // Construct has already written the default outline, so the clear colour found later must come
    // from the toggle.
    EXPECT_EQ(Outline(skin, 1), ActorSkin::kDefaultSiluetteColor);
    skin.ToggleSilluette(false);
    // A new look after the toggle writes to the same property blocks, and it must leave the
    // cleared outline as it is in both slots.
    skin.SetVariations(*ConfigOf(EnemyType::Walker));
    for (const int slot : {0, 1}) {
        EXPECT_EQ(Outline(skin, slot), engine::Color(0, 0, 0, 0)) << slot;
    }
    engine::MaterialPropertyBlock block;
    skin.SkinRenderer()->GetPropertyBlock(block, 0);
    // Proves that the spawn did write its texture, so the outline did not stay clear merely
    // because nothing was applied.
    EXPECT_NE(block.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(skin.SkinRenderer()->SharedMaterials()[0]->Values().GetColor("_SiluetteColor"),
              std::nullopt);  // the shared material is never written
}

// A ragdolled enemy set up again: level, navigation at the spot, bodies and collider whole.
TEST_F(ActorReactions, ASetUpEnemyComesBackWholeAtItsSpotAndLevel) {
    auto& object = MakeActor<engine::BoxCollider, engine::Rigidbody, engine::PathFollower,
                             ActorHealth, EnemyStats, AINavigation, WaypointOwner, ActorEnemy>(
        "ragdolled", ConfigOf(EnemyType::Walker));
    // A child with its own body stands in for a ragdoll bone, since Setup must treat the limbs
    // differently from the root.
    engine::GameObject* limb = scene.GetWorld().CreateGameObject("limb");
    limb->transform()->SetParent(object.transform(), false);
    limb->AddComponent<engine::SphereCollider>()->SetRadius(0.1F);
    auto* limbBody = limb->AddComponent<engine::Rigidbody>();
    auto* root = object.GetComponent<engine::Rigidbody>();
    // This and the next lines put the enemy into its ragdoll state: root kinematic, limb
    // simulated, box collider off and navigation off. Setup has to reverse all four.
    root->SetKinematic(true);
    limbBody->SetKinematic(false);
    object.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    auto& enemy = *object.GetComponent<ActorEnemy>();
    enemy.Navigation()->SetActorEnabled(false);

    EnemyPool::Setup(*ConfigOf(EnemyType::Walker), enemy, 10, {4.0F, 0.0F, 2.0F});
    // The health at level 10 under the built-in balance, which shows that Setup passes the level
    // on to the stats.
    EXPECT_EQ(enemy.CurrentHealth(), 182);
    EXPECT_TRUE(enemy.Navigation()->ActorEnabled());
    EXPECT_EQ(object.transform()->Position(), (engine::Vector3{4.0F, 0.0F, 2.0F}));
    EXPECT_FALSE(root->IsKinematic());
    EXPECT_TRUE(limbBody->IsKinematic());
    EXPECT_TRUE(object.GetComponent<engine::BoxCollider>()->Enabled());

    // Each spawn is a new enemy waypoint, without an icon where the kind has none.
    auto& waypoint = *object.GetComponent<WaypointOwner>();
    // Kept as a copy, because the second Setup replaces the identifier and a reference could show
    // the new one.
    const std::string identifier = waypoint.WaypointIdentifier();
    EXPECT_EQ(waypoint.Type(), WaypointType::Enemy);
    EXPECT_EQ(waypoint.Icon(), "");
    EnemyPool::Setup(*ConfigOf(EnemyType::Walker), enemy, 1, engine::Vector3::zero);
    EXPECT_FALSE(identifier.empty());
    EXPECT_NE(waypoint.WaypointIdentifier(), identifier);
}

}  // namespace
}  // namespace game::actor_test
