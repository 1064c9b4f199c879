/*
 * Checks when the floating widgets above world targets fade in and out, and what their buttons
 * open. Widget builds one with its parts wired and injected, Setup ties it to the target, and
 * Frames steps the scene so that tweens advance. The UI manager's `worldToUi` answer stands for
 * the camera: it says where the target is and whether it is on screen. Rescue, objective and
 * connection state sit in fakes that the tests change between frames, and the canvas group's alpha
 * shows the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "config/records/NpcConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/nests/IZombieNestsEntry.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "hub/npcs/ScientistFloatingExpandingWidget.h"
#include "hub/radio/RadioFloatingWidgets.h"
#include "hub/radio/RadioStationDialog.h"
#include "objectives/Objective.h"
#include "objectives/ObjectiveSystem.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "tests/ui/UiFixture.h"

namespace floating_test {
namespace {

using namespace game;

// Links the scavenger widget's NpcConfig to the entry a test adds to Npcs::saved.
constexpr const char* kScavenger = "1f86031c-5285-4dfc-ac81-a9425960a057";

// No test raises these events, so a change to `saved` is noticed only when a widget asks
// IsNpcSaved again.
class Npcs : public INpcService {
public:
    engine::Event<const std::string&>& OnNpcSave() override { return saved_; }
    void RefreshEncounters() override {}
    engine::Event<>& OnEncounterRefresh() override { return refresh_; }
    const std::vector<INpcEncounter*>& NpcEncounters() override { return encounters_; }
    bool IsNpcSaved(const std::string& guid) override { return saved.contains(guid); }
    std::set<std::string> saved;

private:
    engine::Event<const std::string&> saved_;
    engine::Event<> refresh_;
    std::vector<INpcEncounter*> encounters_;
};

// Answers from a set the tests fill. Filling it raises nothing; a completion as it happens is
// announced separately through the ObjectiveSystem's event.
class Completed : public ICompletedObjectives {
public:
    bool IsObjectiveCompleted(const std::string& guid) override { return done.contains(guid); }
    std::set<std::string> done;
};

// Counts the openings, so a test can tell exactly one from several.
class Nests : public IZombieNestsEntry {
public:
    bool IsPlayedAtLeastOnce() override { return false; }
    void OpenZombieNestsMap() override { ++opened; }
    int opened = 0;
};

// The floating widgets over a target the UI manager reports on screen or off it.
class FloatingWidgets : public game::testing::UiFixture {
protected:
    // The fakes go into a sub-container, built here once every member exists. The target starts on
    // screen, so a test has to ask for the opposite.
    FloatingWidgets() {
        widgets->Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(clock);
        widgets->Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        widgets->Bind<INpcService>().To<Npcs>().FromInstance(npcs);
        widgets->Bind<ICompletedObjectives>().To<Completed>().FromInstance(completed);
        widgets->Bind<IObjectiveSystem>().To<ObjectiveSystem>().FromInstance(objectives);
        widgets->Bind<IZombieNestsEntry>().To<Nests>().FromInstance(nests);
        widgets->Build();
        target = scene.GetWorld().CreateGameObject("Target")->transform();
        OnScreen(true);
    }
    // A test may end offline; the connection comes back while the clock and the widgets still
    // exist.
    ~FloatingWidgets() override { clock.hasConnection = true; }

    // Sets the references a widget works with and injects last, under the dormant guard. The
    // caller must still call Setup, which gives it a target.
    template <typename W>
    W& Widget() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("Widget");
        auto* widget = root.gameObject()->AddComponent<W>();
        widget->rectTransform = &root;
        widget->canvasGroup = root.gameObject()->AddComponent<engine::CanvasGroup>();
        widget->yOffset = 2.0F;
        widget->actionButton = scene.AddRect("Action", &root).gameObject()->AddComponent<Button>();
        widgets->Instantiator().InjectGameObject(*root.gameObject());
        return *widget;
    }
    // The config is attached after injection but before the caller's Setup, the point at which the
    // rescue is looked up by this id.
    ScavengerFloatingInfoWidget& Scavenger() {
        auto& widget = Widget<ScavengerFloatingInfoWidget>();
        auto config = std::make_shared<NpcConfig>();
        config->Id = kScavenger;
        widget.npcConfig = engine::AssetRef<NpcConfig>("Npc Scavenger", std::move(config));
        return widget;
    }
    // Replaces the whole answer, positions included. A test that moves `uiPosition` must do so
    // after this call, and the next call puts it back to (4, 5, 0).
    void OnScreen(bool onScreen) {
        ui.worldToUi = {{4.0F, 5.0F, 0.0F}, {4.0F, 5.0F, 0.0F}, onScreen};
    }
    // Steps of 1/60 s: the 12 frames used in most tests make 0.2 s, enough for a 0.15 s fade to
    // finish.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step(1.0F / 60.0F);
        }
    }
    static float Alpha(const BaseFloatingExpandingWidget& widget) {
        return widget.canvasGroup->Alpha();
    }

    std::unique_ptr<engine::DiContainer> widgets = container.CreateSubContainer();
    test_support::FakeTimeService clock;
    test_support::FakeSceneService scenes;
    test_support::FakeSaveDataService saves;
    // Takes `saves` and `scenes`, which therefore have to be declared above it.
    ObjectiveSystem objectives{saves, scenes};
    Npcs npcs;
    Completed completed;
    Nests nests;
    engine::Transform* target = nullptr;
};

// Over a target on screen the widget fades in within 0.15 s and sits above it; off screen it
// fades out in the same time and keeps its place; each change starts one fade.
TEST_F(FloatingWidgets, ATargetLeavingAndReturningFadesTheWidgetOnceEachWay) {
    auto& widget = Widget<RadioStationFloatingExpandingWidget>();
    widget.Setup(*target, 3.0F);
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0F);
    // Setup alone leaves the alpha at 0; the first frame finds the target on screen and starts the
    // fade.
    Frames(1);
    EXPECT_TRUE(widget.Visible());
    EXPECT_EQ(scene.Tweens().ActiveCount(), 1);
    Frames(9);  // 0.167 s
    EXPECT_FLOAT_EQ(Alpha(widget), 1.0F);
    // The expected place is the manager's answer itself, with no `yOffset` added on top.
    EXPECT_EQ(widget.rectTransform->Position(), engine::Vector3(4.0F, 5.0F, 0.0F));
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0);

    OnScreen(false);
    // A new place is offered while the target is off screen, so a widget that still followed it
    // would end up at (9, 9).
    ui.worldToUi.uiPosition = {9.0F, 9.0F, 0.0F};
    Frames(3);
    EXPECT_FALSE(widget.Visible());
    // Three frames are 0.05 s, so the fade is still running. One tween after three frames off
    // screen means the later frames did not start another.
    EXPECT_EQ(scene.Tweens().ActiveCount(), 1);
    Frames(7);
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0F);
    EXPECT_EQ(widget.rectTransform->Position(), engine::Vector3(4.0F, 5.0F, 0.0F));
    OnScreen(true);
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(widget), 1.0F);
}

// Faded out over a target off screen, the widget is gone for the player: a tap on its last
// place reaches no button; back on screen its button takes taps again.
TEST_F(FloatingWidgets, AFadedOutWidgetTakesNoTapAtItsLastPlace) {
    auto& widget = Widget<RadioStationFloatingExpandingWidget>();
    engine::RectTransform& action = *widget.actionButton->GetRectTransform();
    // The bare rect from Widget gets a size and an image, giving a real tap something to hit.
    // Other tests call ClickPerformed, which needs neither.
    action.SetSizeDelta({100.0F, 100.0F});
    action.gameObject()->AddComponent<engine::Image>();
    int clicks = 0;
    widget.actionButton->OnClick.Subscribe([&clicks] { ++clicks; });
    widget.Setup(*target, 3.0F);
    Frames(12);
    scene.Gestures().Tap(*action.gameObject());
    EXPECT_EQ(clicks, 1);

    OnScreen(false);
    Frames(12);
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0F);
    // The target is the same as for the first tap, so the unchanged count comes from the faded
    // widget and not from a different place.
    scene.Gestures().Tap(*action.gameObject());
    EXPECT_EQ(clicks, 1);

    OnScreen(true);
    Frames(12);
    scene.Gestures().Tap(*action.gameObject());
    EXPECT_EQ(clicks, 2);
}

// The radio's widget opens the radio station.
TEST_F(FloatingWidgets, TheRadioWidgetOpensTheRadioStation) {
    RadioStationDialog* station = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("RadioStationDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        station = rect.gameObject()->AddComponent<RadioStationDialog>();
        widgets->Instantiator().InjectGameObject(*rect.gameObject());
    }
    ui.Register(*station);
    // Inactive before the click, so being active afterwards can only come from the widget's
    // button.
    station->gameObject()->SetActive(false);
    auto& widget = Widget<RadioStationFloatingExpandingWidget>();
    widget.Setup(*target, 3.0F);
    // No frame has run since Setup; the click is made on the button directly and does not wait for
    // the fade.
    widget.actionButton->ClickPerformed();
    EXPECT_TRUE(station->IsActive());
}

// Before the scavenger is rescued his widget never shows; a rescue counts from the next
// set-up; without a connection it fades out while the radio's stays.
TEST_F(FloatingWidgets, TheScavengerWidgetWaitsForTheRescueAndGoesOffline) {
    auto& scavenger = Scavenger();
    auto& radio = Widget<RadioStationFloatingExpandingWidget>();
    scavenger.Setup(*target, 3.0F);
    radio.Setup(*target, 3.0F);
    Frames(12);
    EXPECT_FALSE(scavenger.CanBeShown());
    EXPECT_FLOAT_EQ(Alpha(scavenger), 0.0F);

    // Twelve frames at alpha 0 after the rescue show that the widget does not ask again every
    // frame; the second Setup is what picks it up.
    npcs.saved.insert(kScavenger);
    Frames(12);
    EXPECT_FLOAT_EQ(Alpha(scavenger), 0.0F);
    scavenger.Setup(*target, 3.0F);
    Frames(12);
    EXPECT_FLOAT_EQ(Alpha(scavenger), 1.0F);

    // Both widgets share this clock. The radio's is the control: its alpha of 1 shows that the
    // target is still on screen and the connection alone hid the scavenger's.
    clock.hasConnection = false;
    Frames(12);
    EXPECT_FLOAT_EQ(Alpha(scavenger), 0.0F);
    EXPECT_FLOAT_EQ(Alpha(radio), 1.0F);
}

// The scientist's widget shows the moment the nests objective completes and opens the nests
// map; it shows at once when the objective was done before.
TEST_F(FloatingWidgets, TheScientistWidgetShowsWhenTheNestsObjectiveCompletes) {
    auto& widget = Widget<ScientistFloatingExpandingWidget>();
    widget.Setup(*target, 3.0F);
    Frames(12);
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0F);

    // A foreign objective goes first, to show that the widget compares the id and does not react
    // to any completion.
    Objective* other = scene.GetWorld().CreateGameObject("Other")->AddComponent<Objective>();
    other->id = "00000000-0000-4000-8000-000000000000";
    objectives.OnObjectiveCompleted().Raise(*other);
    Frames(12);
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0F);
    Objective* nestsObjective =
        scene.GetWorld().CreateGameObject("Nests")->AddComponent<Objective>();
    nestsObjective->id = ScientistFloatingExpandingWidget::NESTS_OBJECTIVE;
    // `completed.done` is still empty here, so the widget must take the completion from the
    // event's objective and not from a new query.
    objectives.OnObjectiveCompleted().Raise(*nestsObjective);
    Frames(12);
    EXPECT_FLOAT_EQ(Alpha(widget), 1.0F);
    widget.actionButton->ClickPerformed();
    EXPECT_EQ(nests.opened, 1);

    // The other way in: the set already holds the objective when `later` is set up, and no event
    // follows for it.
    completed.done.insert(ScientistFloatingExpandingWidget::NESTS_OBJECTIVE);
    auto& later = Widget<ScientistFloatingExpandingWidget>();
    later.Setup(*target, 3.0F);
    Frames(12);
    EXPECT_FLOAT_EQ(Alpha(later), 1.0F);
}

}  // namespace
}  // namespace floating_test
