/*
 * Drives the gate's electric cinematic from tapping to the end of its invasion clip, using real
 * enemy components and a fake tap service. The fixture binds the fakes in the container and
 * supplies the zombie through the pool's make hook. A test builds a gate, steps two frames so that
 * it has its zombie, then starts the event by setting the sequence's active flag and the tap
 * progress by hand. What follows is read from the zombie's and the body's active switches, frame
 * by frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/actors/AINavigation.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/Combat.h"
#include "combat/actors/EnemyStats.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/navigation/PathFollower.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ITapAnimationSequence.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "objectives/cinematics/TerminalGateElectricCinematic.h"
#include "support/JoystickInput.h"
#include "support/QuietCinematics.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {
namespace {

// Progress is whatever the test writes: starting, stopping and adding do nothing, and nothing here
// raises the completed event. The gate can therefore only learn of progress by reading it.
class FakeTapProgress : public ITapAnimationService {
public:
    bool IsEnabled() const override { return true; }
    bool IsDecreasingProgress() const override { return false; }
    void SetDecreasingProgress(bool) override {}
    float CurrentProgress() const override { return progress; }
    engine::Event<>& OnTapAnimationCompleted() override { return completed_; }
    void Start(const engine::AnimationCurve&, float, float, float) override {}
    void Stop() override {}
    void AddProgress() override {}
    float progress = 0.0f;

private:
    engine::Event<> completed_;
};

// Cancelling clears the active flag as a real stop would and also counts the call, so a second
// cancel shows even when the sequence was already inactive.
class FakeGateSequence : public engine::Component, public ITapAnimationSequence {
public:
    void StartAction() override { active = true; }
    void AutoComplete() override {}
    void CancelSequence() override {
        active = false;
        ++cancels;
    }
    bool IsActive() const override { return active; }
    engine::Event<>& OnEndAnimationsCompleted() override { return ended_; }
    bool active = false;
    int cancels = 0;

private:
    engine::Event<> ended_;
};

// The gate is expected to double this, so the zombie ends up with a maximum of 80.
constexpr int kConfiguredHealth = 40;

// The gate over the real enemy services; the pool makes a walker-built zombie for the
// electric kind at its configured health.
class ElectricGate : public ActorRig {
protected:
    // `tap` and `input` are constructed only after ActorRig's constructor has returned, so a
    // binding made during it may keep their addresses but must not use them yet.
    ElectricGate()
        : ActorRig([this](engine::DiContainer& c) {
              c.Bind<ITapAnimationService>().To<FakeTapProgress>().FromInstance(tap);
              c.BindInterfacesAndSelfTo<test_support::QuietCinematics>();
              c.Bind<IInputService>().To<test_support::JoystickInput>().FromInstance(input);
          }) {
        // The level and position asked for are ignored, and the enemy is built from the walker's
        // configuration whatever the kind. The kind is therefore checked through `taken` and not
        // on the enemy itself.
        pool.make = [this](EnemyType type, int, engine::Vector3) -> ActorEnemy* {
            taken = type;
            engine::GameObject& object =
                MakeActor<engine::PathFollower, ActorHealth, EnemyStats, AINavigation, Combat,
                          ActorEnemy>("electric", ConfigOf(EnemyType::Walker));
            auto* enemy = object.GetComponent<ActorEnemy>();
            // As the pool's reset for the kind and level leaves it.
            enemy->Health()->SetMaxHealth(kConfiguredHealth);
            return enemy;
        };
        clip.clip = engine::AssetRef<engine::AnimationClip>("GateInvasion", [] {
            auto made = std::make_shared<engine::AnimationClip>();
            made->name = made->id = "GateInvasion";
            // One second long, so an activation time of 0.5 means half a second whether it is read
            // as seconds or as a share of the clip.
            made->length = 1.0f;
            return made;
        }());
    }

    // Each call builds a new gate and points `spawn`, `body`, `sequence` and `animator` at its
    // parts, so after a second call these reach only the newer gate.
    TerminalGateElectricCinematic& MakeGate() {
        engine::World& world = scene.GetWorld();
        spawn = world.CreateGameObject("ZombieSpot")->transform();
        spawn->SetPosition({2.0f, 0.0f, 5.0f});
        body = world.CreateGameObject("GateBody");
        engine::GameObject* gateObject = world.CreateGameObject("Gate");
        sequence = gateObject->AddComponent<FakeGateSequence>();
        TerminalGateElectricCinematic* gate = nullptr;
        {
            // The guard's scope covers adding the gate, filling its fields and injecting it, so
            // that the gate wakes with all of them in place. Closing the block earlier would let
            // it start with empty fields.
            auto dormant = world.Dormant();
            animator = gateObject->AddComponent<engine::AnimationPlayer>();
            gate = gateObject->AddComponent<TerminalGateElectricCinematic>();
            gate->targetProgress = 0.6f;
            gate->tapAnimationSequence = sequence;
            gate->animationPlayer = animator;
            gate->clipTransition = clip;
            gate->enemyActivationTime = 0.5f;
            gate->enemySpawnPosition = spawn;
            gate->bodyToDisable = body;
            container.Instantiator().InjectGameObject(*gateObject);
        }
        actors.emplace_back(gateObject);
        actors.emplace_back(spawn->gameObject());
        actors.emplace_back(body);
        return *gate;
    }

    FakeTapProgress tap;
    test_support::JoystickInput input;
    engine::ClipTransition clip;
    // Starts as Walker, so reading Electric later proves that the pool was asked for that kind.
    EnemyType taken = EnemyType::Walker;
    engine::Transform* spawn = nullptr;
    engine::GameObject* body = nullptr;
    FakeGateSequence* sequence = nullptr;
    engine::AnimationPlayer* animator = nullptr;
};

TEST_F(ElectricGate, ItsZombieWaitsHiddenAtItsSpotWithTwiceItsHealth) {
    TerminalGateElectricCinematic& gate = MakeGate();
    // The gate does not have to hold its zombie straight after MakeGate; the tests ask for it
    // after two frames.
    Frames(2);
    ActorEnemy* zombie = gate.Enemy();
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(taken, EnemyType::Electric);
    EXPECT_EQ(zombie->Health()->MaxHealth(), 2 * kConfiguredHealth);
    // Looks at the zombie's own switch, so it does not pass merely because a parent is off.
    EXPECT_FALSE(zombie->gameObject()->ActiveSelf());
    EXPECT_EQ(zombie->transform()->Parent(), spawn);
    // Parent and child share one world position, so the zombie stands at (2, 0, 5) with no offset
    // of its own.
    EXPECT_EQ(zombie->transform()->Position(), spawn->Position());
}

TEST_F(ElectricGate, TheGateEventStartsOnceAtTheTargetProgressWhileTheSequenceRuns) {
    TerminalGateElectricCinematic& gate = MakeGate();
    Frames(2);
    struct Step {
        const char* name;
        bool active;
        float progress;
        bool completed;
    };
    // The two refusals come first because the event cannot be undone once it has started. Progress
    // of 0.7 is past the target of 0.6 but the sequence is off, and the last row sits exactly on
    // 0.6, so reaching the target is enough.
    const Step steps[] = {
        {"short of the target", true, 0.5f, false},
        {"the sequence not running", false, 0.7f, false},
        {"at the target while it runs", true, 0.6f, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        sequence->active = step.active;
        tap.progress = step.progress;
        Frames(1);
        EXPECT_EQ(gate.IsCompleted(), step.completed);
    }
    EXPECT_EQ(sequence->cancels, 1);
    EXPECT_TRUE(input.Enabled()) << "input is back once the event has started";
    // The cancel switched the sequence off, so it is turned on again by hand. With progress still
    // at 0.6 both starting conditions hold once more, and only the gate's memory of having
    // completed prevents a second cancel.
    sequence->active = true;
    Frames(3);
    EXPECT_EQ(sequence->cancels, 1) << "once per load";
}

TEST_F(ElectricGate, TheZombieIsLetLooseHalfWayThroughTheInvasionAndTheBodyHidesAtItsEnd) {
    TerminalGateElectricCinematic& gate = MakeGate();
    Frames(2);
    ActorEnemy* zombie = gate.Enemy();
    ASSERT_NE(zombie, nullptr);
    sequence->active = true;
    tap.progress = 1.0f;
    Frames(1);
    ASSERT_TRUE(gate.IsCompleted());
    // Stays at -1 if the zombie never wakes, which then fails the range check below.
    int loose = -1;
    // Stops as soon as the body hides, or after 90 frames, which is one and a half times the clip.
    for (int frame = 1; frame <= 90 && body->ActiveSelf(); ++frame) {
        Frames(1);
        // Only the first frame on which the zombie is active is kept.
        if (loose < 0 && zombie->gameObject()->ActiveSelf()) {
            loose = frame;
        }
    }
    // Half a second is 30 frames at this rig's 60 a second, and 28 to 32 are accepted.
    EXPECT_NEAR(loose, 30, 2) << "at half of the one-second clip";
    EXPECT_FALSE(body->ActiveSelf()) << "the clip's end hides the body";
}

// Without a clip whose end gives them back, the player would be left with no UI for good.
TEST_F(ElectricGate, WithoutAnInvasionClipTheDialogsComeBackAtOnce) {
    struct Case {
        const char* name;
        bool withPlayer;
    };
    for (const Case& c : {Case{"no animation player", false}, Case{"no clip", true}}) {
        SCOPED_TRACE(c.name);
        if (!c.withPlayer) {
            clip = engine::ClipTransition{};
        }
        TerminalGateElectricCinematic& gate = MakeGate();
        if (!c.withPlayer) {
            gate.animationPlayer = nullptr;
        } else {
            gate.clipTransition = engine::ClipTransition{};
        }
        Frames(2);
        // Created after the gate's setup and anew for each case, so it holds only what this case's
        // event logs.
        engine::LogCapture log;
        sequence->active = true;
        tap.progress = 1.0f;
        Frames(1);
        ASSERT_TRUE(gate.IsCompleted());
        // A single frame after the start the UI already answers again, with no clip end to wait
        // for.
        EXPECT_TRUE(ui.IsUiInteractable());
        // The body is hidden in that same frame, a step that otherwise waits for the end of the
        // clip.
        EXPECT_FALSE(body->ActiveSelf());
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error,
                         "[TerminalGateElectricCinematic] Gate has no invasion clip to play"));
        // The tap fake is shared between the cases, so a gate left alive would also see the
        // progress set for the next one.
        gate.gameObject()->Destroy();
    }
}

}  // namespace
}  // namespace game::actor_test
