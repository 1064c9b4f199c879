/*
 * Enters small state classes into a GameStateMachine resolved from a container and checks what the
 * transitions leave behind. States, event handlers and a log observer write to a shared journal,
 * so the position of an entry shows when a step ran relative to the others. The fixture builds the
 * container, resolves the machine, clears the journal and then subscribes, so a test begins with
 * an empty list. A transition exits and announces the old state, creates the new one, makes it
 * active, announces and logs it, and calls its entry last.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "engine/time/Time.h"
#include "flow/states/GameStateMachine.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/states/StateFactory.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by the states and the fixture's handlers. It has namespace scope, so entries outlive a
// test until the next fixture clears them.
std::vector<std::string> journal;

void Write(std::string entry) {
    journal.push_back(std::move(entry));
}

// Receives the machine under all three of its types.
struct First : IState, IEnter, IExit {
    using Deps = engine::Deps<IGameStateMachine, IStateMachine, GameStateMachine>;
    // The parameters follow the order of the types in Deps. The pointers are kept so that a test
    // can compare them with the resolved machine.
    First(IGameStateMachine& game, IStateMachine& generic, GameStateMachine& concrete)
        : game(&game), generic(&generic), concrete(&concrete) {
        Write("First:made");
    }
    void Enter() override { Write("First:enter"); }
    void Exit() override { Write("First:exit"); }
    IGameStateMachine* game;
    IStateMachine* generic;
    GameStateMachine* concrete;
};

// Has neither an entry nor an exit contract, so a transition into it ends with the log line.
struct Idle : IState {
    Idle() { Write("Idle:made"); }
};

// The digit before the colon is the number of arguments, which tells the overloads apart in the
// journal. With the colon at index 1, these entries can be filtered from the rest.
struct Payload : IState,
                 IPayloadedEnter<int>,
                 IPayloadedEnter<int, std::string>,
                 IPayloadedEnter<int, std::string, float> {
    void Enter(int a) override { Write("1:" + std::to_string(a)); }
    void Enter(int a, std::string b) override { Write("2:" + std::to_string(a) + b); }
    void Enter(int a, std::string b, float c) override {
        // Scaling by ten and cutting to int keeps the text short: 0.5 becomes "5", where
        // std::to_string on the float would give "0.500000".
        Write("3:" + std::to_string(a) + b + std::to_string(static_cast<int>(c * 10)));
    }
};

// Moves the machine on from inside its own entry; the rest of the entry still runs.
struct Hop : IState, IEnter {
    using Deps = engine::Deps<IGameStateMachine>;
    explicit Hop(IGameStateMachine& machine) : machine(machine) {}
    void Enter() override {
        Write("Hop:enter");
        machine.Enter<Idle>();
        // Reads a member after Idle has become active, so the replaced Hop object has to stay
        // alive until its own Enter returns.
        Write("Hop:after " + name);
    }
    IGameStateMachine& machine;
    std::string name = "hop";
};

struct Processing : IState, IProcessable {
    // std::to_string prints six decimals, so a delta of 0.125 is written as "process:0.125000".
    void Process(float& deltaTime) override { Write("process:" + std::to_string(deltaTime)); }
};

struct IOnlyInScene {
    virtual ~IOnlyInScene() = default;
};
struct OnlyInScene : IOnlyInScene {
    using Contracts = engine::Contracts<IOnlyInScene>;
};
// Can be created only where IOnlyInScene is bound. The project container never binds it, so
// creation there fails, while a sub-container with the binding succeeds.
struct NeedsScene : IState {
    using Deps = engine::Deps<IOnlyInScene>;
    // The reference is not stored, so an active NeedsScene holds nothing of the scene after the
    // scene container is destroyed.
    explicit NeedsScene(IOnlyInScene&) { Write("NeedsScene:made"); }
};

struct ThrowingEntry : IState, IEnter {
    void Enter() override { throw std::runtime_error("entry failed"); }
};

class GameStateMachineTest : public ::testing::Test {
protected:
    // The provider starts with the project's instantiator, so project has to be declared before
    // provider among the members below.
    GameStateMachineTest() : provider(project.Instantiator()) {
        project.Bind<InstantiatorProvider>().FromInstance(provider);
        project.BindInterfacesTo<StateFactory>();
        project.BindInterfacesAndSelfTo<GameStateMachine>();
        project.Build();
        machine = &project.Resolve<GameStateMachine>();
        journal.clear();
        // The first transition has no state to leave and passes null, hence the check before the
        // name is taken.
        machine->OnStateExit().Subscribe([](IState* state) {
            Write("exit-event:" + (state ? engine::ShortTypeNameOf(*state) : std::string("null")));
        });
        // Compares with ActiveState at the moment of the event, so the suffix records whether the
        // switch had already happened.
        machine->OnStateEnter().Subscribe([this](IState* state) {
            Write("enter-event:" + engine::ShortTypeNameOf(*state) +
                  (machine->ActiveState() == state ? " active" : " not active"));
        });
        // Puts log lines into the same journal, which lets a test check their place between the
        // enter event and the entry call.
        observer = engine::log::AddObserver(
            [](engine::LogLevel, std::string_view line) { Write("log:" + std::string(line)); });
    }
    // The observer is registered outside the fixture. Left in place, it would go on writing into
    // the shared journal during later tests.
    ~GameStateMachineTest() override { engine::log::RemoveObserver(observer); }

    static std::string Line(const std::string& state) {
        return "log:<b>[State]</b> <color=green>GameStateMachine</color> switched to <color=cyan>" +
               state + "</color>";
    }

    engine::LogCapture quiet;
    engine::DiContainer project;
    InstantiatorProvider provider;
    GameStateMachine* machine = nullptr;
    int observer = 0;
};

TEST_F(GameStateMachineTest, TransitionsExitThenCreateThenAnnounceThenEnter) {
    EXPECT_EQ(machine->ActiveState(), nullptr);
    machine->Enter<First>();
    IState* firstObject = machine->ActiveState();
    machine->Enter<First>();  // the active class again: a second object
    EXPECT_NE(machine->ActiveState(), firstObject);
    machine->Enter<Idle>();  // no entry contract: active and idle
    // The three transitions give 5, 6 and 5 entries. The first has no old state to exit, and the
    // last has no entry to call.
    EXPECT_THAT(journal, ElementsAre("exit-event:null", "First:made", "enter-event:First active",
                                     Line("First"), "First:enter",  //
                                     "First:exit", "exit-event:First", "First:made",
                                     "enter-event:First active", Line("First"), "First:enter",  //
                                     "First:exit", "exit-event:First", "Idle:made",
                                     "enter-event:Idle active", Line("Idle")));
}

TEST_F(GameStateMachineTest, TheMachineIsTheExtraArgumentUnderEachOfItsTypes) {
    machine->Enter<First>();
    auto* state = dynamic_cast<First*>(machine->ActiveState());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->concrete, machine);
    EXPECT_EQ(state->game, &project.Resolve<IGameStateMachine>());
    // The cast lets the compiler adjust the pointer to the base, whose address can differ from
    // that of the whole object.
    EXPECT_EQ(state->generic, static_cast<IStateMachine*>(machine));
}

TEST_F(GameStateMachineTest, PayloadFormsCallTheMatchingEntry) {
    machine->Enter<Payload>(4);
    machine->Enter<Payload>(5, std::string("b"));
    // The argument types are spelled out because "c" would otherwise be deduced as a character
    // pointer, not as std::string.
    machine->Enter<Payload, int, std::string, float>(6, "c", 0.5f);
    // Keeps entries whose first colon is at index 1. "1:4" stays, while "exit-event:null" has its
    // colon at index 10 and is dropped.
    journal.erase(std::remove_if(journal.begin(), journal.end(),
                                 [](const std::string& e) { return e.find(':') != 1; }),
                  journal.end());
    EXPECT_THAT(journal, ElementsAre("1:4", "2:5b", "3:6c5"));
}

TEST_F(GameStateMachineTest, NestedTransitionCompletesInsideTheOuterEntry) {
    machine->Enter<Hop>();
    // The whole move to Idle is written before "Hop:after hop". Hop has no exit contract, so just
    // its exit event appears.
    EXPECT_THAT(journal, ElementsAre("exit-event:null", "enter-event:Hop active", Line("Hop"),
                                     "Hop:enter", "exit-event:Hop", "Idle:made",
                                     "enter-event:Idle active", Line("Idle"), "Hop:after hop"));
    EXPECT_EQ(engine::ShortTypeNameOf(*machine->ActiveState()), "Idle");
}

TEST_F(GameStateMachineTest, TickForwardsTheScaledDeltaOnlyToProcessingStates) {
    engine::Time::ResetForTests();
    engine::Time::SetTimeScale(0.5f);
    // A raw delta of 0.25 at scale 0.5 gives the 0.125 expected below.
    engine::Time::BeginFrame(0.25f);
    machine->Enter<Idle>();
    // Idle is not processable, so this tick must add no entry; the count of one at the end depends
    // on it.
    machine->Tick();
    machine->Enter<Processing>();
    machine->Tick();
    engine::Time::ResetForTests();
    EXPECT_EQ(journal.back(), "process:" + std::to_string(0.125f));
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& e) { return e.rfind("process:", 0) == 0; }),
              1);
}

TEST_F(GameStateMachineTest, FailuresPropagateAndLeaveTheMachineAsFarAsItGot) {
    machine->Enter<First>();
    IState* first = machine->ActiveState();
    // A constructor the container cannot serve: exited, announced, not replaced.
    try {
        machine->Enter<NeedsScene>();
        ADD_FAILURE() << "created without its collaborator";
    } catch (const engine::DiError& error) {
        // The message has to name both the missing type and the class that asked for it.
        EXPECT_THAT(error.what(), HasSubstr("IOnlyInScene"));
        EXPECT_THAT(error.what(), HasSubstr("NeedsScene"));
    }
    // Creation failed after the exit step, so First has been exited and announced but is still the
    // active state.
    EXPECT_EQ(machine->ActiveState(), first);
    EXPECT_EQ(journal.back(), "exit-event:First");
    // A throwing entry: the new state is already active.
    EXPECT_THROW(machine->Enter<ThrowingEntry>(), std::runtime_error);
    EXPECT_EQ(engine::ShortTypeNameOf(*machine->ActiveState()), "ThrowingEntry");
}

TEST_F(GameStateMachineTest, StatesComeFromTheInstantiatorTheProviderHoldsThen) {
    auto scene = project.CreateSubContainer();
    scene->BindInterfacesTo<OnlyInScene>();
    scene->Build();
    // The watch is handed over with the instantiator, so the provider can tell when the scene
    // container has gone.
    provider.SetInstantiator(scene->Instantiator(), scene->Watch());
    machine->Enter<NeedsScene>();
    EXPECT_EQ(engine::ShortTypeNameOf(*machine->ActiveState()), "NeedsScene");
    // With the scene gone the project's instantiator serves again.
    scene.reset();
    // No further call to the provider is made after the reset; it falls back by itself, and
    // NeedsScene cannot be created again.
    EXPECT_EQ(&provider.Instantiator(), &project.Instantiator());
    EXPECT_THROW(machine->Enter<NeedsScene>(), engine::DiError);
}

}  // namespace
}  // namespace game
