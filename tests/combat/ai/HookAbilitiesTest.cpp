/*
 * Exercises the hook throw at two levels: some tests call the weapon and the hook attachment
 * directly, others run behaviour trees frame by frame until a throw is recorded. The fixture
 * builds the thrower, the projectile that the pool hands out and something to hit. Collisions are
 * not left to physics; a test passes the hit to OnImpact by hand after the shot. Results are then
 * read from records of the rig, such as the pool's takes and puts, the input flag and the log. The
 * configuration must be served and projectiles.next set before the throw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/ai/abilities/HookAbilityNodes.h"
#include "combat/projectiles/HookAttachment.h"
#include "combat/projectiles/HookWeapon.h"
#include "engine/behaviour/Composites.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/utils/SceneInstance.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/PlayerCombat.h"
#include "tests/combat/ai/AbilityRig.h"

namespace game::ai_test {
namespace {

using engine::behaviour::TaskStatus;
using engine::behaviour::TreeBuilder;

// Durations below are turned into frame counts with this step: 0.3 s is 18 frames and 0.1 s is 6.
constexpr float kHookFrame = 1.0F / 60.0F;
constexpr int kHookedPlayerLayer = 8;
// Not part of kHookLayers, so an object moved to this layer can be struck without the weapon
// hearing of it.
constexpr int kHookWallLayer = 17;
// Layer 0 is included because Wall puts its objects there, so a plain wall counts as a hit just as
// a player does.
constexpr engine::LayerMask kHookLayers =
    engine::LayerBit(kHookedPlayerLayer) | engine::LayerBit(0);

// Takes the place of a particle effect and spawns nothing; the length of playedAt tells how often
// the stars were shown.
class RecordingHookEffect final : public engine::Component, public IPooledParticleEffect {
public:
    // Returns null because no copy exists, so whoever plays the effect has to accept a null
    // transform.
    engine::Transform* PlayCopyUntilDisabled(const engine::Vector3& position) override {
        playedAt.push_back(position);
        return nullptr;
    }
    std::vector<engine::Vector3> playedAt;
};

// A hook thrower at the origin facing +z with its hand 1.5 up, a hook projectile the pool
// hands out, and a player or a wall to hit.
class HookAbilities : public AbilityRig {
protected:
    // Runs before the destructor of AbilityRig, while the rig's members still exist. The player is
    // registered by type in SceneInstance and not in the fixture, so the registration is withdrawn
    // here and does not outlive the test.
    ~HookAbilities() override {
        if (player_ != nullptr) {
            SceneInstance<PlayerBehaviour>::Clear(player_);
        }
    }

    // Serves the configuration for the same enemy type that Thrower uses; the two must agree. A
    // clip is a name, a length in seconds and timed events, so "Throw" comes 0.1 s into a clip of
    // 0.3 s. Each call assigns these values again, so a test that overrides one must do it after
    // its last call.
    HookEnemyAbilityConfig& Config() {
        auto& config = Serve<HookEnemyAbilityConfig>(EnemyType::Tank);
        config.damageMultiplier = 1.0F;
        config.knockbackForce = 0.5F;
        config.preparationDuration = 0.2F;
        config.prepareAnimation = Clip("HookPrepare", 0.1F);
        config.shootAnimation = Clip("HookThrow", 0.3F, {{0.1F, "Throw"}});
        config.pullAnimation = Clip("HookPull", 0.5F, {{0.1F, "Pull"}});
        config.pullHitAnimation = Clip("HookStrike", 0.4F, {{0.2F, "Attack"}});
        config.pullFromWallAnimation = Clip("HookWall", 0.3F, {{0.1F, "Pull"}});
        return config;
    }

    // Builds the enemy around the given tree, then adds the hand and the hook model in it. The
    // hand is the pivot where the flight starts and where the reeled hook ends; the model is what
    // the weapon hides and shows. A test calls this before it shoots or starts the tree, since
    // both references are set here.
    engine::GameObject& Thrower(std::shared_ptr<const engine::behaviour::BehaviourTree> tree) {
        engine::GameObject& enemy = Fighter<HookWeapon>(std::move(tree), EnemyType::Tank);
        engine::GameObject* hand = scene.GetWorld().CreateGameObject("Hand");
        hand->transform()->SetParent(enemy.transform());
        hand->transform()->SetPosition({0.0F, 1.5F, 0.0F});
        engine::GameObject* model = scene.GetWorld().CreateGameObject("HookModel");
        model->transform()->SetParent(hand->transform());
        auto& weapon = *enemy.GetComponent<HookWeapon>();
        weapon.pivotPoint = hand->transform();
        weapon.hook = model;
        return enemy;
    }

    // Makes the hook the pool's next hand-out as a side effect, so it has to be called before the
    // shot. The returned attachment is the one that receives the impacts.
    HookAttachment& Hook() {
        engine::GameObject& object =
            MakeActor<Projectile, engine::SphereCollider, engine::Rigidbody, HookAttachment,
                      RecordingHookEffect>("hook");
        // A falling hook would drift from the exact positions that the tests compare.
        object.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto& hook = *object.GetComponent<HookAttachment>();
        hook.affectedLayers = kHookLayers;
        hook.starsEffect = object.GetComponent<RecordingHookEffect>();
        projectiles.next = object.GetComponent<Projectile>();
        return hook;
    }

    // Gives a full player, for the tests that look at input and combat locks. It is also
    // registered in SceneInstance and kept in player_, so a test that makes a second player clears
    // the first one beforehand.
    PlayerBehaviour& Player(const engine::Vector3& at) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Player");
        actors.emplace_back(object);
        object->SetLayer(kHookedPlayerLayer);
        object->transform()->SetPosition(at);
        // Added ahead of PlayerBehaviour, through which the tests later fetch it with GetPlugin.
        object->AddComponent<PlayerCombat>()->SetEnabled(false);
        player_ = object->AddComponent<PlayerBehaviour>();
        player_->InitHealth(1000);
        SceneInstance<PlayerBehaviour>::Set(player_);
        return *player_;
    }

    engine::GameObject& Wall(const engine::Vector3& at) {
        engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
        wall->SetLayer(0);
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>();
        return *wall;
    }

    // Stands in for a collision: the impact point is the struck object's own position, so the
    // place where the hook stops can be worked out from where the test put that object.
    static HitInfo HitOn(engine::GameObject& object, int damage) {
        return {nullptr, &object, object.transform()->Position(), damage};
    }

    // Null when no player was made or the test has already cleared it; the destructor then has
    // nothing to withdraw.
    PlayerBehaviour* player_ = nullptr;
};

// Ties go to the even number: 10 / 4 = 2.5 gives 2, 14 / 4 = 3.5 gives 4 and 2 / 4 = 0.5 gives 0.
// Rounding halves up would give 3 and 1 for damages of 10 and 2, so these cases tell the two rules
// apart. A small hit may therefore cost nothing.
TEST_F(HookAbilities, APlayerHitTakesAQuarterOfTheDamageRoundedHalfToEven) {
    struct Case {
        int damage;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{10, 2}, {14, 4}, {6, 2}, {2, 0}, {1, 0}, {7, 2}}) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(HookAttachment::PlayerHitDamage(c.damage), c.expected);
    }
}

// On the player the hook stops 1 above it with its collider off, hurts it lightly and shows
// the stars; on a wall it only stops, its collider on. Either way the weapon is told and keeps
// the hit until the next one.
TEST_F(HookAbilities, AHookStopsAtItsFirstHitAndOnlyAPlayerHitHurts) {
    // The tree is never enabled in this test; the shots are made on the weapon itself.
    engine::GameObject& enemy = Thrower(Single(HookAbilityNode{}));
    HookAttachment& hook = Hook();
    auto& weapon = *enemy.GetComponent<HookWeapon>();
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 5.0F});
    // Puts the target on a layer in the hook's mask, without which its hit would not be passed on
    // to the weapon.
    target.gameObject()->SetLayer(kHookedPlayerLayer);
    HookEnemyAbilityConfig& config = Config();
    int impacts = 0;
    weapon.Shoot(config, *enemy.GetComponent<IAbilityOwner>(), target, [&] { ++impacts; });
    ASSERT_EQ(projectiles.takes.size(), 1u);
    EXPECT_EQ(projectiles.takes[0].start, (engine::Vector3{0.0F, 1.5F, 0.0F}));
    // The aim keeps the target's x and z but lies below its position, at -0.8 for a target
    // standing at height 0.
    EXPECT_EQ(projectiles.takes[0].request.position, (engine::Vector3{0.0F, -0.8F, 5.0F}));
    EXPECT_FALSE(weapon.hook.Get()->ActiveSelf()) << "the hand's hook hides while it flies";

    hook.OnImpact(HitOn(*target.gameObject(), 10));
    EXPECT_EQ(impacts, 1);
    // A quarter of 10 is 2.5, which rounds to 2.
    EXPECT_EQ(Lost(target), 2);
    EXPECT_EQ(hook.transform()->Position(), (engine::Vector3{0.0F, 1.0F, 5.0F}));
    EXPECT_FALSE(hook.GetComponent<engine::SphereCollider>()->Enabled());
    // A kinematic body is no longer moved by forces or its old velocity, so the hook stays where
    // it stopped.
    EXPECT_TRUE(hook.GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_EQ(hook.GetComponent<RecordingHookEffect>()->playedAt.size(), 1u);
    EXPECT_EQ(weapon.HitInfo().gameObject, target.gameObject());

    // Outside the affected layers: recorded by the hook only.
    engine::GameObject& fence = Wall({0.0F, 0.0F, 3.0F});
    fence.SetLayer(kHookWallLayer);
    hook.OnImpact(HitOn(fence, 10));
    EXPECT_EQ(impacts, 1);
    EXPECT_EQ(weapon.HitInfo().gameObject, target.gameObject()) << "kept until the next hit";

    // Switching the object off and on imitates a trip through the pool before the second shot. The
    // player hit had made the body kinematic and disabled the collider; the collider has to be
    // enabled again by the time of the wall hit below.
    hook.gameObject()->SetActive(false);
    hook.gameObject()->SetActive(true);
    hook.GetComponent<engine::Rigidbody>()->SetKinematic(false);
    weapon.Shoot(config, *enemy.GetComponent<IAbilityOwner>(), target, [&] { ++impacts; });
    engine::GameObject& wall = Wall({0.0F, 0.0F, 3.0F});
    hook.OnImpact(HitOn(wall, 10));
    EXPECT_EQ(impacts, 2);
    EXPECT_EQ(Lost(target), 2) << "a wall hit hurts no one";
    EXPECT_TRUE(hook.GetComponent<engine::SphereCollider>()->Enabled());
    EXPECT_EQ(weapon.HitInfo().gameObject, &wall);
}

// The pull brings the catch to the hand's horizontal place in 0.3 s at its own height while
// the hook flies back and is pooled on arrival; the failed pull reels the hook in 0.1 s.
TEST_F(HookAbilities, APullDragsTheCatchInWithTheHookAndAFailedPullReelsItBackFast) {
    engine::GameObject& enemy = Thrower(Single(HookAbilityNode{}));
    HookAttachment& hook = Hook();
    auto& weapon = *enemy.GetComponent<HookWeapon>();
    // The height of 0.3 differs from both the ground and the hand's 1.5, so the later check shows
    // that the pull leaves it alone.
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.3F, 6.0F});
    target.gameObject()->SetLayer(kHookedPlayerLayer);
    weapon.Shoot(Config(), *enemy.GetComponent<IAbilityOwner>(), target, [] {});
    hook.OnImpact(HitOn(*target.gameObject(), 10));

    weapon.TargetPull(0.3F);
    EXPECT_TRUE(weapon.hook.Get()->ActiveSelf()) << "the hand shows its hook at once";
    // 17 frames are 0.283 s, just short of the 0.3 s pull. The two frames that follow make 0.317
    // s, so the arrival falls between the two groups of checks.
    Tick(17, kHookFrame);
    EXPECT_TRUE(projectiles.puts.empty());
    EXPECT_GT(target.transform()->Position().z, 1e-3F) << "still on the way";
    Tick(2, kHookFrame);
    EXPECT_NEAR(target.transform()->Position().x, 0.0F, 1e-3F);
    EXPECT_NEAR(target.transform()->Position().z, 0.0F, 1e-3F);
    EXPECT_NEAR(target.transform()->Position().y, 0.3F, 1e-3F) << "its own height";
    ASSERT_EQ(projectiles.puts.size(), 1u);
    EXPECT_EQ(projectiles.puts[0], hook.GetComponent<Projectile>());

    // The second throw uses the same hook object, so it must be active again first.
    hook.gameObject()->SetActive(true);
    weapon.Shoot(Config(), *enemy.GetComponent<IAbilityOwner>(), target, [] {});
    // A wall hit stops the hook where it is, so the hook is first placed at the wall, 4 units from
    // the hand.
    hook.transform()->SetPosition({0.0F, 1.5F, 4.0F});
    hook.OnImpact(HitOn(Wall({0.0F, 1.5F, 4.0F}), 10));
    weapon.FailPull();
    // 7 frames are 0.117 s, one frame more than the 0.1 s reel needs. The two puts counted next
    // include the one from the first pull.
    Tick(7, kHookFrame);
    ASSERT_EQ(projectiles.puts.size(), 2u);
    EXPECT_LT(engine::Vector3::Distance(hook.transform()->Position(), {0.0F, 1.5F, 0.0F}), 1e-3F);
    EXPECT_TRUE(weapon.hook.Get()->ActiveSelf());
}

// A hook the pool hands out only after its enemy died goes straight back.
TEST_F(HookAbilities, AHookDeliveredAfterItsEnemysDeathGoesBackToThePool) {
    engine::GameObject& enemy = Thrower(Single(HookAbilityNode{}));
    auto& weapon = *enemy.GetComponent<HookWeapon>();
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 5.0F});
    auto& health = *enemy.GetComponent<ActorHealth>();
    // Damage equal to full health kills in one blow, and this must happen before the shot.
    health.TakeDamage(DamageArgs(health.MaxHealth(), &target, &health));
    ASSERT_FALSE(health.Alive());
    HookAttachment& hook = Hook();
    // The pool still delivers the hook to the dead enemy, and one frame is allowed for its return.
    weapon.Shoot(Config(), *enemy.GetComponent<IAbilityOwner>(), target, [] {});
    Tick(1, kHookFrame);
    ASSERT_EQ(projectiles.puts.size(), 1u);
    EXPECT_EQ(projectiles.puts[0], hook.GetComponent<Projectile>());
}

// A hook that never loads, or whose flight ends without a hit, fails the throw instead of
// holding the enemy for ever.
TEST_F(HookAbilities, AThrowWhoseHookDoesNotLoadOrHitsNothingFails) {
    // The first round leaves the pool with nothing to give, the second hands out a hook that comes
    // back without an impact.
    for (const bool loads : {false, true}) {
        SCOPED_TRACE(loads ? "expired" : "not loaded");
        HookEnemyAbilityConfig& config = Config();
        engine::GameObject& enemy = Thrower(Single(HookAbilityNode{}));
        ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 6.0F});
        enemy.GetComponent<Combat>()->SetTarget(&target);
        projectiles.next = loads ? Hook().GetComponent<Projectile>() : nullptr;
        auto& tree = TreeOf(enemy);
        // A tree that restarted by itself would hide both the end of the run and its final status.
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        // The bound of 60 frames, one second, keeps a throw that never comes from looping for
        // ever; the assertion after the loop then reports it.
        for (int frame = 0; frame < 60 && projectiles.takes.empty(); ++frame) {
            Tick(1, kHookFrame);
        }
        ASSERT_FALSE(projectiles.takes.empty());
        if (loads) {
            Tick(3, kHookFrame);
            ASSERT_TRUE(tree.IsRunning()) << "flying";
            // Returning the projectile to the pool is how a flight ends without a hit. The task
            // has to notice this by itself, as OnImpact is not called.
            projectiles.PutComponent(projectiles.next);
        } else {
            EXPECT_TRUE(
                log.Contains(engine::LogLevel::Error,
                             "Hook ability " + config.name + ": the hook projectile did not load"));
        }
        Tick(2, kHookFrame);
        EXPECT_FALSE(tree.IsRunning());
        EXPECT_EQ(tree.Tree()->Status(), TaskStatus::Failure);
        // The waiting loop stops as soon as takes is not empty, so an old entry would end it
        // before the next round's throw.
        projectiles.takes.clear();
    }
}

// The whole ability: prepare, throw, then pull or, if the pull fails, reel the hook in. A sequence
// stops at its first failing child, so a failed throw runs neither pull. A selector succeeds with
// its first succeeding child, so a throw that catches a wall can still end in success.
engine::behaviour::TaskNode HookChain(TreeBuilder& b) {
    return b.Node(engine::behaviour::Sequence{},
                  {b.Node(PrepareHookAbilityNode{}), b.Node(HookAbilityNode{}),
                   b.Node(engine::behaviour::Selector{},
                          {b.Node(PullTargetAbilityNode{}), b.Node(FailPullAbilityNode{})})});
}

// From the pull's start to the strike the player has no input or combat; the strike is a
// critical hook-pull hit with the owner's damage, and everything comes back after it.
TEST_F(HookAbilities, ThePullLocksThePlayerUntilTheCriticalStrike) {
    HookEnemyAbilityConfig& config = Config();
    TreeBuilder b("Hook");
    auto tree = b.Root(HookChain(b)).Build();
    engine::GameObject& enemy = Thrower(tree);
    HookAttachment& hook = Hook();
    PlayerBehaviour& player = Player({0.0F, 0.0F, 6.0F});
    enemy.GetComponent<Combat>()->SetTarget(&player);
    auto& combat = *player.GetPlugin<PlayerCombat>();
    std::vector<DamageArgs> hits;
    // Declared after hits and thus destroyed before it, so the callback cannot write to a vector
    // that is gone.
    const engine::ScopedSubscription watching(player.OnDamageTaken(),
                                              [&](const DamageArgs& a) { hits.push_back(a); });
    auto& runner = TreeOf(enemy);
    runner.restartWhenComplete = false;
    runner.EnableBehaviour();
    int frame = 0;
    while (frame < 300 && projectiles.takes.empty()) {
        Tick(1, kHookFrame);
        ++frame;
    }
    ASSERT_EQ(projectiles.takes.size(), 1u);
    EXPECT_TRUE(input.enabled) << "no lock before the hook lands";
    // This becomes hits[0]; the strike at the end of the pull is hits[1].
    hook.OnImpact(HitOn(*player.gameObject(), 12));
    // Two frames let the tree see the impact and move on from the throw to the pull, where the
    // lock starts.
    Tick(2, kHookFrame);
    EXPECT_FALSE(input.enabled);
    EXPECT_FALSE(combat.CombatEnabled());
    EXPECT_FALSE(combat.IsProcessCombat());

    // The frame counter runs on from the first loop, so 600 limits both waits together.
    while (frame < 600 && hits.size() < 2) {
        Tick(1, kHookFrame);
        ++frame;
        // The frame of the strike is left out, because input is already free again when that frame
        // ends.
        if (hits.size() < 2) {
            ASSERT_FALSE(input.enabled)
                << "released before the strike, frame " << frame << " hits " << hits.size();
        }
    }
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].damageSoundType, DamageSoundType::HookImpactAbility);
    EXPECT_FALSE(hits[0].criticalDamage);
    EXPECT_TRUE(hits[1].criticalDamage);
    EXPECT_EQ(hits[1].damageSoundType, DamageSoundType::HookPullAbility);
    EXPECT_FLOAT_EQ(hits[1].knockbackForce, config.knockbackForce);
    EXPECT_EQ(hits[1].damage, enemy.GetComponent<EnemyStats>()->GetDamage(config.damageMultiplier));
    EXPECT_EQ(shakes.shakes, 1);
    EXPECT_TRUE(input.enabled);
    EXPECT_TRUE(combat.CombatEnabled());
    EXPECT_TRUE(combat.IsProcessCombat());
    EXPECT_NEAR(player.transform()->Position().z, 0.0F, 1e-3F) << "dragged to the hand";
    // The strike clip goes on after its "Attack" event at 0.2 of 0.4 s, so the tree needs more
    // frames to finish.
    for (int end = 0; end < 120 && runner.IsRunning(); ++end) {
        Tick(1, kHookFrame);
    }
    EXPECT_EQ(runner.Tree()->Status(), TaskStatus::Success);
}

// An aborted pull (the tree stopped, or the enemy killed before the strike) gives the player
// input and combat back.
TEST_F(HookAbilities, APullCutShortByTheTreeOrByDeathReleasesThePlayer) {
    for (const bool byDeath : {false, true}) {
        SCOPED_TRACE(byDeath ? "death" : "tree stopped");
        Config().pullHitAnimation = Clip("HookStrike", 0.4F);  // no "Attack": never strikes
        TreeBuilder b("Hook");
        engine::GameObject& enemy = Thrower(b.Root(HookChain(b)).Build());
        HookAttachment& hook = Hook();
        PlayerBehaviour& player = Player({0.0F, 0.0F, 6.0F});
        enemy.GetComponent<Combat>()->SetTarget(&player);
        auto& runner = TreeOf(enemy);
        runner.restartWhenComplete = false;
        runner.EnableBehaviour();
        for (int frame = 0; frame < 300 && projectiles.takes.empty(); ++frame) {
            Tick(1, kHookFrame);
        }
        hook.OnImpact(HitOn(*player.gameObject(), 12));
        // 40 frames are about 0.67 s. The lock must still hold then, as the strike that would lift
        // it does not come.
        Tick(40, kHookFrame);
        ASSERT_FALSE(input.enabled);
        if (byDeath) {
            auto& health = *enemy.GetComponent<ActorHealth>();
            health.TakeDamage(DamageArgs(health.MaxHealth(), &player, &health));
        } else {
            runner.DisableBehaviour();
        }
        Tick(1, kHookFrame);
        EXPECT_TRUE(input.enabled);
        EXPECT_TRUE(player.GetPlugin<PlayerCombat>()->CombatEnabled());
        EXPECT_TRUE(player.GetPlugin<PlayerCombat>()->IsProcessCombat());
        // Also stops the tree of the killed enemy, so that nothing from this round acts in the
        // next one.
        runner.DisableBehaviour();
        // Withdrawn before the next round registers its own player; the null keeps the destructor
        // from clearing this one again.
        SceneInstance<PlayerBehaviour>::Clear(player_);
        player_ = nullptr;
        projectiles.takes.clear();
    }
}

// A wall on the hook: the pull fails, the fail pull reels it in at its "Pull" and the path
// follower moves again at its end.
TEST_F(HookAbilities, AWallOnTheHookFallsBackToTheFailPull) {
    Config();
    TreeBuilder b("Hook");
    engine::GameObject& enemy = Thrower(b.Root(HookChain(b)).Build());
    HookAttachment& hook = Hook();
    ActorHealth& target = Tough(Team::Player, {0.0F, 0.0F, 6.0F});
    enemy.GetComponent<Combat>()->SetTarget(&target);
    auto& runner = TreeOf(enemy);
    runner.restartWhenComplete = false;
    runner.EnableBehaviour();
    for (int frame = 0; frame < 300 && projectiles.takes.empty(); ++frame) {
        Tick(1, kHookFrame);
    }
    auto* path = enemy.GetComponent<engine::PathFollower>();
    EXPECT_FALSE(path->canMove) << "frozen from the preparation on";
    // The wall stands between the thrower and the target at z 6, and the target must lose no
    // health.
    hook.OnImpact(HitOn(Wall({0.0F, 1.0F, 3.0F}), 12));
    for (int frame = 0; frame < 120 && runner.IsRunning(); ++frame) {
        Tick(1, kHookFrame);
    }
    // Success comes from the selector's second child; the failed pull alone does not fail the
    // chain.
    EXPECT_EQ(runner.Tree()->Status(), TaskStatus::Success);
    EXPECT_EQ(Lost(target), 0);
    EXPECT_EQ(projectiles.puts.size(), 1u);
    EXPECT_TRUE(path->canMove);
    // The last clip played shows which branch ended the run: "HookWall" belongs to the fail pull.
    EXPECT_EQ(enemy.GetComponent<ClipRecorder>()->played.back(), "HookWall");
}

}  // namespace
}  // namespace game::ai_test
