/*
 * Runs the swing, charge and self-destruct tasks of melee enemies inside small behaviour trees and
 * checks what they leave behind: health lost, clips played, sounds, effects, indicators, shakes
 * and blasts. A test first edits the configuration it gets from Serve, then builds the owner with
 * Fighter. RunToEnd serves where only the outcome counts; where a moment in the middle matters,
 * the test enables the tree itself and steps it with Tick. The recorders outlive a single pass of
 * a loop over cases, so such loops clear the ones whose counts must start at zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorStunnable.h"
#include "combat/actors/IActorSkin.h"
#include "combat/ai/ActorStateConditions.h"
#include "combat/ai/StateActions.h"
#include "combat/ai/abilities/AttackAbilityNode.h"
#include "combat/ai/abilities/ChargeAbility.h"
#include "combat/ai/abilities/ExplodeAbilityNode.h"
#include "combat/ai/abilities/PrepareChargeAbilityNode.h"
#include "combat/ai/abilities/PrepareExplodeAbilityNode.h"
#include "engine/behaviour/Composites.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/combat/ai/AbilityRig.h"

namespace game::ai_test {
namespace {

using engine::behaviour::TaskStatus;
using engine::behaviour::TreeBuilder;

// Step length for the tests that tick by hand. Their time tolerances are written as multiples of
// it, because a task can only end on a frame boundary.
constexpr float kFrame = 1.0F / 60.0F;
// A wall on this layer ends a charge; the charge test also puts one on layer 0 in the way to show
// that other layers do not.
constexpr int kChargeWallLayer = 17;

// A body of the renderers on its object, sharing one property block as the real skin does.
class BodySkin final : public ActorComponent, public IActorSkin {
public:
    static void Describe(engine::Schema<BodySkin>&) {}
    // The qualified call is needed: an unqualified one would reach this override again and recurse
    // without end.
    bool ActorEnabled() const override { return ActorComponent::ActorEnabled(); }
    void SetActorEnabled(bool value) override { ActorComponent::SetActorEnabled(value); }
    engine::MaterialPropertyBlock& PropertyBlock() override { return block_; }
    engine::Transform* Model() const override { return nullptr; }
    // Collects the renderers anew on each call, so the result follows what the object carries at
    // that moment. The list lives in a mutable member because a const method has to return a
    // reference; the next call overwrites what an earlier reference shows.
    const std::vector<engine::SkinnedMeshRenderer*>& Renderers() const override {
        renderers_ = gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
        return renderers_;
    }
    const EnemyVariation* Variation() const override { return nullptr; }
    engine::SkinnedMeshRenderer* SkinRenderer() const override { return nullptr; }
    void ToggleSilluette(bool) override {}
    void SetTexture(std::shared_ptr<const engine::Texture>) override {}

private:
    engine::MaterialPropertyBlock block_;
    mutable std::vector<engine::SkinnedMeshRenderer*> renderers_;
};

class MeleeAbilities : public AbilityRig {
protected:
    // Builds a box centred on the given point and 0.5 m thick, so the face towards a charger
    // coming along +z lies 0.25 m before that point: a wall at z 9 is met at 8.75. With y at 1 and
    // a height of 2 it reaches from the ground to 2 m.
    engine::GameObject& Wall(const engine::Vector3& at, int layer = kChargeWallLayer) {
        engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->SetSize({6.0F, 2.0F, 0.5F});
        return *wall;
    }
};

// Consecutive swings take the clips in turn; at each "Attack" only the foe in the cone and in
// reach is hit, with the owner's damage; the swing sound plays also when nothing is hit.
TEST_F(MeleeAbilities, SwingsCycleTheirClipsHitOnlyTheConeAndSoundWithoutATarget) {
    // Kept as a reference on purpose: the edits below have to land in the served configuration,
    // not in a local copy.
    auto& config = Serve<AttackEnemyAbilityConfig>(EnemyType::Walker);
    config.attackAnimations = {Clip("Swing1", 0.3F, {{0.1F, "Attack"}}),
                               Clip("Swing2", 0.3F, {{0.1F, "Attack"}}),
                               Clip("Swing3", 0.3F, {{0.1F, "Attack"}})};
    config.attackSound.name = "Sound zombieSwing";
    config.range = {0.0F, 1.8F};
    config.fieldOfView = 90.0F;
    config.damageMultiplier = 1.0F;
    engine::GameObject& walker = Fighter(Single(AttackAbilityNode{}), EnemyType::Walker);
    // Each foe tests one condition. This one is straight ahead at 1.2 m, inside the 1.8 m range;
    // the second is as near but 180 degrees off, outside the 90 degree cone; the third is straight
    // ahead but too far at 2.5 m.
    ActorHealth& ahead = Tough(Team::Player, {0.0F, 0.0F, 1.2F});
    ActorHealth& behind = Tough(Team::Player, {0.0F, 0.0F, -1.2F});
    ActorHealth& far = Tough(Team::Player, {0.0F, 0.0F, 2.5F});
    const int damage = walker.GetComponent<EnemyStats>()->GetDamage(config.damageMultiplier);
    // With a damage of zero the checks on lost health would hold even if no swing ever hit.
    ASSERT_GT(damage, 0);

    // Four swings for three clips, so that the last one shows the wrap back to the first. Lost
    // health adds up over the loop, hence damage times the swing number.
    for (int swing = 1; swing <= 4; ++swing) {
        SCOPED_TRACE(swing);
        ASSERT_GT(RunToEnd(walker), 0);
        EXPECT_EQ(Lost(ahead), damage * swing);
        EXPECT_EQ(Played("Sound zombieSwing"), swing);
    }
    const auto& played = walker.GetComponent<ClipRecorder>()->played;
    EXPECT_EQ(played, (std::vector<std::string>{"Swing1", "Swing2", "Swing3", "Swing1"}));
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(Lost(far), 0);

    // From here on the reference to this foe must not be used. The other two stay in place but out
    // of reach or cone, so the fifth swing finds nobody.
    ahead.gameObject()->Destroy();
    ASSERT_GT(RunToEnd(walker), 0);
    EXPECT_EQ(Played("Sound zombieSwing"), 5) << "a swing at nothing still sounds";
}

// An empty clip list must end the task with a failure and a log entry, not leave it running:
// RunToEnd has to come back with a positive frame count before the status is read.
TEST_F(MeleeAbilities, AnAttackWithoutClipsFailsAndNamesItsConfiguration) {
    auto& config = Serve<AttackEnemyAbilityConfig>(EnemyType::Walker);
    config.attackAnimations.clear();
    engine::GameObject& walker = Fighter(Single(AttackAbilityNode{}), EnemyType::Walker);
    ASSERT_GT(RunToEnd(walker), 0);
    EXPECT_EQ(TreeOf(walker).Tree()->Status(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Attack ability " + config.name + " has no attack clips"));
}

// The preparation shows the line to the target for its time and turns towards it; without a
// target it fails at once.
TEST_F(MeleeAbilities, AChargePreparationShowsTheTargetLineForItsTimeOrFailsWithoutATarget) {
    auto& config = Serve<ChargeEnemyAbilityConfig>(EnemyType::Tank);
    config.prepartionDuration = 0.5F;
    engine::GameObject& tank = Fighter(Single(PrepareChargeAbilityNode{}), EnemyType::Tank);
    // Stands 45 degrees to the side of the starting direction, so the angle check further down can
    // only pass if the tank has really turned.
    ActorHealth& target = Tough(Team::Player, {3.0F, 0.0F, 3.0F});
    tank.GetComponent<Combat>()->SetTarget(&target);
    const int frames = RunToEnd(tank);
    EXPECT_EQ(TreeOf(tank).Tree()->Status(), TaskStatus::Success);
    // 0.5 s is 30 frames at this step; the tolerance of two and a half frames accepts 28 to 32.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.5F, 2.5F * kFrame);
    ASSERT_EQ(indicators.lines.size(), 1u);
    EXPECT_EQ(indicators.lines[0].second, target.transform());
    EXPECT_FLOAT_EQ(indicators.lineTimes[0], 0.5F);
    EXPECT_LT(engine::Vector3::Angle(tank.transform()->Forward(), {1.0F, 0.0F, 1.0F}), 1.0F);

    // A second tank with the same configuration but no SetTarget call. It has to fail in its first
    // frame, and the line count staying at 1 shows that it drew nothing.
    engine::GameObject& alone = Fighter(Single(PrepareChargeAbilityNode{}), EnemyType::Tank);
    EXPECT_EQ(RunToEnd(alone), 1);
    EXPECT_EQ(TreeOf(alone).Tree()->Status(), TaskStatus::Failure);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Charge ability " + config.name + " started without a target"));
    EXPECT_EQ(indicators.lines.size(), 1u);
}

// Running into a wall: each target met on the way is hit once, pushed away from the charger,
// and the wall ends the charge with a shake; the stun task then holds the charger for the
// configured time.
TEST_F(MeleeAbilities, AChargeHitsEachTargetOnceStopsAtTheWallAndTheStunLastsItsTime) {
    auto& config = Serve<ChargeEnemyAbilityConfig>(EnemyType::Tank);
    config.chargePrepareAnimation = Clip("ChargeStart", 0.1F);
    config.damageRadius = 1.0F;
    config.stunDuration = 2.0F;
    TreeBuilder b("Charge");
    // The two tasks share this tree variable. It starts at zero and the stun task has no duration
    // of its own, so the 2 s of the configuration can reach it only by the charge writing them
    // here before the sequence moves on.
    b.Variable<float>("StunDuration", 0.0F);
    ChargeAbility charge;
    charge.stunDuration = engine::behaviour::SharedVariable<float>::Bound("StunDuration");
    StunNode stun;
    stun.stunDuration = engine::behaviour::SharedVariable<float>::Bound("StunDuration");
    auto tree =
        b.Root(b.Node(engine::behaviour::Sequence{}, {b.Node(charge), b.Node(stun)})).Build();
    engine::GameObject& tank = Fighter<ActorStunnable>(tree, EnemyType::Tank);
    tank.GetComponent<ActorStunnable>()->loopAnimation = Clip("Stunned", 1.0F);
    // Both targets stand at the same depth, 0.3 m to either side of the path and so well within
    // the damage radius of 1 m. One charge must hit both, and stay near them for several frames
    // without hitting again.
    ActorHealth& left = Tough(Team::Player, {0.3F, 0.0F, 4.0F});
    ActorHealth& right = Tough(Team::Player, {-0.3F, 0.0F, 4.0F});
    Wall({0.0F, 1.0F, 9.0F});
    Wall({0.0F, 1.0F, 6.5F}, 0);  // not a charge-stopping wall: run through
    const int damage = tank.GetComponent<EnemyStats>()->GetDamage(config.damageMultiplier);
    // Declared before the subscription whose callback writes to it, so it is destroyed after that
    // subscription has ended.
    std::vector<DamageArgs> hits;
    const engine::ScopedSubscription watching(left.OnDamageTaken(),
                                              [&](const DamageArgs& a) { hits.push_back(a); });

    auto& tree0 = TreeOf(tank);
    // Without this the finished tree could begin a second charge and spoil the counts of one hit
    // and one shake.
    tree0.restartWhenComplete = false;
    tree0.EnableBehaviour();
    auto* chargeTask = tree0.FindTasks<ChargeAbility>()[0];
    int frames = 0;
    // Normally the shake ends the loop. The other limits keep a broken charge from hanging the
    // test: 300 frames are 5 s, and a charger that gets to z 7 has already overrun the stopping
    // point near 6.95.
    while (frames < 300 && (!chargeTask->IsCharging() || tank.transform()->Position().z < 7.0F) &&
           shakes.shakes == 0) {
        Tick(1, kFrame);
        ++frames;
    }
    EXPECT_EQ(shakes.shakes, 1);
    EXPECT_EQ(Lost(left), damage);
    EXPECT_EQ(Lost(right), damage);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].knockbackForce, 10.0F);
    EXPECT_EQ(hits[0].damageSoundType, DamageSoundType::ChargeAbility);
    EXPECT_LT(hits[0].damageOrigin.z, 4.0F) << "pushed away from the charger";
    // The sphere 1 m ahead with radius 0.8 meets the wall face at z 8.75.
    EXPECT_NEAR(tank.transform()->Position().z, 8.75F - 1.8F, 10.0F * kFrame + 0.01F);

    ActorStunnable& stunnable = *tank.GetComponent<ActorStunnable>();
    // The wall ended the charge in the previous frame; this tick gives the sequence the chance to
    // get into the stun task.
    Tick(1, kFrame);
    EXPECT_TRUE(stunnable.IsStunned());
    const engine::Vector3 stoppedAt = tank.transform()->Position();
    // The stun is probed 0.1 s before and 0.1 s after its 2 s end. The cast to int may drop a
    // frame, which these margins absorb.
    Tick(static_cast<int>(1.9F / kFrame), kFrame);
    EXPECT_TRUE(stunnable.IsStunned());
    EXPECT_EQ(tank.transform()->Position(), stoppedAt);
    Tick(static_cast<int>(0.2F / kFrame), kFrame);
    EXPECT_FALSE(stunnable.IsStunned());
    EXPECT_EQ(Lost(left), damage) << "one hit per charge";
}

// Covers the shortest possible charge: the wall is in reach before the first step. The 1.75 m to
// its face is just under the 1.8 m that the charge looks ahead (1 m plus the radius of 0.8).
TEST_F(MeleeAbilities, AChargeFacingAWallWithinReachEndsOnItsFirstChargingTick) {
    auto& config = Serve<ChargeEnemyAbilityConfig>(EnemyType::Tank);
    config.chargePrepareAnimation = {};
    engine::GameObject& tank = Fighter(Single(ChargeAbility{}), EnemyType::Tank);
    Wall({0.0F, 1.0F, 1.75F + 0.25F});  // its face 1.75 m ahead
    auto& tree = TreeOf(tank);
    tree.restartWhenComplete = false;
    tree.EnableBehaviour();
    auto* charge = tree.FindTasks<ChargeAbility>()[0];
    Tick(1, kFrame);  // the (empty) start clip ends after the frame's tree update
    // Charging and still running have to be seen together here, otherwise the end checked after
    // the next tick could have come from the start phase.
    ASSERT_TRUE(charge->IsCharging());
    ASSERT_TRUE(tree.IsRunning());
    Tick(1, kFrame);
    EXPECT_FALSE(tree.IsRunning()) << "the first charging tick meets the wall";
    EXPECT_EQ(tree.Tree()->Status(), TaskStatus::Success);
    EXPECT_EQ(shakes.shakes, 1);
    // The tick that meets the wall still moves the charger by one step: 10 m/s for a sixtieth of a
    // second, about 0.167 m.
    EXPECT_NEAR(tank.transform()->Position().z, 10.0F * kFrame, 1e-4F);
}

// The charge effect starts with the run itself, riding on the charger; the wall puts it back
// into its pool, an abort stops it, and an abort during the start clip has none to stop.
TEST_F(MeleeAbilities, TheChargeEffectRidesOnTheChargerUntilTheWallOrAnAbort) {
    struct Case {
        const char* name;
        float wallAhead;       // 0: no wall
        int abortAfterFrames;  // -1: never
        bool played;
        bool put;
        bool stopped;
    };
    float lane = 0.0F;
    // The start clip lasts 0.1 s, six frames. An abort after 10 frames therefore falls into the
    // run and one after a single frame into the clip. Put and stopped exclude each other: the wall
    // gives the effect back, an abort only stops it.
    for (const Case& c : {Case{"into a wall", 2.0F, -1, true, true, false},
                          Case{"aborted while charging", 0.0F, 10, true, false, true},
                          Case{"aborted while starting", 0.0F, 1, false, false, false}}) {
        SCOPED_TRACE(c.name);
        effects.played.clear();
        auto& config = Serve<ChargeEnemyAbilityConfig>(EnemyType::Tank);
        config.chargePrepareAnimation = Clip("ChargeStart", 0.1F);
        config.chargeVfx = engine::AssetRef<engine::Template>("ChargeTrail");
        const engine::Vector3 at{lane, 0.0F, -20.0F};
        lane += 20.0F;  // apart from the other cases' walls
        engine::GameObject& tank = Fighter(Single(ChargeAbility{}), EnemyType::Tank, at);
        if (c.wallAhead > 0.0F) {
            Wall(at + engine::Vector3{0.0F, 1.0F, c.wallAhead + 0.25F});
        }
        auto& tree = TreeOf(tank);
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        for (int frame = 0; frame < 120 && tree.IsRunning(); ++frame) {
            // Tested before the tick, so the number in the case equals the ticks already done. The
            // frame counter starts at zero and never matches -1.
            if (frame == c.abortAfterFrames) {
                tree.DisableBehaviour();
                // Past the start clip: a run it would have begun shows here.
                Tick(static_cast<int>(0.3F / kFrame), kFrame);
                break;
            }
            Tick(1, kFrame);
        }
        ASSERT_EQ(effects.played.size(), c.played ? 1u : 0u);
        if (c.played) {
            const auto& effect = *effects.played[0];
            EXPECT_EQ(effect.address, "ChargeTrail");
            EXPECT_EQ(effect.follow, tank.transform());
            // An exact comparison: the effect has to be placed before the charger takes its first
            // step.
            EXPECT_EQ(effect.position.z, at.z) << "where the run starts";
            EXPECT_EQ(effect.put, c.put);
            EXPECT_EQ(effect.stopped, c.stopped);
        }
    }
}

// The self-destruct kills the exploder with an explosive hit to itself; its death task then
// blows up at once without the explode clip, leaves a blast and a damage area where it stood
// and hands the body back to the pool. A death by any other hit plays the clip first.
TEST_F(MeleeAbilities, ASelfDestructBlowsUpAtOnceAndOtherDeathsPlayTheExplodeClipFirst) {
    auto& config = Serve<ExplodeEnemyAbilityConfig>(EnemyType::Walker);
    config.prepareClip = Clip("Swell", 0.5F);
    config.explodeClip = Clip("Burst", 0.4F);
    config.radius = 2.5F;
    config.prepareVFX = engine::AssetRef<engine::Template>("Swelling");
    for (const bool selfDestruct : {true, false}) {
        SCOPED_TRACE(selfDestruct);
        // These recorders are cleared for each pass, but the indicator zones are not; that is why
        // one zone is expected in the first pass and two in the second, with the newest read from
        // the back.
        effectAreas.blasts.clear();
        effects.played.clear();
        pool.put.clear();
        TreeBuilder b("Exploder");
        engine::behaviour::Sequence living;
        // Lets the sequence check IsAliveNode again while the preparation is running. Death then
        // breaks off the preparation, the sequence fails and the selector goes on to
        // ExplodeAbilityNode.
        living.abortType = engine::behaviour::AbortType::Self;
        auto tree = b.Root(b.Node(engine::behaviour::Selector{},
                                  {b.Node(living, {b.Node(IsAliveNode{}),
                                                   b.Node(PrepareExplodeAbilityNode{})}),
                                   b.Node(ExplodeAbilityNode{})}))
                        .Build();
        const engine::Vector3 at{2.0F, 0.0F, 1.0F};
        engine::GameObject& exploder = Fighter<ActorEnemy>(tree, EnemyType::Walker, at);
        TreeOf(exploder).EnableBehaviour();
        Tick(1, kFrame);
        ASSERT_EQ(indicators.zones.size(), selfDestruct ? 1u : 2u);
        EXPECT_FLOAT_EQ(indicators.zones.back().growTime, 0.5F);
        EXPECT_FLOAT_EQ(indicators.zones.back().radius, 2.5F);
        ASSERT_EQ(effects.played.size(), 1u) << "the prepare effect";
        EXPECT_EQ(effects.played[0]->address, "Swelling");
        EXPECT_EQ(effects.played[0]->position, at);
        EXPECT_EQ(effects.played[0]->follow, nullptr);
        // In the second pass a lethal hit from outside comes one frame into the 0.5 s swell, long
        // before the exploder would kill itself.
        if (!selfDestruct) {
            exploder.GetComponent<ActorHealth>()->TakeDamage(DamageArgs(1000, nullptr, nullptr));
        }
        // Long enough for both ways to finish. The self-destruct needs the 0.5 s swell and leaves
        // only about 0.1 s, too little for the 0.4 s burst clip; the other death needs just that
        // clip.
        Tick(static_cast<int>(0.6F / kFrame), kFrame);
        const auto& played = exploder.GetComponent<ClipRecorder>()->played;
        const bool burst = std::find(played.begin(), played.end(), "Burst") != played.end();
        EXPECT_EQ(burst, !selfDestruct);
        EXPECT_FALSE(exploder.GetComponent<ActorHealth>()->Alive());
        ASSERT_EQ(effectAreas.blasts.size(), 2u);
        EXPECT_EQ(effectAreas.blasts[0].kind, "explosion");
        EXPECT_EQ(effectAreas.blasts[1].kind, "damage area");
        EXPECT_EQ(effectAreas.blasts[0].position, at);
        EXPECT_FLOAT_EQ(effectAreas.blasts[1].radius, 2.5F);
        ASSERT_EQ(pool.put.size(), 1u);
        EXPECT_EQ(pool.put[0], exploder.GetComponent<ActorEnemy>());
    }
}

// Over the prepare clip the exploder's body glows up from -5 to 0.95, along the configured
// curve, evenly without one.
TEST_F(MeleeAbilities, TheExploderGlowsUpOverItsPrepareClip) {
    struct Case {
        const char* name;
        engine::AnimationCurve curve;
        float halfway;
    };
    // Flat at 0 for the first half, so the glow must still be at -5 halfway through, where the
    // even rise has reached -5 + 0.5 * 5.95 = -2.025.
    const engine::AnimationCurve lateRise({{0.0F, 0.0F}, {0.5F, 0.0F}, {1.0F, 1.0F}});
    for (const Case& c :
         {Case{"no curve", {}, -5.0F + 0.5F * 5.95F}, Case{"a late rise", lateRise, -5.0F}}) {
        SCOPED_TRACE(c.name);
        auto& config = Serve<ExplodeEnemyAbilityConfig>(EnemyType::Walker);
        config.prepareClip = Clip("Swell", 1.0F);
        config.glowCurve.curve = c.curve;
        engine::GameObject& exploder = Fighter<engine::SkinnedMeshRenderer, BodySkin>(
            Single(PrepareExplodeAbilityNode{}), EnemyType::Walker);
        // Reads the block back from the renderer, not from the skin, so it sees only what was
        // really applied. The fallback of -99 lies far outside the glow's range and makes the
        // checks fail if the property was never set.
        const auto glow = [&] {
            engine::MaterialPropertyBlock block;
            exploder.GetComponent<engine::SkinnedMeshRenderer>()->GetPropertyBlock(block);
            return block.GetFloat(PrepareExplodeAbilityNode::GLOW_PROPERTY).value_or(-99.0F);
        };
        TreeOf(exploder).restartWhenComplete = false;
        TreeOf(exploder).EnableBehaviour();
        Tick(30, kFrame);
        // The glow climbs about 0.1 a frame without a curve, so 0.2 allows for two frames of
        // offset.
        EXPECT_NEAR(glow(), c.halfway, 0.2F);
        // The peak lasts for a moment only, as the glow is taken away when the preparation ends.
        // The maximum is therefore tracked frame by frame across the end of the clip, which comes
        // at about frame 60 of the 70 ticked.
        float brightest = glow();
        for (int frame = 0; frame < 40; ++frame) {
            Tick(1, kFrame);
            brightest = std::max(brightest, glow());
        }
        EXPECT_NEAR(brightest, 0.95F, 1e-3F);
        EXPECT_FALSE(exploder.GetComponent<ActorHealth>()->Alive()) << "then it blows itself up";
    }
}

// Blown up or cut short, the preparation leaves the body without glow for the next enemy the
// pool makes of it, and stops its prepare effect, which may loop.
TEST_F(MeleeAbilities, AnEndedPreparationLeavesNoGlowAndStopsItsEffect) {
    struct Case {
        const char* name;
        int frames;
        bool cutShort;
    };
    // The clip takes 60 frames: 70 carry the exploder past its own death, while 30 stop it
    // halfway.
    for (const Case& c : {Case{"blown up", 70, false}, Case{"cut short", 30, true}}) {
        SCOPED_TRACE(c.name);
        effects.played.clear();
        auto& config = Serve<ExplodeEnemyAbilityConfig>(EnemyType::Walker);
        config.prepareClip = Clip("Swell", 1.0F);
        config.prepareVFX = engine::AssetRef<engine::Template>("Swelling");
        engine::GameObject& exploder = Fighter<engine::SkinnedMeshRenderer, BodySkin>(
            Single(PrepareExplodeAbilityNode{}), EnemyType::Walker);
        const auto glow = [&] {
            engine::MaterialPropertyBlock block;
            exploder.GetComponent<engine::SkinnedMeshRenderer>()->GetPropertyBlock(block);
            return block.GetFloat(PrepareExplodeAbilityNode::GLOW_PROPERTY).value_or(-99.0F);
        };
        auto& tree = TreeOf(exploder);
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        Tick(c.frames, kFrame);
        if (c.cutShort) {
            // Halfway up the glow is near -2, clear of this bound of -4. Without the check, a body
            // that never glowed would pass the reset test below.
            ASSERT_GT(glow(), PrepareExplodeAbilityNode::kGlowFrom + 1.0F) << "it was glowing";
            tree.DisableBehaviour();
        }
        Tick(10, kFrame);
        // Compared exactly, since the starting value is to be written back outright and not
        // approached.
        EXPECT_EQ(glow(), PrepareExplodeAbilityNode::kGlowFrom);
        ASSERT_EQ(effects.played.size(), 1u);
        EXPECT_TRUE(effects.played[0]->stopped);
    }
}

}  // namespace
}  // namespace game::ai_test
