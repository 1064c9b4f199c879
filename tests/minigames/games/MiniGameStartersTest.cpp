/*
 * Plays the popup consoles that start the pipe, wire and circuit games, from the click to the win
 * or the abandoned dialog. The fixture binds its fakes in a container, injects the three dialogs
 * from it, and then Place builds a console and raises the player's arrival so that the popup
 * shows. A click starts an attempt; the tests then raise the game's completion event, close its
 * dialog or answer its board request. A board's answer goes through the task scheduler, so its
 * effect is seen only after RunContinuations. Popup and display always refer to the console placed
 * last.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IPlayerProximityTrigger.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "minigames/games/ModularPopupStartMiniGames.h"
#include "minigames/games/circuit/PieceRotatingMinigameWidget.h"
#include "tests/support/FakeSceneService.h"
#include "tests/support/NoAssets.h"
#include "tests/support/NullUiPool.h"
#include "tests/ui/UiFixture.h"
#include "tests/ui/manager/UIManagerFixture.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBridge.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"

namespace game {
namespace {

class Proximity : public engine::Component, public IPlayerProximityTrigger {
public:
    engine::Event<>& OnEnterTrigger() override { return enter; }
    engine::Event<>& OnExitTrigger() override { return exit; }
    // The answer stays false even after the enter event, so the popup is shown by the event and
    // not by this query.
    bool PlayerInTrigger() const override { return false; }
    engine::Event<> enter;
    engine::Event<> exit;
};

// Each game counts its starts and is won when the test says so.
class Circuit : public ICircuitBoardMiniGameService {
public:
    engine::Event<>& OnCompleted() override { return completed; }
    // Forcing completion raises the same event the tests raise for a win, so listeners cannot tell
    // the two apart.
    void Complete() override { completed.Raise(); }
    engine::Event<> completed;
};
class Pipes : public IWaterPipeMiniGameService {
public:
    engine::Event<>& OnCompleted() override { return completed; }
    engine::Event<>& OnPipesAdjusted() override { return adjusted; }
    void Start() override { ++starts; }
    void Tick() override {}
    void Dispose() override {}
    void Complete() override { completed.Raise(); }
    engine::Event<> completed;
    engine::Event<> adjusted;
    int starts = 0;
};
class Wires : public IWireMiniGameService {
public:
    engine::Event<>& OnCompleted() override { return completed; }
    void Start(int leftCount, int rightCount) override {
        // Both counts are kept in argument order, left first, so that swapped sides would show.
        started.emplace_back(leftCount, rightCount);
    }
    void OnWireConnected() override {}
    engine::Event<> completed;
    std::vector<std::pair<int, int>> started;
};
// Boards drawn by the test: each request waits until the test answers it.
class Boards : public IMiniGameAssets {
public:
    engine::Task<std::shared_ptr<const engine::Template>> GetRandomCircuitBoardPrefab(
        PieceRotatingMinigameType type, std::optional<int> piecesCount) override {
        requests.emplace_back(type, piecesCount);
        // Requests and pending answers grow together, so pending[i] answers requests[i].
        pending.emplace_back();
        return pending.back().GetTask();
    }
    std::vector<std::pair<PieceRotatingMinigameType, std::optional<int>>> requests;
    std::vector<engine::TaskCompletionSource<std::shared_ptr<const engine::Template>>> pending;
};
class Games : public IMiniGamesFacade {
public:
    ICircuitBoardMiniGameService& CircuitBoardMiniGame() override { return circuit; }
    IWaterPipeMiniGameService& WaterPipeMiniGame() override { return pipes; }
    IWireMiniGameService& WireMiniGame() override { return wires; }
    IMiniGameAssets& Assets() override { return boards; }
    Circuit circuit;
    Pipes pipes;
    Wires wires;
    Boards boards;
};

class CopyingAssets : public test_support::NoAssets {
public:
    engine::GameObject* InstantiateCopy(const engine::Template& prefab, const Placement&) override {
        // The placement is ignored. The instantiator must be set before the first copy; the
        // fixture does this right after it builds the container.
        return instantiator->InstantiatePrefab(prefab);
    }
    engine::IInstantiator* instantiator = nullptr;
};

class Label : public engine::Text {
public:
    // No fields are described, so a template can name a Label but set nothing on it.
    static void Describe(engine::Schema<Label>&) {}
};

std::shared_ptr<const engine::Template> PopupTemplate() {
    static engine::TypeRegistry types;
    // The registry is static and outlives a single test, so the types are registered only on the
    // first call.
    if (types.Find("Button") == nullptr) {
        types.Register<Button>("Button");
        types.Register<Label>("Label");
        types.Register<DefaultBaseModularPopup>("DefaultBaseModularPopup");
    }
    // The ref "b" ties the popup's primary button to the Button with that id on the child object.
    // Click() presses it through this link.
    const std::string json = R"({"objects": [{"name": "Popup", "components": [
        {"type": "DefaultBaseModularPopup", "fields": {"primaryButton": {"ref": "b"}}}],
        "children": [{"name": "Button", "components": [{"type": "Label"},
                                                       {"type": "Button", "id": "b"}]}]}]})";
    engine::TemplateParseResult parsed = engine::ParseTemplate(json, "Popup.json", {&types});
    // A fatal assertion cannot be used here because it returns from a void function only, so a
    // failed parse is reported and the value is still returned.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// A board template without pieces, copied through the test's container.
std::shared_ptr<const engine::Template> Board(const char* name) {
    static engine::TypeRegistry types;
    if (types.Find("PieceRotatingMinigameWidget") == nullptr) {
        types.Register<PieceRotatingMinigameWidget>("PieceRotatingMinigameWidget");
    }
    // The name is spliced between two raw strings, so Board("Drawn") gives a root object called
    // Drawn. Each call parses anew, so two boards are different objects even under the same name,
    // and tests can compare pointers.
    engine::TemplateParseResult parsed = engine::ParseTemplate(
        std::string(R"({"objects": [{"name": ")") + name +
            R"(", "components": [{"type": "PieceRotatingMinigameWidget"}]}]})",
        name, {&types});
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// A world object whose popup starts one of the three games; the scene's three game dialogs.
class MiniGameStartersTest : public ::testing::Test {
protected:
    MiniGameStartersTest() : ui(scene.RootCanvas()) {
        // The container is given the fixture's own members, so the games and dialogs under test
        // work on the objects the tests inspect.
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Bind<IMiniGamesFacade>().To<Games>().FromInstance(games);
        container.Bind<InstantiatorProvider>().FromInstance(provider);
        container.Bind<IAssets>().To<CopyingAssets>().FromInstance(assets);
        container.Bind<IUiFactory>().To<testing::FakeUiFactory>().FromInstance(factory);
        container.Bind<IUiPool>().To<test_support::NullUiPool>().FromInstance(pool);
        container.Build();
        // This comes after Build and before any console is placed, because a popup prefab is
        // copied through this pointer.
        assets.instantiator = &container.Instantiator();
        circuitDialog = AddDialog<CircuitMiniGameDialog>("CircuitMiniGameDialog");
        pipeDialog = AddDialog<WaterPipeMiniGameDialog>("WaterPipeMiniGameDialog");
        wireDialog = AddDialog<WireMiniGameDialog>("WireMiniGameDialog");
    }
    // The destructor body runs before the members are destroyed, so the shared scheduler is reset
    // while the objects its continuations may refer to still exist.
    ~MiniGameStartersTest() override { engine::TaskScheduler::Current().Reset(); }

    template <typename T>
    T* AddDialog(const char* name) {
        engine::RectTransform& rect = scene.AddRect(name);
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* dialog = rect.gameObject()->AddComponent<T>();
        // Injection covers the components on the object at that moment, so the dialog has to be
        // added first.
        container.Instantiator().InjectGameObject(*rect.gameObject());
        // The starters are not handed a dialog by the tests; registering it here lets the fake UI
        // manager provide it.
        ui.Register(*dialog);
        return dialog;
    }

    // The starter is set up by `configure` before it is injected and wakes.
    template <typename T>
    T* Place(const std::function<void(T&)>& configure = {}) {
        // Nothing wakes while this scope lives. Holding it in an optional lets reset() end it in
        // the middle of the function, once the console is configured and injected.
        std::optional<engine::World::DormantScope> dormant(scene.GetWorld());
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Console");
        auto* trigger = object->AddComponent<Proximity>();
        display = object->AddComponent<ModularPopupDisplay>();
        display->playerProximityTrigger = trigger;
        display->popupPrefab = engine::AssetRef<engine::Template>("Popup", PopupTemplate());
        object->AddComponent<ModularPopupBridge>();
        auto* starter = object->AddComponent<T>();
        if (configure) {
            configure(*starter);
        }
        container.Instantiator().InjectGameObject(*object);
        dormant.reset();
        // The popup is read only after the console woke. A popup of another type gives null here,
        // and the check below reports it.
        popup = dynamic_cast<DefaultBaseModularPopup*>(display->ModularPopup());
        EXPECT_NE(popup, nullptr);
        // The arrival shows the popup, so a test can click as soon as Place returns.
        trigger->enter.Raise();
        return starter;
    }
    // The press is forced, so it reaches the button even when the popup is hidden; the win test
    // uses that for its third attempt.
    void Click() { popup->primaryButton->ForceClick(); }
    bool Shown() const { return popup->gameObject()->ActiveSelf(); }

    engine::UiTestScene scene;
    testing::FakeUiManager ui;
    test_support::FakeSceneService scenes;
    testing::FakeSounds sounds;
    Games games;
    CopyingAssets assets;
    testing::FakeUiFactory factory;
    test_support::NullUiPool pool;
    // Members are built in the order they are declared: the container needs the scene's world and
    // the provider needs the container, so neither may move up.
    engine::DiContainer container{scene.GetWorld()};
    InstantiatorProvider provider{container.Instantiator()};
    CircuitMiniGameDialog* circuitDialog = nullptr;
    WaterPipeMiniGameDialog* pipeDialog = nullptr;
    WireMiniGameDialog* wireDialog = nullptr;
    ModularPopupDisplay* display = nullptr;
    DefaultBaseModularPopup* popup = nullptr;
};

// For each game: an abandoned game brings the popup back; a win is told at once, and its
// dialog's close leaves the popup hidden.
TEST_F(MiniGameStartersTest, AnAbandonedGameBringsThePopupBackAndAWinIsToldOnce) {
    struct Kind {
        const char* name;
        // Placing is deferred so that each console is built in its own turn; building all of them
        // first would leave Click and Shown on the last one.
        std::function<ICompletable*()> place;
        engine::Event<>* won;
        Dialog* dialog;
    };
    const std::vector<Kind> kinds{
        {"pipes", [this] { return Place<ModularPopupStartPipeMiniGame>(); }, &games.pipes.completed,
         pipeDialog},
        {"wires", [this] { return Place<ModularPopupStartWireMiniGame>(); }, &games.wires.completed,
         wireDialog},
        {"circuit",
         [this] {
             return Place<ModularPopupStartCircuitMiniGame>([](auto& starter) {
                 // With a board set in advance there is no request to answer, so the circuit can
                 // run through the same steps as the other two games.
                 starter.prefab = engine::AssetRef<engine::Template>("Board", Board("Board"));
             });
         },
         &games.circuit.completed, circuitDialog},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        ICompletable* starter = kind.place();
        int completions = 0;
        // The subscription is declared after the counter it captures, so it ends first on each
        // pass.
        const engine::ScopedSubscription heard(starter->OnComplete(), [&] { ++completions; });
        ASSERT_TRUE(Shown());
        Click();
        EXPECT_FALSE(Shown());
        // Closing before a win abandons the attempt: the popup returns, and the starter must stop
        // listening to the game, which the late win below checks.
        kind.dialog->Close();
        EXPECT_TRUE(Shown()) << "back for a retry";
        kind.won->Raise();
        EXPECT_EQ(completions, 0) << "a game won after its dialog closed is not this attempt";

        Click();
        kind.won->Raise();
        // The win is counted before the dialog closes, so completion does not wait for the player
        // to leave the game.
        EXPECT_EQ(completions, 1);
        kind.dialog->Close();
        EXPECT_FALSE(Shown());
        // The third attempt is also won, yet the count stays at 1: completion is remembered by the
        // starter and not by the attempt.
        Click();
        kind.won->Raise();
        EXPECT_EQ(completions, 1) << "told once per load";
    }
}

// The game is never opened here; the starter alone must guard against telling its completion
// twice.
TEST_F(MiniGameStartersTest, AForcedCompletionIsToldOnce) {
    auto* starter = Place<ModularPopupStartPipeMiniGame>();
    int completions = 0;
    const engine::ScopedSubscription heard(starter->OnComplete(), [&] { ++completions; });
    starter->Complete();
    starter->Complete();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(starter->IsCompleted());
}

TEST_F(MiniGameStartersTest, TheWireGameStartsWithTheInPlugsOnTheLeft) {
    Place<ModularPopupStartWireMiniGame>([](auto& starter) {
        starter.outAmount = 2;
        starter.inAmount = 4;
    });
    Click();
    // The game takes the left count first: 4 in plugs and 2 out plugs must arrive as (4, 2),
    // although the out amount is set first.
    EXPECT_EQ(games.wires.started, (std::vector<std::pair<int, int>>{{4, 2}}))
        << "the Left column shows the in plugs";
    EXPECT_EQ(games.pipes.starts, 0);
}

TEST_F(MiniGameStartersTest, TheCircuitDrawsItsBoardOnceAndPlaysItAgainOnTheNextAttempt) {
    Place<ModularPopupStartCircuitMiniGame>([](auto& starter) {
        starter.type = PieceRotatingMinigameType::Pipes;
        starter.isSpecificPiecesCount = true;
        starter.piecesCount = 5;
    });
    Click();
    ASSERT_EQ(games.boards.requests.size(), 1U);
    EXPECT_EQ(games.boards.requests[0].first, PieceRotatingMinigameType::Pipes);
    // The count is passed on because isSpecificPiecesCount is set; the next test leaves the flag
    // alone and expects no count.
    EXPECT_EQ(games.boards.requests[0].second, std::optional<int>(5));
    EXPECT_FALSE(circuitDialog->IsActive()) << "opens once the board is there";
    // The pointer is kept so that the checks below prove this very board was used, not merely a
    // similar one.
    const auto board = Board("Drawn");
    games.boards.pending[0].TrySetResult(board);
    // Setting the result does not open the dialog by itself; the waiting starter goes on when the
    // scheduler runs its continuations.
    engine::TaskScheduler::Current().RunContinuations();
    EXPECT_TRUE(circuitDialog->IsActive());
    EXPECT_EQ(circuitDialog->BoardTemplate(), board);

    circuitDialog->Close();
    // The second attempt must open on the board kept from the first, so there is no pending
    // request to answer this time.
    Click();
    engine::TaskScheduler::Current().RunContinuations();
    EXPECT_EQ(games.boards.requests.size(), 1U) << "the same board";
    EXPECT_EQ(circuitDialog->BoardTemplate(), board);
}

TEST_F(MiniGameStartersTest, AFailedBoardEndsOnlyThatOpening) {
    Place<ModularPopupStartCircuitMiniGame>(
        [](auto& starter) { starter.type = PieceRotatingMinigameType::Wires; });
    engine::LogCapture log;
    Click();
    ASSERT_EQ(games.boards.requests.size(), 1U);
    EXPECT_EQ(games.boards.requests[0].second, std::nullopt);
    // The failure is delivered through the task, so it surfaces where the starter awaits the board
    // and not in this call.
    games.boards.pending[0].TrySetException(
        std::make_exception_ptr(std::runtime_error("no circuit board")));
    engine::TaskScheduler::Current().RunContinuations();
    EXPECT_FALSE(circuitDialog->IsActive());
    EXPECT_TRUE(Shown()) << "back for another try";
    bool logged = false;
    for (const engine::LogEntry& entry : log.Entries()) {
        // Only the exception's own text is looked for, so the words logged around it may change.
        logged = logged || (entry.level == engine::LogLevel::Error &&
                            entry.message.find("no circuit board") != std::string::npos);
    }
    EXPECT_TRUE(logged);

    Click();
    // A failed board must not be kept as the drawn one, or every later click would fail or open
    // nothing. The check is fatal because pending[1] is used next.
    ASSERT_EQ(games.boards.requests.size(), 2U) << "the next opening draws again";
    games.boards.pending[1].TrySetResult(Board("Second"));
    engine::TaskScheduler::Current().RunContinuations();
    EXPECT_TRUE(circuitDialog->IsActive());
}

// Every circuit console shares the one game and dialog: another console's play reaches a
// starter whose board failed neither as a win nor as a close.
TEST_F(MiniGameStartersTest, AFailedBoardLeavesNoAttemptListening) {
    auto* starter = Place<ModularPopupStartCircuitMiniGame>();
    int completions = 0;
    const engine::ScopedSubscription heard(starter->OnComplete(), [&] { ++completions; });
    const engine::LogCapture log;
    // The newest request is answered, so the same steps serve both failures without counting
    // requests.
    const auto failNextBoard = [this] {
        Click();
        games.boards.pending.back().TrySetException(
            std::make_exception_ptr(std::runtime_error("no circuit board")));
        engine::TaskScheduler::Current().RunContinuations();
    };
    failNextBoard();
    EXPECT_TRUE(Shown());
    // The popup came back after the failure, so it is hidden first; a leftover close listener
    // would then show it again and be caught.
    popup->Hide();
    // The shared dialog is opened directly, as another console would do it, and the returned task
    // is deliberately not awaited.
    circuitDialog->Open(Board("Elsewhere")).Forget();
    circuitDialog->Close();
    EXPECT_FALSE(Shown()) << "another console's close";

    // The second half repeats the failure and then raises a win in place of a close, because the
    // two are separate events a failed attempt could still be listening to.
    popup->Show();
    failNextBoard();
    games.circuit.completed.Raise();
    EXPECT_EQ(completions, 0) << "another console's win";
    EXPECT_FALSE(starter->IsCompleted());
    // Two requests show that both clicks really drew a board, so the checks above followed two
    // failures and not one.
    ASSERT_EQ(games.boards.requests.size(), 2U);
}

}  // namespace
}  // namespace game
