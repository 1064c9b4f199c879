/*
 * Drives the modular popup through a whole small scene: a world object carrying a proximity
 * trigger, a display that makes the popup, and handlers that react to its primary button. The
 * fakes at the top stand for gameplay parts; they record calls and raise events when a test says
 * so, so no real gameplay runs. The fixture binds the services, opens a dormant scope, and lets a
 * test add components and set their fields; Assemble then injects and wakes them. After that a
 * test moves the player in or out, forces clicks, and reads the popup's visibility, the fakes'
 * counters and the log. Component order and the moment of subscribing matter throughout, and
 * several tests exist to pin them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/Schema.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ITapAnimationSequence.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/objectives/ICheckpoint.h"
#include "foundation/contracts/objectives/ISceneObjectives.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IDefendZone.h"
#include "foundation/contracts/world/IEnemyTrigger.h"
#include "foundation/contracts/world/ILift.h"
#include "foundation/contracts/world/IPlayerProximityTrigger.h"
#include "foundation/contracts/world/IRotationStepsSequence.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/FakeSceneService.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/popups/ModularPopupBridge.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupGameObjectsActivator.h"
#include "ui/popups/ModularPopupInteractWithRotationStepsSequence.h"
#include "ui/popups/ModularPopupKinds.h"
#include "ui/popups/ModularPopupLiftHandlers.h"
#include "ui/popups/ModularPopupObjectiveCompletion.h"
#include "ui/popups/ModularPopupPlayAnimations.h"
#include "ui/popups/ModularPopupStartDefendZone.h"
#include "ui/popups/ModularPopupStartTapAnimation.h"
#include "ui/popups/ModularPopupTextHandlers.h"

namespace game {
namespace {

class StandIn : public engine::Component, public IPlayerProximityTrigger {
public:
    engine::Event<>& OnEnterTrigger() override { return enter; }
    engine::Event<>& OnExitTrigger() override { return exit; }
    bool PlayerInTrigger() const override { return inside; }
    void Enter() {
        // The flag changes before the event is raised, so a listener that asks PlayerInTrigger
        // from inside its handler sees the new state. Exit keeps the same order.
        inside = true;
        enter.Raise();
    }
    void Exit() {
        inside = false;
        exit.Raise();
    }
    engine::Event<> enter;
    engine::Event<> exit;
    bool inside = false;
};

// Used in two places: named in a popup template, so it sits on the popup itself, or added to the
// Gate beside the handlers. A test sets completed directly to imitate a checkpoint already
// finished at load.
class FlagCheckpoint : public engine::Component, public ICheckpoint {
public:
    static void Describe(engine::Schema<FlagCheckpoint>&) {}
    void Complete() override { completed = true; }
    bool IsCompleted() override { return completed; }
    bool completed = false;
};

// Counts starts instead of animating. IsActive stays true after the first StartAction, because
// nothing here lowers the counter, and AutoComplete raises the end event whether or not a start
// came first.
class RecordedTaps : public engine::Component, public ITapAnimationSequence {
public:
    void StartAction() override { ++starts; }
    void AutoComplete() override { ended.Raise(); }
    void CancelSequence() override {}
    bool IsActive() const override { return starts > 0; }
    engine::Event<>& OnEndAnimationsCompleted() override { return ended; }
    int starts = 0;
    engine::Event<> ended;
};

class Enemies : public engine::Component, public IEnemyTrigger {
public:
    bool IsAnyAliveEnemyInTrigger() const override { return alive; }
    bool alive = false;
};

class Zone : public engine::Component, public IDefendZone {
public:
    void Activate() override {
        // Raised on each call, even if the zone is already active.
        active = true;
        activated.Raise();
    }
    // Deactivation comes before completion, as the zone raises them.
    void AutoComplete() override {
        // An inactive zone skips the deactivated event but still raises completed. In both
        // branches the flag is cleared before listeners run, so they read IsActive as false.
        if (active) {
            active = false;
            deactivated.Raise();
        }
        completed.Raise();
    }
    void Deactivate() override {
        // The exchange makes a second call silent: deactivated is raised only on the change from
        // active to inactive. Unlike AutoComplete, this path raises no completed.
        if (std::exchange(active, false)) {
            deactivated.Raise();
        }
    }
    bool IsActive() const override { return active; }
    bool IsPlayerInside() const override { return false; }
    engine::Event<>& OnActivated() override { return activated; }
    engine::Event<>& OnDeactivated() override { return deactivated; }
    engine::Event<>& OnCompleted() override { return completed; }
    engine::Event<>& OnPlayerEnter() override { return entered; }
    engine::Event<>& OnPlayerExit() override { return exited; }
    bool active = false;
    engine::Event<> activated;
    engine::Event<> deactivated;
    engine::Event<> completed;
    engine::Event<> entered;
    engine::Event<> exited;
};

class Lift : public engine::Component, public ILift {
public:
    void MoveWithPlayerInside() override {
        // The floor flips as the ride starts, before listeners hear it, so IsOnFirstFloor already
        // names the destination during the ride. Arrival is separate: nothing here raises
        // completed, a test does it by hand.
        firstFloor = !firstFloor;
        started.Raise();
    }
    bool IsOnFirstFloor() const override { return firstFloor; }
    engine::Event<>& OnMovementStarted() override { return started; }
    engine::Event<>& OnMovementCompleted() override { return completed; }
    bool firstFloor = true;
    engine::Event<> started;
    engine::Event<> completed;
};

// Turns only when told to finish the turn it was asked for.
class Turns : public engine::Component, public IRotationStepsSequence {
public:
    void Rotate(std::function<void()> onComplete) override {
        ++turns;
        // Holds one callback. A second Rotate before EndTurn replaces the first callback, which is
        // then not called.
        pending = std::move(onComplete);
    }
    void EndTurn() {
        if (pending) {
            // pending is emptied before the callback runs, so a callback that asks for another
            // turn can store its own without losing it, and a repeated EndTurn does nothing.
            std::exchange(pending, nullptr)();
        }
    }
    int turns = 0;
    std::function<void()> pending;
};

// Objectives by id: completing one records it once per call.
class Objectives : public ISceneObjectives {
public:
    // The same list is both input and record: a test seeds it with what was done at load, then
    // reads it to see what clicks added. Duplicates are kept, so two completions of "pump" leave
    // two entries.
    bool IsObjectiveCompleted(const std::string& id) override {
        return std::find(completions.begin(), completions.end(), id) != completions.end();
    }
    void CompleteSceneObjectives(const std::string& id) override { completions.push_back(id); }
    std::vector<std::string> completions;
};

// The button's label in the test templates.
class Label : public engine::Text {
public:
    static void Describe(engine::Schema<Label>&) {}
};

// Popup templates of two kinds, parsed against the types they need.
std::shared_ptr<const engine::Template> PopupTemplate(const std::string& kind, bool checkpoint) {
    static engine::TypeRegistry types;
    // The registry is shared by all calls in the process; finding Button there means the whole set
    // was registered by an earlier call, so the types are registered once.
    if (types.Find("Button") == nullptr) {
        types.Register<Button>("Button");
        types.Register<DefaultBaseModularPopup>("DefaultBaseModularPopup");
        types.Register<TitleAndImageModularPopup>("TitleAndImageModularPopup");
        types.Register<FlagCheckpoint>("FlagCheckpoint");
        types.Register<Label>("Label");
    }
    // Only the default kind links a button: its "ref": "b" points at the child Button whose "id"
    // is "b". The other kind still gets that child, but no popup field refers to it.
    const std::string fields =
        kind == "DefaultBaseModularPopup" ? R"(, "fields": {"primaryButton": {"ref": "b"}})" : "";
    // The pieces join into one object named Popup with the popup component first, then the
    // optional FlagCheckpoint on the same object, then a child holding Label and Button. The
    // fields text closes only its own braces; the "}" after it closes the component.
    const std::string json =
        R"({"objects": [{"name": "Popup", "components": [{"type": ")" + kind + "\"" + fields + "}" +
        (checkpoint ? R"(, {"type": "FlagCheckpoint"})" : "") +
        R"(], "children": [{"name": "Button", "components": [{"type": "Label"}, {"type": "Button", "id": "b"}]}]}]})";
    engine::TemplateParseResult parsed = engine::ParseTemplate(json, kind + ".json", {&types});
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    // A failed parse therefore reports its error and execution goes on to the return.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// A world object with a proximity stand-in, assembled from a display, a bridge and handlers
// in the order a test gives, all injected before they wake.
class ModularPopupTest : public ::testing::Test {
protected:
    // Services are bound before Build, and the first Gate is made last, so a test body starts with
    // an open dormant scope and can add components straight away.
    ModularPopupTest() : ui(scene.RootCanvas()) {
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            localization);
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Bind<InstantiatorProvider>().FromInstance(provider);
        container.Bind<ISceneObjectives>().To<Objectives>().FromInstance(objectives);
        container.Build();
        NewObject();
    }

    // A new world object, dormant until assembled.
    void NewObject() {
        // If a scope is still open, emplace ends it before opening the next. That happens in tests
        // that call NewObject first thing: the constructor's Gate is left with just its StandIn.
        // Earlier Gates stay in the world, but trigger now points at the new StandIn, so Enter and
        // Exit reach only the latest popup.
        dormant.emplace(scene.GetWorld());
        object = scene.GetWorld().CreateGameObject("Gate");
        trigger = object->AddComponent<StandIn>();
    }

    // Injection follows the order of these calls, so their order is part of a test's setup. The
    // returned pointer is for setting fields before Assemble.
    template <typename T>
    T* Add() {
        return object->AddComponent<T>();
    }
    // Call it before adding handlers that need the popup: one injected ahead of the display finds
    // none. It takes the current trigger, so NewObject has to come first.
    ModularPopupDisplay* AddDisplay(const std::string& kind = "DefaultBaseModularPopup",
                                    bool checkpoint = false) {
        auto* display = Add<ModularPopupDisplay>();
        display->playerProximityTrigger = trigger;
        display->popupPrefab =
            engine::AssetRef<engine::Template>(kind, PopupTemplate(kind, checkpoint));
        return display;
    }
    // Injects the object's components in order, then wakes them.
    void Assemble() {
        // Injection has to finish before the scope ends: handlers that subscribe when injected
        // then come ahead of those that subscribe when enabled.
        container.Instantiator().InjectGameObject(*object);
        dormant.reset();
        // Looked up only now, once the display has been injected and woken. Without a display both
        // pointers end up null, which Shown and PrimaryButton allow for.
        display = object->GetComponent<ModularPopupDisplay>();
        popup = display != nullptr ? display->ModularPopup() : nullptr;
    }
    // The screen's floating messages, with one text to show; before Assemble.
    InfoText* AddMessages() {
        // A message starts its animation a frame after it shows.
        scene.GetWorld().CreateGameObject("Runner")->AddComponent<CoroutineRunner>()->Construct();
        // The layout is nested: the dialog holds the pool, and the pool holds one InfoText item
        // whose text component sits on the same object.
        engine::RectTransform& rect = scene.AddRect("InformationalDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* messages = rect.gameObject()->AddComponent<InformationalDialog>();
        engine::RectTransform& poolRect = scene.AddRect("InfoTextPool", &rect);
        messages->infoTextPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        engine::GameObject& item = *scene.AddRect("InfoText", &poolRect).gameObject();
        auto* text = item.AddComponent<InfoText>();
        text->text = item.AddComponent<engine::Text>();
        // Assemble injects the Gate alone, so the dialog is injected here by hand before it is
        // registered with the UI manager that the container hands out.
        container.Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*messages);
        return text;
    }
    // The cast asks whether this popup kind offers a primary button at all. A null popup or a kind
    // without one gives null, so only tests using the default kind may click the result directly.
    Button* PrimaryButton() const {
        auto* owner = dynamic_cast<IPrimaryButtonOwner*>(popup);
        return owner != nullptr ? owner->PrimaryButton() : nullptr;
    }
    // Also false when there is no popup, which is why the first test asserts that popup is not
    // null before it checks for hidden.
    bool Shown() const { return popup != nullptr && popup->gameObject()->ActiveSelf(); }

    // Declaration order matters: the UI manager and the container are built from scene, and
    // provider from container. Destruction runs in reverse, so an open dormant scope ends while
    // the container and the world still exist.
    engine::UiTestScene scene;
    testing::FakeUiManager ui;
    test_support::FakeSceneService scenes;
    test_support::FakeLocalization localization;
    testing::FakeSounds sounds;
    Objectives objectives;
    engine::DiContainer container{scene.GetWorld()};
    InstantiatorProvider provider{container.Instantiator()};
    std::optional<engine::World::DormantScope> dormant;
    engine::GameObject* object = nullptr;
    StandIn* trigger = nullptr;
    ModularPopupDisplay* display = nullptr;
    ModularPopupBase* popup = nullptr;
};

TEST_F(ModularPopupTest, ThePopupIsHiddenAtCreationAndFollowsThePlayerInAndOut) {
    AddDisplay();
    Add<ModularPopupBridge>();
    Assemble();
    ASSERT_NE(popup, nullptr);
    int shows = 0;
    int hides = 0;
    // Subscribed after Assemble, so nothing raised while the popup was being created is counted;
    // one Enter and one Exit must give exactly one show and one hide.
    const engine::ScopedSubscription heard1(popup->OnShow, [&] { ++shows; });
    const engine::ScopedSubscription heard2(popup->OnHide, [&] { ++hides; });
    EXPECT_FALSE(Shown());
    trigger->Enter();
    EXPECT_TRUE(Shown());
    trigger->Exit();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);

    scenes.started.Raise();  // a scene change ends the trigger's hold on the popup
    trigger->Enter();
    EXPECT_FALSE(Shown());
}

TEST_F(ModularPopupTest, TheHideRestrictionKeepsItShownUntilCleared) {
    AddDisplay();
    Assemble();
    // Setting the restriction shows the popup by itself, with no player in the trigger; the later
    // Exit then fails to hide it.
    popup->SetHideRestriction(true);
    EXPECT_TRUE(Shown());
    trigger->Enter();
    trigger->Exit();
    EXPECT_TRUE(Shown());
    // The player goes back inside before the restriction is lifted, so the hide that follows can
    // only come from clearing it, not from an exit.
    trigger->Enter();
    popup->SetHideRestriction(false);
    EXPECT_FALSE(Shown()) << "cleared, it hides even with the player inside";
}

TEST_F(ModularPopupTest, ACompletedCheckpointOnThePopupFreezesItsVisibility) {
    AddDisplay("DefaultBaseModularPopup", true);
    Add<ModularPopupBridge>();
    Assemble();
    trigger->Enter();
    ASSERT_TRUE(Shown());
    // Completed only once the popup is visible. From here an exit, a click that the bridge would
    // answer by hiding, and a direct Show all leave the visibility as it is, and Show raises no
    // OnShow either.
    popup->GetComponent<FlagCheckpoint>()->completed = true;
    int shows = 0;
    const engine::ScopedSubscription heard3(popup->OnShow, [&] { ++shows; });
    trigger->Exit();
    EXPECT_TRUE(Shown());
    PrimaryButton()->ForceClick();
    EXPECT_TRUE(Shown());
    popup->Show();
    EXPECT_EQ(shows, 0);
}

TEST_F(ModularPopupTest, TheBridgeHidesOnClickOnlyWhenSetTo) {
    for (const bool hideOnClick : {true, false}) {
        SCOPED_TRACE(hideOnClick);
        // Each setting gets its own Gate, because fields and components have to be in place before
        // Assemble injects them.
        NewObject();
        AddDisplay();
        Add<ModularPopupBridge>()->hideOnPrimaryButtonClick = hideOnClick;
        Assemble();
        trigger->Enter();
        PrimaryButton()->ForceClick();
        EXPECT_EQ(Shown(), !hideOnClick);
    }
}

TEST_F(ModularPopupTest, AWriteThePopupKindHasNoPartForIsLoggedAndLost) {
    localization.texts["GATE"] = "Gate";
    // This kind accepts a title but has neither a description nor a primary button, so the title
    // handler must add no error to the list.
    AddDisplay("TitleAndImageModularPopup");
    Add<ModularPopupBridge>();
    Add<ModularPopupSetTitle>()->titleLocalizedKey = "GATE";
    Add<ModularPopupSetDescription>()->descriptionLocalizedKey = "GATE";
    // Capture starts before Assemble so that errors logged during injection and waking are
    // included.
    engine::LogCapture log;
    Assemble();
    auto* bridge = object->GetComponent<ModularPopupBridge>();
    EXPECT_EQ(bridge->GetPrimaryButton(), nullptr);
    std::vector<std::string> errors;
    // Read after GetPrimaryButton, so anything that call logs counts too. Only errors are kept,
    // and comparing whole vectors fixes both their number and their order.
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            errors.push_back(entry.message);
        }
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Popup is not IDescriptionOwner",
                                                "Popup is not IPrimaryButtonOwner"}));
}

TEST_F(ModularPopupTest,
       HandlersSubscribedWhenInjectedHearTheClickBeforeThoseSubscribedWhenEnabled) {
    AddDisplay();
    auto* taps = Add<RecordedTaps>();
    // Added ahead of the bridge and the activator on purpose: its reaction still comes last, which
    // shows that the time of subscribing decides, not the component order.
    auto* start = Add<ModularPopupStartTapAnimation>();  // subscribes when enabled
    start->tapAnimationSequence = taps;
    Add<ModularPopupBridge>();  // hides on click, subscribed when injected
    auto* activator = Add<ModularPopupGameObjectsActivator>();  // subscribed when injected
    Assemble();
    std::vector<std::string> order;
    const engine::ScopedSubscription heard4(popup->OnHide, [&] { order.push_back("hide"); });
    const engine::ScopedSubscription heard5(activator->OnComplete(),
                                            [&] { order.push_back("activator"); });
    trigger->Enter();
    PrimaryButton()->ForceClick();
    // The bridge's hide and the activator were subscribed when injected; the tap handler, which
    // hides again after starting the animation, when it was enabled.
    EXPECT_EQ(order, (std::vector<std::string>{"hide", "activator", "hide"}));
    EXPECT_EQ(taps->starts, 1);
}

TEST_F(ModularPopupTest, TheActivatorSwitchesItsObjectsAndRestoresThemFromItsCheckpoint) {
    engine::GameObject* closed = scene.GetWorld().CreateGameObject("Closed");
    engine::GameObject* open = scene.GetWorld().CreateGameObject("Open");
    const auto build = [&](bool checkpointDone) {
        // Both objects are switched on again for each round, since the previous click left closed
        // off; otherwise the second round could pass on leftovers.
        closed->SetActive(true);
        open->SetActive(true);
        NewObject();
        AddDisplay();
        Add<ModularPopupBridge>();
        Add<FlagCheckpoint>()->completed = checkpointDone;
        auto* activator = Add<ModularPopupGameObjectsActivator>();
        // open is in the start list and in the click list: it goes off at load and comes back on
        // click. The null entry checks that an empty slot does not stop the rest of the list.
        activator->gameObjectsToDisableOnGameStart = {open};
        activator->gameObjectsToEnableOnClick = {open, nullptr};
        activator->gameObjectsToDisableOnClick = {closed};
        return activator;
    };

    build(false);
    Assemble();
    EXPECT_TRUE(closed->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());
    trigger->Enter();
    PrimaryButton()->ForceClick();
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_TRUE(object->GetComponent<FlagCheckpoint>()->completed);

    // The next load: the completed checkpoint brings the clicked state back without a click.
    ModularPopupGameObjectsActivator* reloaded = build(true);
    int completions = 0;
    // This has to come before Assemble: with a completed checkpoint the completion is raised
    // during injection, and a later subscriber would count 0 instead of 1.
    const engine::ScopedSubscription heard6(reloaded->OnComplete(), [&] { ++completions; });
    Assemble();
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_EQ(completions, 1) << "raised during injection";
}

TEST_F(ModularPopupTest, ALivingEnemyNearRefusesTheTapAnimationAndTheMessageSaysSo) {
    AddDisplay();
    // With the bridge's own hide turned off, the popup's visibility shows what the tap handler
    // did: it stays after a refusal and goes after a start. No message dialog is set up here, so
    // the refusal is read from the counter.
    Add<ModularPopupBridge>()->hideOnPrimaryButtonClick = false;
    auto* taps = Add<RecordedTaps>();
    auto* enemies = Add<Enemies>();
    auto* start = Add<ModularPopupStartTapAnimation>();
    start->tapAnimationSequence = taps;
    start->enemyTrigger = enemies;
    Assemble();
    int completions = 0;
    const engine::ScopedSubscription heard7(start->OnComplete(), [&] { ++completions; });
    trigger->Enter();

    enemies->alive = true;
    PrimaryButton()->ForceClick();
    EXPECT_EQ(taps->starts, 0);
    EXPECT_TRUE(Shown());

    enemies->alive = false;
    PrimaryButton()->ForceClick();
    EXPECT_EQ(taps->starts, 1);
    EXPECT_FALSE(Shown());
    start->Complete();
    EXPECT_EQ(completions, 1);
}

// Both handlers that refuse while enemies are near: the refusal floats the localized
// "ENEMIES_NEAR" over the button for 1.5 s and starts nothing; with no enemy trigger set, or
// none alive in it, the click goes through.
TEST_F(ModularPopupTest, ALivingEnemyNearRefusesTheClickWithAMessageForOneAndAHalfSeconds) {
    localization.texts["ENEMIES_NEAR"] = "Enemies near!";
    struct Case {
        const char* handler;
        bool withTrigger;
    };
    InfoText* message = nullptr;  // one message dialog serves every case
    // The refusing cases come first, so the dialog has been seen to work before the last two
    // expect it to stay hidden. Each refusal also runs its message to the end, leaving it inactive
    // for the next case.
    for (const Case& c : {Case{"tap animation", true}, Case{"rotation", true},
                          Case{"tap animation", false}, Case{"rotation", false}}) {
        SCOPED_TRACE(std::string(c.handler) + (c.withTrigger ? " with trigger" : " without"));
        NewObject();
        AddDisplay();
        Add<ModularPopupBridge>()->hideOnPrimaryButtonClick = false;
        // Built inside the first round, after NewObject and before Assemble; later rounds reuse
        // it.
        if (message == nullptr) {
            message = AddMessages();
        }
        auto* enemies = Add<Enemies>();
        // An enemy is alive in all four cases, so in the cases without a trigger only the null
        // enemyTrigger can let the click through.
        enemies->alive = true;
        IEnemyTrigger* set = c.withTrigger ? enemies : nullptr;
        auto* taps = Add<RecordedTaps>();
        auto* turns = Add<Turns>();
        if (std::string(c.handler) == "rotation") {
            auto* rotate = Add<ModularPopupInteractWithRotationStepsSequence>();
            rotate->rotationStepsSequence = turns;
            rotate->enemyTrigger = set;
        } else {
            auto* start = Add<ModularPopupStartTapAnimation>();
            start->tapAnimationSequence = taps;
            start->enemyTrigger = set;
        }
        Assemble();
        trigger->Enter();
        PrimaryButton()->ForceClick();
        // Both recorders are added in each round but only one is wired to a handler, so the sum is
        // the number of actions started, whichever handler is under test.
        const int started = taps->starts + turns->turns;
        if (!c.withTrigger) {
            EXPECT_EQ(started, 1) << "a missing trigger counts as one without enemies";
            EXPECT_FALSE(message->gameObject()->ActiveSelf());
            continue;
        }
        EXPECT_EQ(started, 0);
        ASSERT_TRUE(message->gameObject()->ActiveSelf());
        EXPECT_EQ(message->text->GetText(), "Enemies near!");
        // A message ends a quarter of its lifetime after it: 1.875 s for 1.5 s.
        scene.Run(1.8F);
        EXPECT_TRUE(message->gameObject()->ActiveSelf());
        // The first run stops at 1.8 s, 0.075 s short of the message's end; this one reaches 2.0
        // s, 0.125 s past it, which leaves room for the frame before the animation starts.
        scene.Run(0.2F);
        EXPECT_FALSE(message->gameObject()->ActiveSelf());
    }
}

// The rotation handler turns the piece once per click; the popup the bridge hid on the click
// comes back when the turn ends.
TEST_F(ModularPopupTest, ARotationClickTurnsThePieceAndThePopupReturnsWhenTheTurnEnds) {
    AddDisplay();
    Add<ModularPopupBridge>();
    auto* turns = Add<Turns>();
    Add<ModularPopupInteractWithRotationStepsSequence>()->rotationStepsSequence = turns;
    Assemble();
    trigger->Enter();
    PrimaryButton()->ForceClick();
    EXPECT_EQ(turns->turns, 1);
    EXPECT_FALSE(Shown()) << "hidden while it turns";
    // Runs the callback the handler gave to Rotate. The player has not left the trigger, so the
    // popup is wanted again.
    turns->EndTurn();
    EXPECT_TRUE(Shown());
}

TEST_F(ModularPopupTest, AHandlerWithoutADisplayBeforeItLogsAndSubscribesNothing) {
    // Added before the display, so it is injected when the Gate has no display yet. Adding one
    // afterwards does not repair it: the click below reaches the button but not this handler.
    auto* activator = Add<ModularPopupGameObjectsActivator>();
    AddDisplay();
    Add<ModularPopupBridge>()->hideOnPrimaryButtonClick = false;
    engine::LogCapture log;
    Assemble();
    int completions = 0;
    const engine::ScopedSubscription heard8(activator->OnComplete(), [&] { ++completions; });
    trigger->Enter();
    PrimaryButton()->ForceClick();
    EXPECT_EQ(completions, 0);
    bool logged = false;
    for (const engine::LogEntry& entry : log.Entries()) {
        logged |=
            entry.message.find("[ModularPopupGameObjectsActivator] Gate has no popup display") !=
            std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(ModularPopupTest, TwoEquallyLongClipsCompleteWhenTheSecondEnds) {
    AddDisplay();
    Add<ModularPopupBridge>()->hideOnPrimaryButtonClick = false;
    auto* animations = Add<ModularPopupPlayAnimations>();
    std::vector<engine::AnimationPlayer*> players;
    for (const char* name : {"Left", "Right"}) {
        engine::GameObject* part = scene.GetWorld().CreateGameObject(name);
        players.push_back(part->AddComponent<engine::AnimationPlayer>());
        auto clip = std::make_shared<engine::AnimationClip>();
        // Equal lengths make the tie: neither clip is the longer one, so the test shows which of
        // the two the handler waits for.
        clip->length = 2.0F;
        PopupAnimationTuple tuple;
        tuple.animancer = players.back();
        tuple.clip.clip = engine::AssetRef<engine::AnimationClip>(name, clip);
        tuple.clip.fadeDuration = 0.0F;
        animations->animationTuples.push_back(tuple);
    }
    Assemble();
    int completions = 0;
    const engine::ScopedSubscription done(animations->OnComplete(), [&] { ++completions; });
    trigger->Enter();
    PrimaryButton()->ForceClick();
    // 2.2 s covers both 2.0 s clips. Two clips ended but the count is 1, so completion is raised
    // once per click, not once per clip.
    scene.Run(2.2F);
    EXPECT_EQ(completions, 1);
    PrimaryButton()->ForceClick();
    // Switched off after the click, so the second clip cannot reach its end. The first one still
    // does, and the count staying at 1 shows that its end alone completes nothing.
    players[1]->gameObject()->SetActive(false);  // only the first one plays to its end
    scene.Run(2.2F);
    EXPECT_EQ(completions, 1);
}

TEST_F(ModularPopupTest, ACompletedDefendZoneLeavesThePopupTriggerOffAndCompletesOnce) {
    // Not the Gate's StandIn, which the fixture calls trigger: the handler switches this object
    // off and on, while the popup follows the StandIn.
    engine::GameObject* triggerObject = scene.GetWorld().CreateGameObject("PopupTrigger");
    AddDisplay();
    Add<ModularPopupBridge>();
    auto* zone = Add<Zone>();
    auto* start = Add<ModularPopupStartDefendZone>();
    start->defendZone = zone;
    start->modularPopupTrigger = triggerObject;
    Assemble();
    int completions = 0;
    const engine::ScopedSubscription done(start->OnComplete(), [&] { ++completions; });
    trigger->Enter();
    PrimaryButton()->ForceClick();
    EXPECT_TRUE(zone->active);
    EXPECT_FALSE(triggerObject->ActiveSelf()) << "no popup while the zone runs";
    EXPECT_FALSE(Shown());
    // Completion must leave the trigger object off for good, not merely while the zone is active,
    // and must be reported once.
    start->Complete();
    EXPECT_FALSE(triggerObject->ActiveSelf());
    EXPECT_EQ(completions, 1);
}

TEST_F(ModularPopupTest, TheLiftPopupOffersTheRideFromTheFloorBeingReached) {
    localization.texts["GO_UP"] = "Up";
    localization.texts["GO_DOWN"] = "Down";
    AddDisplay();
    Add<ModularPopupBridge>();
    auto* lift = Add<Lift>();
    Add<ModularPopupMoveLift>()->lift = lift;
    Add<ModularPopupSetLiftVisuals>()->lift = lift;
    Assemble();
    // The label is set by the end of Assemble, before the popup has been shown: the lift starts on
    // the first floor, so it offers "Up".
    EXPECT_EQ(PrimaryButton()->GetText(), "Up");
    trigger->Enter();
    PrimaryButton()->ForceClick();  // rides up: the bridge hides the popup
    EXPECT_FALSE(lift->IsOnFirstFloor());
    // The ride has only begun, yet the label already reads "Down", because the lift flips its
    // floor before raising the start event.
    EXPECT_EQ(PrimaryButton()->GetText(), "Down");
    EXPECT_FALSE(Shown());
    // Arrival brings the popup back without a new Enter, since the player rode along inside the
    // trigger.
    lift->completed.Raise();
    EXPECT_TRUE(Shown());
}

TEST_F(ModularPopupTest, TheObjectiveIsCompletedByClickUnlessItWasDoneAtLoad) {
    struct Case {
        std::vector<std::string> doneAtLoad;
        std::vector<std::string> afterTwoClicks;
    };
    const std::vector<Case> cases = {
        {{}, {"pump", "pump"}},  // fixed at load: the second click completes again
        {{"pump"}, {"pump"}},
    };
    for (const Case& c : cases) {
        // Seeded before Assemble, because the handler decides at load whether the objective is
        // done. In the first case the list already holds "pump" after one click, yet the second
        // click adds another; in the second case neither click adds anything.
        objectives.completions = c.doneAtLoad;
        NewObject();
        AddDisplay();
        Add<ModularPopupBridge>()->hideOnPrimaryButtonClick = false;
        Add<ModularPopupObjectiveCompletion>()->objectiveId = "pump";
        Assemble();
        // The player does not enter in this test; ForceClick reaches the handler without the popup
        // having been shown.
        PrimaryButton()->ForceClick();
        PrimaryButton()->ForceClick();
        EXPECT_EQ(objectives.completions, c.afterTwoClicks);
    }
}

}  // namespace
}  // namespace game
