/*
 * Checks the links between an actor's view, its parts and the service that ticks the views. Making
 * an actor registers its view, and the service's Tick and FixedTick then reach the parts through
 * it. RecordingPart writes each tick into one log shared by the whole process, so order across
 * actors can be compared; the fixture empties that log before each test. The remaining tests look
 * at injection order, lookups through the view and the enabled switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/actors/ActorComponent.h"
#include "combat/actors/IFixedProcessable.h"
#include "foundation/states/IProcessable.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {
namespace {

// A function-local static outlives the single test, so entries would leak from one test into the
// next without the clearing in the fixture's constructor.
std::vector<std::string>& TickLog() {
    static std::vector<std::string> log;
    return log;
}

// Writes "<object> frame|fixed <step>" for each tick it gets; can destroy another actor on
// its next frame tick.
class RecordingPart final : public ActorComponent, public IProcessable, public IFixedProcessable {
public:
    void Process(float& deltaTime) override {
        TickLog().push_back(gameObject()->Name() + " frame " + std::to_string(deltaTime));
        if (engine::GameObject* victim = destroyOnTick) {
            // Cleared before the call, so the victim is destroyed once and later ticks don't touch
            // a pointer to an object that is gone.
            destroyOnTick = nullptr;
            victim->Destroy();
        }
    }
    void FixedProcess(float& deltaTime) override {
        TickLog().push_back(gameObject()->Name() + " fixed " + std::to_string(deltaTime));
    }
    // Not owned; the victim has to stay alive until this part's next frame tick.
    engine::GameObject* destroyOnTick = nullptr;
};

// Reads its sibling health in its own injection method and counts its state changes.
class SiblingReader final : public ActorComponent {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override {
        // The base injection has to run first, because the view is asked for right after it.
        // Without a view the sibling stays null.
        ActorComponent::InjectFrom(instantiator);
        siblingAtInjection =
            GetActorView() != nullptr ? GetActorView()->Get<ActorHealth>() : nullptr;
    }
    ActorHealth* siblingAtInjection = nullptr;
    std::vector<bool> stateChanges;

protected:
    void OnStateChanged(bool value) override { stateChanges.push_back(value); }
};

class ActorModel : public ActorRig {
protected:
    ActorModel() {
        TickLog().clear();
        // Deliberately different from the frame delta of 0.05 used below, so the log shows which
        // of the two a tick received.
        engine::Time::SetFixedDeltaTime(0.02F);
    }
    engine::GameObject& Ticking(const std::string& name) { return MakeActor<RecordingPart>(name); }
};

TEST_F(ActorModel, ViewsTickInRegistrationOrderOnTheFrameAndTheFixedStep) {
    Ticking("a");
    Ticking("b");
    Ticking("c");
    engine::Time::BeginFrame(0.05F);
    Actors().Tick();
    // The fixed pass hands out the frame's 0.05 here, not the 0.02 fixed step, and runs over the
    // views in the same order.
    Actors().FixedTick();
    EXPECT_EQ(TickLog(), (std::vector<std::string>{"a frame 0.050000", "b frame 0.050000",
                                                   "c frame 0.050000", "a fixed 0.050000",
                                                   "b fixed 0.050000", "c fixed 0.050000"}));
}

TEST_F(ActorModel, AViewDestroyedDuringAPassLeavesTheListAndTheNextStillTicks) {
    engine::GameObject& a = Ticking("a");
    engine::GameObject& b = Ticking("b");
    Ticking("c");
    a.GetComponent<RecordingPart>()->destroyOnTick = &b;
    Actors().Tick();
    // The entries are a and c: b is gone before its turn, and its removal must not make the pass
    // skip c, which moves up to index 1.
    EXPECT_EQ(TickLog().size(), 2u);
    EXPECT_EQ(TickLog().back().rfind("c frame", 0), 0u);
    ASSERT_EQ(Actors().Actors().size(), 2u);
    EXPECT_EQ(Actors().Actors()[1]->gameObject()->Name(), "c");
}

TEST_F(ActorModel, InactiveViewsAreSkippedAndStayListed) {
    Ticking("a").SetActive(false);
    Ticking("b");
    Actors().Tick();
    EXPECT_EQ(TickLog().size(), 1u);
    EXPECT_EQ(TickLog()[0].rfind("b frame", 0), 0u);
    EXPECT_EQ(Actors().Actors().size(), 2u);
}

TEST_F(ActorModel, AViewRegisteredTwiceIsListedOnce) {
    engine::GameObject& a = Ticking("a");
    // The view was already registered when the actor was made, so this is the second registration.
    Actors().Register(*a.GetComponent<ActorView>());
    EXPECT_EQ(Actors().Actors().size(), 1u);
}

TEST_F(ActorModel, TheFirstSceneChangeEmptiesTheListAndLaterOnesDoNot) {
    Ticking("a");
    scenes.started.Raise();
    EXPECT_TRUE(Actors().Actors().empty());
    // Registered after the first scene change, so b would vanish if the second one emptied the
    // list too.
    Ticking("b");
    scenes.started.Raise();
    EXPECT_EQ(Actors().Actors().size(), 1u);
}

TEST_F(ActorModel, APartBeforeItsViewFindsTheViewSetInItsInjection) {
    // The view is added last, so the reader stands before it among the parts and must still find
    // its sibling while being injected.
    engine::GameObject& actor = MakeActor<SiblingReader, ActorHealth>("a", nullptr, true);
    EXPECT_EQ(actor.GetComponent<SiblingReader>()->siblingAtInjection,
              actor.GetComponent<ActorHealth>());
    EXPECT_TRUE(actor.GetComponent<ActorView>()->Initialized());
}

TEST_F(ActorModel, LookupsTakeTheFirstMatchAndReportMissingPartsAndConfigurations) {
    engine::GameObject& actor =
        MakeActor<ActorHealth, ActorHealth>("a", std::make_shared<AggressiveCharacterConfig>());
    ActorView& view = *actor.GetComponent<ActorView>();
    EXPECT_EQ(view.Get<IActorHealth>(), actor.GetComponents<ActorHealth>()[0]);
    // Drops whatever was logged while the actor was made, so the empty check below speaks for
    // TryGet alone.
    log.Clear();

    RecordingPart* part = nullptr;
    EXPECT_FALSE(view.TryGet(part));
    EXPECT_TRUE(log.Entries().empty());
    // Get differs from TryGet in that a missing part is logged as an error; GetConfig does the
    // same for a configuration of another type.
    EXPECT_EQ(view.Get<RecordingPart>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Component RecordingPart not found"));
    // A lookup by base type succeeds: the aggressive configuration is also a CharacterConfig, but
    // it is no EnemyConfig2.
    EXPECT_NE(view.GetConfig<CharacterConfig>(), nullptr);
    EXPECT_EQ(view.GetConfig<EnemyConfig2>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Config EnemyConfig2 not found"));
}

TEST_F(ActorModel, SettingTheSwitchAlwaysReachesTheReaction) {
    auto& reader = *MakeActor<SiblingReader>("a").GetComponent<SiblingReader>();
    reader.SetActorEnabled(true);
    // Repeats the value on purpose: the reaction runs for every call, not just for a change.
    reader.SetActorEnabled(true);
    reader.SetActorEnabled(false);
    EXPECT_EQ(reader.stateChanges, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(reader.ActorEnabled());
}

}  // namespace
}  // namespace game::actor_test
