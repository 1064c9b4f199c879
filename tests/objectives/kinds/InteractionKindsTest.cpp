/*
 * Exercises objectives that finish on an outside event: a tap animation, a mini-game win or a
 * button press. The fakes bound into the container expose their events as public members, so a
 * test raises them directly. Objectives are built inside Construct and handed to AddRegistry,
 * whose order decides which is current after Refresh. The tests then raise events and compare the
 * ids gathered from the system's completion event, or the saved completions, with the expected
 * lists. Tap and mini-game events count only for the current objective, while a press can complete
 * its objective out of turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/kinds/ClickButtonObjective.h"
#include "objectives/kinds/InteractWithTapAnimationModularPopupObjective.h"
#include "objectives/kinds/MiniGameObjectives.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace objectives_test {
namespace {

// The ids differ only in their last digit, so read a failed comparison to its end. kTap also
// serves as the id of the mini-game objectives.
constexpr const char* kTap = "5b0e7c1a-2f4d-4c8e-9a61-3d7f0b2e4c11";
constexpr const char* kOther = "5b0e7c1a-2f4d-4c8e-9a61-3d7f0b2e4c12";
constexpr const char* kClick = "5b0e7c1a-2f4d-4c8e-9a61-3d7f0b2e4c13";

// Only its completion event: the tap widgets drive the rest.
class TapAnimations : public ITapAnimationService {
public:
    bool IsEnabled() const override { return true; }
    bool IsDecreasingProgress() const override { return false; }
    void SetDecreasingProgress(bool) override {}
    float CurrentProgress() const override { return 1.0F; }
    engine::Event<>& OnTapAnimationCompleted() override { return completed; }
    void Start(const engine::AnimationCurve&, float, float, float) override {}
    void Stop() override {}
    void AddProgress() override {}
    engine::Event<> completed;
};

// Each game only tells when it is won.
class MiniGames : public IMiniGamesFacade {
public:
    // One type plays all three games, but each instance has its own won event, so raising pipe.won
    // says nothing to listeners of circuit or wire.
    struct Game final : ICircuitBoardMiniGameService,
                        IWaterPipeMiniGameService,
                        IWireMiniGameService {
        engine::Event<>& OnCompleted() override { return won; }
        engine::Event<>& OnPipesAdjusted() override { return adjusted; }
        void Start() override {}
        void Start(int, int) override {}
        void Tick() override {}
        void Dispose() override {}
        void Complete() override {}
        void OnWireConnected() override {}
        engine::Event<> won;
        engine::Event<> adjusted;
    };
    ICircuitBoardMiniGameService& CircuitBoardMiniGame() override { return circuit; }
    IWaterPipeMiniGameService& WaterPipeMiniGame() override { return pipe; }
    IWireMiniGameService& WireMiniGame() override { return wire; }
    // There is no assets object to return by reference, so an objective that asks for one fails
    // the test with this exception.
    IMiniGameAssets& Assets() override { throw std::logic_error("unused"); }
    Game circuit, pipe, wire;
};

class InteractionKinds : public ObjectiveScene {
protected:
    InteractionKinds()
        : ObjectiveScene([this](engine::DiContainer& c) {
              // The base is constructed before taps, games and sounds, so this lambda may bind
              // references to them but must not read them while the base constructor runs.
              c.Bind<ITapAnimationService>().To<TapAnimations>().FromInstance(taps);
              c.Bind<IMiniGamesFacade>().To<MiniGames>().FromInstance(games);
              c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
          }) {
        // Each completion is appended, repeats included, so an objective completed twice shows up
        // as a duplicate id.
        completions_ = engine::ScopedSubscription(
            system().OnObjectiveCompleted(),
            [this](Objective& objective) { completed.push_back(objective.Id()); });
    }
    // Only inside Construct.
    template <typename Kind>
    Kind& AddKind(const std::string& name, const std::string& id) {
        engine::GameObject* object = world.CreateGameObject(name);
        Placing(*object);
        auto* kind = object->AddComponent<Kind>();
        // The id is set once AddComponent has returned, so a kind cannot rely on it while it is
        // being added.
        kind->id = id;
        return *kind;
    }

    TapAnimations taps;
    MiniGames games;
    game::testing::FakeSounds sounds;
    std::vector<std::string> completed;

private:
    // Declared after the completed vector and so destroyed before it: the handler never outlives
    // the list it writes to.
    engine::ScopedSubscription completions_;
};

struct TapCase {
    const char* name;
    bool tapObjectiveFirst;
    std::vector<std::string> completed;
};

// The rows differ only in registry order. With {tap, other} the tap objective is current and the
// raises must give {kTap}; with {other, tap} the same raises must give an empty list.
const TapCase kTapCases[] = {
    {"WhileCurrentItCompletesOnce", true, {kTap}},
    {"WhileAnotherIsCurrentItStaysOpen", false, {}},
};

class TapAnimationKind : public InteractionKinds, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapAnimationKind, CompletesWhenTheTapAnimationFinishesWhileItIsCurrent) {
    Construct([&] {
        Objective& tap = AddKind<InteractWithTapAnimationModularPopupObjective>("ShedLock", kTap);
        Objective& other = AddObjective("Other", kOther);
        AddRegistry(GetParam().tapObjectiveFirst ? std::vector<Objective*>{&tap, &other}
                                                 : std::vector<Objective*>{&other, &tap});
    });
    Refresh();
    // Raised on every tick at full progress.
    taps.completed.Raise();
    taps.completed.Raise();
    // Comparing the whole list also catches a repeat: if the second raise completed the objective
    // again, the list would be {kTap, kTap}.
    EXPECT_EQ(completed, GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapAnimationKind, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return std::string(info.param.name);
                         });

// The table is built before any fixture exists, so a case holds functions that pick the event out
// of the running test's own MiniGames rather than references to events.
struct MiniGameCase {
    const char* name;
    std::function<Objective&(InteractionKinds&)> add;
    engine::Event<>& (*won)(MiniGames&);
    engine::Event<>& (*anotherWon)(MiniGames&);
};

class MiniGameKind : public InteractionKinds, public ::testing::WithParamInterface<MiniGameCase> {
public:
    template <typename Kind>
    static Objective& Add(InteractionKinds& scene) {
        // The cast holds only because the tests pass a MiniGameKind as the scene. It is needed
        // because AddKind is protected and cannot be called here through a plain InteractionKinds
        // reference.
        return static_cast<MiniGameKind&>(scene).AddKind<Kind>("Game", kTap);
    }
};

// The wrong game rotates: pipe for wires, circuit for pipe pressure, wire for the circuit. Each
// event is thus tried once as the right win and once as a foreign one.
const MiniGameCase kMiniGameCases[] = {
    {"Wires", &MiniGameKind::Add<ConnectWiresObjective>,
     [](MiniGames& g) -> engine::Event<>& { return g.wire.won; },
     [](MiniGames& g) -> engine::Event<>& { return g.pipe.won; }},
    {"PipePressure", &MiniGameKind::Add<AdjustPipePressureObjective>,
     [](MiniGames& g) -> engine::Event<>& { return g.pipe.won; },
     [](MiniGames& g) -> engine::Event<>& { return g.circuit.won; }},
    {"Circuit", &MiniGameKind::Add<CompleteCircuitMiniGameObjective>,
     [](MiniGames& g) -> engine::Event<>& { return g.circuit.won; },
     [](MiniGames& g) -> engine::Event<>& { return g.wire.won; }},
};

TEST_P(MiniGameKind, AGameWonWhileAnotherObjectiveIsCurrentLeavesItOpenAWinWhenCurrentCompletes) {
    Objective* other = nullptr;
    Objective* game = nullptr;
    Construct([&] {
        other = &AddObjective("Other", kOther);
        game = &GetParam().add(*this);
        // The other objective comes first, so the first win is raised before the game's turn.
        AddRegistry({other, game});
    });
    Refresh();
    GetParam().won(games).Raise();
    EXPECT_TRUE(completed.empty()) << "won while another objective is current";
    other->CompleteObjective();
    Refresh();
    // An assertion, because the raises below prove nothing unless the game objective is now
    // current. Its zero points then show that the early win was not banked for later.
    ASSERT_EQ(system().GetCurrentObjective(), game);
    EXPECT_EQ(game->PointsCollected(), 0);
    GetParam().anotherWon(games).Raise();
    EXPECT_FALSE(game->Completed()) << "another mini-game";
    GetParam().won(games).Raise();
    EXPECT_TRUE(game->Completed());
    // The saved list follows the order of completion, so the game's id comes second.
    EXPECT_EQ(saves.Completed(MapType::CampHub), (std::vector<std::string>{kOther, kTap}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MiniGameKind, ::testing::ValuesIn(kMiniGameCases),
                         [](const ::testing::TestParamInfo<MiniGameCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(InteractionKinds, AButtonPressCompletesItsObjectiveEvenWhenAnotherIsCurrent) {
    Button* button = nullptr;
    ClickButtonObjective* click = nullptr;
    Construct([&] {
        Objective& other = AddObjective("Other", kOther);
        click = &AddKind<ClickButtonObjective>("ClickRadio", kClick);
        engine::GameObject* object = world.CreateGameObject("Radio");
        Placing(*object);
        button = object->AddComponent<Button>();
        click->button = button;
        AddRegistry({&other, click});
    });
    Refresh();
    // The press made while disabled must be lost, not queued: after enabling and one more press
    // the points are 1, not 2.
    click->SetEnabled(false);
    button->ForceClick();
    EXPECT_FALSE(click->Completed()) << "a disabled objective does not listen";
    click->SetEnabled(true);
    button->ForceClick();
    EXPECT_TRUE(click->Completed());
    EXPECT_EQ(click->PointsCollected(), 1);
    // Only the click is saved, although Other stands before it in the registry and is still open.
    EXPECT_EQ(saves.Completed(MapType::CampHub), (std::vector<std::string>{kClick}));
}

// A button pressed again and again, as the HUD's are: only the press that may complete the step
// counts, so the panel never reads it done early and its completion is told once.
TEST_F(InteractionKinds, AButtonPressBeforeItsRequiredObjectiveOrAfterItsCompletionCountsNothing) {
    Button* button = nullptr;
    Objective* required = nullptr;
    ClickButtonObjective* click = nullptr;
    Construct([&] {
        required = &AddObjective("Required", kOther);
        click = &AddKind<ClickButtonObjective>("ClickMap", kClick);
        engine::GameObject* object = world.CreateGameObject("Map");
        Placing(*object);
        button = object->AddComponent<Button>();
        click->button = button;
        // This link is what makes the early press worthless; without it, a press may complete the
        // objective while another one is current, as the test above shows.
        click->requiredObjectives.emplace_back(required);
        AddRegistry({required, click});
    });
    Refresh();
    button->ForceClick();
    EXPECT_FALSE(click->Completed());
    required->CompleteObjective();
    Refresh();
    ASSERT_EQ(system().GetCurrentObjective(), click);
    EXPECT_EQ(click->PointsCollected(), 0) << "the early press left no progress behind";

    button->ForceClick();
    // The second press comes after completion and must add nothing, so kClick appears once in both
    // lists below.
    button->ForceClick();
    EXPECT_TRUE(click->Completed());
    EXPECT_EQ(completed, (std::vector<std::string>{kOther, kClick}));
    EXPECT_EQ(saves.Completed(MapType::CampHub), (std::vector<std::string>{kOther, kClick}));
}

TEST_F(InteractionKinds, AClickObjectiveWithoutAButtonIsLoggedAndStaysOpen) {
    Construct([&] { AddRegistry({&AddKind<ClickButtonObjective>("ClickNothing", kClick)}); });
    // Nothing is refreshed or pressed first, so the error must already be logged when Construct
    // returns.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no button; it stays incomplete"));
    EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace objectives_test
