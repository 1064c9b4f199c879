/*
 * Checks how a fighter's animation, locomotion, navigation, combat and stun parts affect one
 * another. The fixture builds one actor with all of them and keeps pointers to the parts, which
 * the tests drive in two ways: Advance moves the animation player by itself, while Frames runs the
 * scene. Navigation leaves the path follower alone until a graph is known to the service, so tests
 * that walk or watch the follower being switched call GiveTheSceneAGraph first. Expected values
 * follow from clip lengths, fade times and frame counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/actors/AINavigation.h"
#include "combat/actors/ActorAnimations.h"
#include "combat/actors/ActorStunnable.h"
#include "combat/actors/AggresiveLocomotion.h"
#include "combat/actors/Combat.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/MixerState.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/WalkabilityProbe.h"
#include "engine/scene/Transform.h"
#include "tests/combat/ActorRig.h"
#include "world/navigation/AstarService.h"

namespace game::actor_test {
namespace {

// The name doubles as the id, so clips that must be told apart need different names.
std::shared_ptr<const engine::AnimationClip> MakeClip(const std::string& name, float length,
                                                      bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->id = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

// The clip must not be null, since its name is read for the asset reference. A fade of 0 makes the
// switch immediate.
engine::ClipTransition Transition(std::shared_ptr<const engine::AnimationClip> clip,
                                  float fade = 0.25F) {
    engine::ClipTransition transition;
    transition.clip = engine::AssetRef<engine::AnimationClip>(clip->name, clip);
    transition.fadeDuration = fade;
    return transition;
}

// Two looping clips at thresholds 0 and 1 span the blend range. The prefix keeps the clips of two
// mixers distinct, such as WalkRun and FightRun.
engine::LinearMixerTransition Mixer(const std::string& prefix) {
    engine::LinearMixerTransition mixer;
    for (const auto& [name, threshold] : {std::pair{"Idle", 0.0F}, std::pair{"Run", 1.0F}}) {
        auto clip = MakeClip(prefix + name, 1.0F, true);
        mixer.inputs.push_back(
            {engine::AssetRef<engine::AnimationClip>(clip->name, clip), threshold, 1.0F});
    }
    return mixer;
}

// A fighting actor with a player, the clips part, a navigation over a follower and a combat
// part; the navigation sees a graph only when the test gives it one.
class ActorMotion : public ActorRig {
protected:
    ActorMotion() {
        actor = &MakeActor<engine::AnimationPlayer, engine::PathFollower, ActorHealth, AINavigation,
                           ActorAnimations, Combat, AggresiveLocomotion, ActorStunnable>(
            "fighter", ConfigOf(EnemyType::Walker));
        player = actor->GetComponent<engine::AnimationPlayer>();
        animations = actor->GetComponent<ActorAnimations>();
        navigation = actor->GetComponent<AINavigation>();
        combat = actor->GetComponent<Combat>();
        locomotion = actor->GetComponent<AggresiveLocomotion>();
        follower = actor->GetComponent<engine::PathFollower>();
    }
    // An open grid around the origin, active and known to the navigation service.
    void GiveTheSceneAGraph() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Graph");
        engine::NavigationSystem* system = nullptr;
        {
            // Keeps the system asleep until its grid and probe are in place, so it never wakes
            // half configured.
            auto dormant = scene.GetWorld().Dormant();
            system = object->AddComponent<engine::NavigationSystem>();
            engine::GridGraphSettings grid;
            grid.width = 120;
            grid.depth = 120;
            system->graphs.push_back(grid);
            system->SetWalkabilityProbe(std::make_shared<OpenGround>());
        }
        // The scan needs the grid and the probe set above, and it runs before the service learns
        // of the system, so navigation is handed a finished graph.
        system->Scan();
        container.Resolve<AstarService>().SetAstarPath(system);
    }
    // Reports every cell as free, so paths don't depend on any scene geometry.
    struct OpenGround final : engine::IWalkabilityProbe {
        bool IsBlocked(const engine::CellVolume&, std::uint32_t) const override { return false; }
    };

    engine::GameObject* actor = nullptr;
    engine::AnimationPlayer* player = nullptr;
    ActorAnimations* animations = nullptr;
    AINavigation* navigation = nullptr;
    Combat* combat = nullptr;
    AggresiveLocomotion* locomotion = nullptr;
    engine::PathFollower* follower = nullptr;
    // One second without looping, so a test ends it by advancing more than 1.0 in total.
    std::shared_ptr<const engine::AnimationClip> attack = MakeClip("Attack", 1.0F, false);
};

// After 0.1 s of a 0.25 s fade the weight is 0.1 / 0.25 = 0.4. IgnoreBlending has no fade and
// stands at 1 at once.
TEST_F(ActorMotion, OnlyIgnoreBlendingCutsToTheClipTheOtherModesFadeByItsOwnDuration) {
    const engine::ClipTransition idle = Transition(MakeClip("Idle", 1.0F, true));
    const engine::ClipTransition hit = Transition(attack, 0.25F);
    for (const auto& [mode, weight] : {std::pair{AnimationPlayMode::IgnoreBlending, 1.0F},
                                       std::pair{AnimationPlayMode::Default, 0.4F},
                                       std::pair{AnimationPlayMode::ForcePlay, 0.4F}}) {
        // Clears the states of the previous round, so each mode starts its fade from the idle clip
        // alone.
        player->StopAll();
        animations->PlayAnimation(idle, AnimationPlayMode::IgnoreBlending, nullptr);
        animations->PlayAnimation(hit, mode, nullptr);
        player->Advance(0.1F);
        EXPECT_NEAR(player->GetState(hit)->Weight(), weight, 1e-4F) << static_cast<int>(mode);
    }
}

TEST_F(ActorMotion, AClipThatEndsIsNoLongerPlayingAndItsCallbackRanOnce) {
    int ended = 0;
    animations->PlayAnimation(Transition(attack), [&] { ++ended; });
    EXPECT_TRUE(animations->IsPlaying());
    player->Advance(0.6F);
    player->Advance(0.6F);
    // The clip ended during the second step, at 1.2 s of 1.0. This third step would expose a
    // callback that runs again on later frames.
    player->Advance(0.6F);
    EXPECT_FALSE(animations->IsPlaying());
    EXPECT_EQ(ended, 1);

    int singleEnded = 0;
    animations->PlaySingleAnimation(
        Transition(attack), [&] { ++singleEnded; }, true, 2.0F);
    // A single animation doesn't count as the playing one-shot even right after its start, yet its
    // callback still runs once.
    EXPECT_FALSE(animations->IsPlaying());
    player->Advance(1.1F);
    EXPECT_EQ(singleEnded, 1);
}

TEST_F(ActorMotion, SwitchedOffTheClipsPartStopsEveryStateAndThePlayer) {
    animations->PlayAnimation(Transition(attack));
    // Puts a second state beside the one-shot, so switching off has more than the remembered clip
    // to stop.
    locomotion->PlayLocomotion(AnimationPlayMode::ForcePlay);
    animations->SetActorEnabled(false);
    EXPECT_FALSE(player->IsPlaying(0));
    EXPECT_FALSE(player->Enabled());
    EXPECT_FALSE(animations->IsPlaying());
    animations->SetActorEnabled(true);
    EXPECT_TRUE(player->Enabled());
}

TEST_F(ActorMotion, AOneShotKeepsTheStageFromUnforcedLocomotionAndATargetPicksTheCombatCycle) {
    // The part was made with empty transitions; giving the cycles different clips makes the chosen
    // one recognizable.
    locomotion->movementTransition = Mixer("Walk");
    locomotion->combatMovementTransition = Mixer("Fight");
    animations->PlayAnimation(Transition(attack));
    locomotion->PlayLocomotion(AnimationPlayMode::Default);
    // No state exists for the mixer, which shows that the unforced request was dropped and not
    // merely faded out.
    EXPECT_EQ(player->GetState(locomotion->movementTransition), nullptr);
    locomotion->PlayLocomotion(AnimationPlayMode::ForcePlay);
    EXPECT_NE(player->GetState(locomotion->movementTransition), nullptr);
    EXPECT_TRUE(animations->IsPlaying());  // a forced play leaves the one-shot remembered

    auto& foe = MakeActor<ActorHealth>("foe");
    // Actors made here start on the fighter's side, so the team has to change before combat
    // accepts this one as a target.
    foe.GetComponent<ActorHealth>()->team = Team::Player;
    combat->SetTarget(foe.GetComponent<ActorHealth>());
    locomotion->PlayLocomotion(AnimationPlayMode::ForcePlay);
    EXPECT_EQ(locomotion->Transition(), &locomotion->combatMovementTransition);
    combat->SetTarget(nullptr);
    locomotion->PlayLocomotion(AnimationPlayMode::ForcePlay);
    EXPECT_EQ(locomotion->Transition(), &locomotion->movementTransition);
}

// The blend is walking speed divided by the set maximum, limited to 1: 2 / 2 gives 1, 2 / 4 gives
// 0.5, and 2 / 0.5 would give 4 but stays at 1.
TEST_F(ActorMotion, TheBlendFollowsTheWalkAndStaysWithinZeroAndOneAboveMaximumSpeed) {
    GiveTheSceneAGraph();
    // Otherwise the follower could slow down while turning, and the walk would not be at the full
    // 2 the ratios rely on.
    follower->slowWhenNotFacing = false;
    locomotion->movementTransition = Mixer("Walk");
    locomotion->PlayLocomotion(AnimationPlayMode::ForcePlay);
    navigation->SetSpeed(2.0F);
    navigation->MoveTo({40.0F, 0.0F, 0.0F});
    // Gives the follower time to take up the path and reach its speed before the blend is read.
    Frames(3);
    float dt = 1.0F / 60.0F;
    locomotion->Process(dt);
    EXPECT_NEAR(locomotion->Parameter(), 1.0F, 1e-3F);
    navigation->SetSpeed(4.0F);  // the last frame walked at 2
    locomotion->Process(dt);
    EXPECT_NEAR(locomotion->Parameter(), 0.5F, 1e-3F);
    navigation->SetSpeed(0.5F);  // and now faster than the maximum
    locomotion->Process(dt);
    EXPECT_FLOAT_EQ(locomotion->Parameter(), 1.0F);
    // The value must also reach the mixer state in the player, not just the part's own field.
    EXPECT_FLOAT_EQ(player->GetState(locomotion->movementTransition)->Parameter(), 1.0F);
    locomotion->PauseLocomotion(true);
    navigation->Stop();
    // The actor has stopped by now, so an unpaused blend would fall below 1.
    Frames(2);
    locomotion->Process(dt);
    EXPECT_FLOAT_EQ(locomotion->Parameter(), 1.0F);  // paused, the blend keeps its value
}

// The reported speed is smoothed towards the follower's real velocity. With a step of 0.02 s it
// covers 0.3 of the gap: a reported 1 against a real 2 would become 1.3.
TEST_F(ActorMotion, TheReportedSpeedCoversThirtyPercentOfTheGapAtTwoHundredthsOfASecond) {
    GiveTheSceneAGraph();
    follower->slowWhenNotFacing = false;
    navigation->SetSpeed(2.0F);
    navigation->MoveTo({50.0F, 0.0F, 0.0F});
    Frames(2, 0.02F);
    const float real = navigation->Velocity().Magnitude();
    // The walk has to be at full speed first, or the gap measured below would not be the expected
    // one.
    ASSERT_NEAR(real, 2.0F, 1e-3F);
    const float before = navigation->Speed();
    float dt = 0.02F;
    navigation->Process(dt);
    EXPECT_NEAR(navigation->Speed() - before, 0.3F * (real - before), 1e-4F);
}

// With an end distance of 0.5 the limit is 1.0, and the limit itself still counts as reached.
TEST_F(ActorMotion, TheDestinationCountsAsReachedWithinTwiceTheEndDistance) {
    follower->endReachedDistance = 0.5F;
    for (const auto& [distance, reached] :
         {std::pair{0.9F, true}, std::pair{1.0F, true}, std::pair{1.1F, false}}) {
        follower->SetDestination({distance, 0.0F, 0.0F});
        EXPECT_EQ(navigation->DestinationReached(), reached) << distance;
    }
}

TEST_F(ActorMotion, SwitchingNavigationOffStopsOnTheSpotAndTouchesTheFollowerOnlyWithAGraph) {
    actor->transform()->SetPosition({3.0F, 0.0F, 1.0F});
    navigation->MoveTo({9.0F, 0.0F, 9.0F});
    navigation->SetEnabled(false);
    EXPECT_TRUE(follower->Enabled());  // no graph in the scene: the follower is left alone
    // The actor switch is a second way to turn navigation off and has to spare the follower just
    // as SetEnabled does.
    navigation->SetActorEnabled(false);
    EXPECT_TRUE(follower->Enabled());

    GiveTheSceneAGraph();
    navigation->MoveTo({9.0F, 0.0F, 9.0F});
    navigation->SetEnabled(false);
    // The far destination is replaced by the actor's own position, so a follower enabled again
    // doesn't set off for the old goal. It is held by that and by being disabled, not by
    // isStopped.
    EXPECT_EQ(follower->Destination(), (engine::Vector3{3.0F, 0.0F, 1.0F}));
    EXPECT_FALSE(follower->isStopped);
    EXPECT_FALSE(follower->Enabled());
    navigation->SetEnabled(true);
    EXPECT_TRUE(follower->Enabled());
}

// The first Notify raises the event, and the second is silent because the part is already
// notified. Clearing the target resets that, so the ally's call raises it again, yet the ally does
// not become the target.
TEST_F(ActorMotion, NotifyRaisesOnceUntilTheTargetIsClearedAndAnAllyIsNeverTaken) {
    auto& foeObject = MakeActor<ActorHealth>("foe");
    auto* foe = foeObject.GetComponent<ActorHealth>();
    foe->team = Team::Player;
    auto* ally = MakeActor<ActorHealth>("ally").GetComponent<ActorHealth>();
    int notices = 0;
    const engine::ScopedSubscription counting(combat->OnNotified(), [&] { ++notices; });
    combat->Notify(foe);
    combat->Notify(foe);
    EXPECT_EQ(notices, 1);
    combat->SetTarget(nullptr);
    combat->Notify(ally);
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(combat->IsNotified());
    EXPECT_EQ(combat->Target(), nullptr);

    // Hits retarget: an ally's is refused, a foe's replaces, one without attacker clears.
    auto* health = actor->GetComponent<ActorHealth>();
    // Leaves ample health for the three one-point hits below, so none of them kills the fighter
    // and brings death into the test.
    health->SetMaxHealth(100);
    combat->SetTarget(foe);
    health->TakeDamage(DamageArgs(1, ally, health));
    EXPECT_EQ(combat->Target(), foe);
    auto* other = MakeActor<ActorHealth>("other").GetComponent<ActorHealth>();
    other->team = Team::Player;
    health->TakeDamage(DamageArgs(1, other, health));
    EXPECT_EQ(combat->Target(), other);
    // Without an attacker there is nobody to turn on, so the target is cleared and the notified
    // state goes with it.
    health->TakeDamage(DamageArgs(1, nullptr, health));
    EXPECT_EQ(combat->Target(), nullptr);
    EXPECT_FALSE(combat->IsNotified());

    combat->SetTarget(foe);
    foeObject.Destroy();
    EXPECT_EQ(combat->Target(), nullptr);  // a target that is gone is never handed out
}

// The 3 s stun keeps its last second for the end clip, which leaves 2 s of loop. At 60 frames per
// second, frame 119 is at 1.98 s and still loops, frame 122 at 2.03 s plays the end clip, and
// frame 184 at 3.07 s is past the stun.
TEST_F(ActorMotion, AStunLoopsForItsTimeLessTheEndClipThenNavigationAndCombatComeBack) {
    // Without a graph the follower would stay enabled during the stun, and the checks on it would
    // fail.
    GiveTheSceneAGraph();
    auto& stun = *actor->GetComponent<ActorStunnable>();
    // No fade on either clip, so the current clip changes at the moment the stun moves from loop
    // to end.
    stun.loopAnimation = Transition(MakeClip("StunLoop", 0.5F, true), 0.0F);
    stun.endAnimation = Transition(MakeClip("StunEnd", 1.0F, false), 0.0F);
    stun.Stun(3.0F);
    EXPECT_TRUE(stun.IsStunned());
    EXPECT_FALSE(follower->Enabled());
    EXPECT_FALSE(combat->ActorEnabled());
    Frames(119);  // just short of 2 s
    EXPECT_TRUE(player->IsPlayingClip(stun.loopAnimation.clip.Get(), 0));
    EXPECT_EQ(player->CurrentClip(0), stun.loopAnimation.clip.Get());
    Frames(3);
    EXPECT_EQ(player->CurrentClip(0), stun.endAnimation.clip.Get());
    Frames(62);
    EXPECT_FALSE(stun.IsStunned());
    EXPECT_TRUE(follower->Enabled());
    EXPECT_TRUE(combat->ActorEnabled());
}

TEST_F(ActorMotion, AStunWithoutLoopClipIsLoggedAndStillEndsAfterItsTime) {
    auto& stun = *actor->GetComponent<ActorStunnable>();
    // Neither clip is set, so nothing is taken off the time: frame 55 at 0.92 s is still stunned,
    // and frame 65 at 1.08 s is not.
    stun.Stun(1.0F);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loop animation is missing"));
    Frames(55);
    EXPECT_TRUE(stun.IsStunned());
    Frames(10);
    EXPECT_FALSE(stun.IsStunned());
    EXPECT_TRUE(combat->ActorEnabled());
}

TEST_F(ActorMotion, AnActorPutAwayMidStunComesBackNeitherStunnedNorWithoutItsCombat) {
    auto& stun = *actor->GetComponent<ActorStunnable>();
    stun.loopAnimation = Transition(MakeClip("StunLoop", 0.5F, true), 0.0F);
    stun.Stun(3.0F);
    Frames(30);
    ASSERT_TRUE(stun.IsStunned());
    // Deactivating in the middle of the stun must undo it, since the stun's normal end never comes
    // for this actor.
    actor->SetActive(false);
    actor->SetActive(true);
    EXPECT_FALSE(stun.IsStunned());
    EXPECT_TRUE(combat->ActorEnabled());
    // Goes 3.33 s further, well beyond the 2.5 s the old stun had left, so a leftover timer would
    // have fired by now.
    Frames(200);
    EXPECT_TRUE(combat->ActorEnabled()) << "the old stun's timer does not run on";
}

}  // namespace
}  // namespace game::actor_test
