/*
 * Takes a CisternPump and its popup through pumping, skipping, claiming, reloading and
 * re-enabling, with fakes bound in a DI container. Progress lives outside the pump, in Timers
 * under the pump's guid and in the completions of Objectives, so Load can destroy the pump and
 * build another that picks up the same state. A click on the primary button starts the timer, a
 * tick after the clock has moved updates bars and liquids, and at the end the same button becomes
 * the claim. Saved state is restored when the objectives report their start, or at once if they
 * had started before the load. Load has to come before any use of `pump` or `popup`, which are
 * null until then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/ICustomProgressService.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/objectives/IObjectivesInitialization.h"
#include "foundation/contracts/objectives/ISceneObjectives.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IPlayerProximityTrigger.h"
#include "foundation/frame/UpdateService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/utils/DateConversions.h"
#include "foundation/utils/TimeHelper.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/FakeSceneService.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/popups/CisternPump.h"
#include "ui/popups/CisternPumpModularPopup.h"
#include "ui/popups/ModularPopupDisplay.h"

namespace game {
namespace {

// Lets a test play the player's arrival and departure by raising the two events.
class Proximity : public engine::Component, public IPlayerProximityTrigger {
public:
    engine::Event<>& OnEnterTrigger() override { return enter; }
    engine::Event<>& OnExitTrigger() override { return exit; }
    // Constant, so a player already standing in the trigger is never reported; only the events
    // speak.
    bool PlayerInTrigger() const override { return false; }
    engine::Event<> enter;
    engine::Event<> exit;
};

// Timers against a clock the test moves, as the saved record keeps them across loads.
class Timers : public ICustomProgressService {
public:
    // `start` is in the same whole seconds as `now`, and `duration` is in seconds too.
    struct Timer {
        std::int64_t start = 0;
        float duration = 0.0F;
    };
    // Overwrites an existing record with the current time. Tests rely on this: an unwanted second
    // start shows as a changed start time.
    void StartProgress(const std::string& guid, float duration) override {
        timers[guid] = {now, duration};
    }
    std::int64_t GetProgress(const std::string& guid) override {
        // The check also keeps operator[] from inserting an empty timer, which would make
        // HasProgress true from then on.
        return HasProgress(guid) ? timers[guid].start : 0;
    }
    void RemoveProgress(const std::string& guid) override { timers.erase(guid); }
    bool HasProgress(const std::string& guid) override { return timers.contains(guid); }
    float GetDuration(const std::string& guid) override {
        return HasProgress(guid) ? timers[guid].duration : 0.0F;
    }
    // Elapsed time is capped at the duration, so a finished timer compares equal: 30 s into a 10 s
    // timer gives 10 >= 10. A duration of 0 is complete at once, as 0 >= 0.
    bool IsProgressCompleted(const std::string& guid) override {
        return HasProgress(guid) && GetTimeElapsed(guid) >= timers[guid].duration;
    }
    float GetTimeElapsed(const std::string& guid) override {
        if (!HasProgress(guid)) {
            return 0.0F;
        }
        const Timer& timer = timers[guid];
        // The subtraction is done in 64-bit integers before the conversion, because a float near
        // 1.8 billion can only step by 128 and would lose the seconds. A start later than `now`
        // gives 0. The duration must not be negative, since std::clamp needs its bounds in order.
        return std::clamp(static_cast<float>(now - timer.start), 0.0F, timer.duration);
    }
    void UpdateStartTime(const std::string& guid, std::int64_t newStartTime) override {
        // Keeps the duration and moves only the start, which is how an earlier start makes a
        // running timer complete.
        timers[guid].start = newStartTime;
    }
    std::map<std::string, Timer> timers;
    // Moves only when a test changes it, so elapsed times are exact and do not depend on how long
    // the test takes.
    std::int64_t now = 1'800'000'000;
};

// One object stands behind three interfaces, so completions, events and the started flag seen by
// the pump agree with each other.
class Objectives : public ISceneObjectives,
                   public IObjectiveIdEvents,
                   public IObjectivesInitialization {
public:
    bool IsObjectiveCompleted(const std::string& id) override {
        return std::find(completions.begin(), completions.end(), id) != completions.end();
    }
    // Appends without looking for duplicates, so that a second claim would show as a larger count.
    void CompleteSceneObjectives(const std::string& id) override { completions.push_back(id); }
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return idCompleted; }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override { return idStarted; }
    std::string CurrentObjectiveId() override { return current; }
    engine::Event<>& OnInitialized() override { return initialized; }
    bool IsInitialized() const override { return started; }
    // An objective start, as the objective dialog makes after each refresh.
    void StartObjective() {
        // Set before the event is raised, so a listener that asks IsInitialized while handling it
        // gets true.
        started = true;
        initialized.Raise();
    }

    std::vector<std::string> completions;
    std::string current;
    engine::Event<const std::string&> idCompleted;
    engine::Event<const std::string&> idStarted;
    engine::Event<> initialized;
    // Raising `initialized` directly leaves this false; tests use that to tell a restore by event
    // from a restore on load.
    bool started = false;
};

// Keeps each request with its callback, so a test can act as the skip dialog and report a new
// start time.
class SkipDialogs : public IPaidSkipDialogs {
public:
    void OpenPaidSkipProgress(PaidSkipProgressRequest request) override {
        requests.push_back(std::move(request));
    }
    void OpenPaidGetResource(PaidGetResourceRequest) override {}
    std::vector<PaidSkipProgressRequest> requests;
};

// The scene's text and image parts, as the popup's references take them.
class Label : public engine::Text {
public:
    static void Describe(engine::Schema<Label>& s) { s.Implements<engine::Text>(); }
};
class Picture : public engine::Image {
public:
    static void Describe(engine::Schema<Picture>& s) { s.Implements<engine::Image>(); }
};

// Parses the popup's template afresh on each call, against one registry shared by all calls. In
// the JSON each "ref" names an "id" below it: "timer" and "bars" are whole objects, the other ids
// are components.
std::shared_ptr<const engine::Template> PumpPopupTemplate() {
    static engine::TypeRegistry types;
    // Every Load comes through here, so the first registered name serves as the mark that the
    // registry is already filled.
    if (types.Find("Button") == nullptr) {
        types.Register<Button>("Button");
        types.Register<ProgressBar>("ProgressBar");
        types.Register<Label>("Label");
        types.Register<Picture>("Picture");
        types.Register<CisternPumpModularPopup>("CisternPumpModularPopup");
    }
    const std::string json = R"({"objects": [{"name": "PumpPopup", "components": [
        {"type": "CisternPumpModularPopup", "fields": {
            "icon": {"ref": "icon"}, "primaryButtonText": {"ref": "primaryText"},
            "timerHolder": {"ref": "timer"}, "timerText": {"ref": "timerText"},
            "progressHolder": {"ref": "bars"}, "leftProgressbar": {"ref": "left"},
            "rightProgressbar": {"ref": "right"}, "primaryButton": {"ref": "primary"},
            "skipPumpingButton": {"ref": "skip"}}}],
      "children": [
        {"name": "Icon", "components": [{"type": "Picture", "id": "icon"}]},
        {"name": "Primary", "components": [{"type": "Button", "id": "primary"},
                                           {"type": "Label", "id": "primaryText"}]},
        {"name": "Timer", "id": "timer", "children": [
            {"name": "TimerText", "components": [{"type": "Label", "id": "timerText"}]}]},
        {"name": "Bars", "id": "bars", "children": [
            {"name": "Left", "components": [{"type": "ProgressBar", "id": "left"}]},
            {"name": "Right", "components": [{"type": "ProgressBar", "id": "right"}]}]},
        {"name": "Skip", "components": [{"type": "Button", "id": "skip"}]}]}]})";
    engine::TemplateParseResult parsed = engine::ParseTemplate(json, "PumpPopup.json", {&types});
    // A non-fatal check, because the fatal kind returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// The two keys are separate: the guid finds the timer, the objective id finds the completion. A
// pump can have an ended timer and an objective that is still open.
constexpr const char* kPumpGuid = "pump-1";
constexpr const char* kObjective = "fill-cistern";

// A pump as a scene holds it: display first, then the pump, with two liquids and two hoses.
// Each `Load` builds it anew over the same timers and objectives, as a scene reload does.
class CisternPumpTest : public ::testing::Test {
protected:
    CisternPumpTest() : ui(scene.RootCanvas()) {
        configs.service.Load();
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            localization);
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        container.Bind<ICustomProgressService>().To<Timers>().FromInstance(timers);
        // All three interfaces resolve to the same instance; with separate ones a completion or
        // start would be visible through one and not the others.
        container.Bind<ISceneObjectives, IObjectiveIdEvents, IObjectivesInitialization>()
            .To<Objectives>()
            .FromInstance(objectives);
        container.Bind<IPaidSkipDialogs>().To<SkipDialogs>().FromInstance(skips);
        container.Bind<InstantiatorProvider>().FromInstance(provider);
        container.Bind<IUpdateService>().To<UpdateService>().FromInstance(updates);
        // Comes after every binding and before Load asks the container to inject a pump.
        container.Build();
        engine::RectTransform& rect = scene.AddRect("Notifications");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        notifications = rect.gameObject()->AddComponent<ActionCompletedNotificationDialog>();
        // Makes the dialog known to the fake UI manager, which is how the pump's toasts end up
        // where Toasts counts them.
        ui.Register(*notifications);
    }

    // Replaces the pump and its popup but leaves timers and objectives as they are. Pointers taken
    // from an earlier load, such as `popup` or `hoseOn`, are reassigned here and old copies must
    // not be kept.
    void Load(float duration = 10.0F, float startValue = 0.3F) {
        if (object != nullptr) {
            object->Destroy();
        }
        // Held in an optional so that it can be ended part-way through the function, once the
        // fields are set and the object is injected.
        std::optional<engine::World::DormantScope> dormant(scene.GetWorld());
        object = scene.GetWorld().CreateGameObject("Pump");
        trigger = object->AddComponent<Proximity>();
        auto* display = object->AddComponent<ModularPopupDisplay>();
        display->playerProximityTrigger = trigger;
        display->popupPrefab = engine::AssetRef<engine::Template>("PumpPopup", PumpPopupTemplate());
        pump = object->AddComponent<CisternPump>();
        pump->guid = kPumpGuid;
        pump->objectiveGuid = kObjective;
        pump->duration = duration;
        pump->startValue = startValue;
        // Each pair is the height when empty and when full. The ranges differ, so mixing up left
        // and right would show in the levels.
        pump->leftLiquidHeight = {0.0F, 2.0F};
        pump->rightLiquidHeight = {1.0F, 3.0F};
        pump->leftLiquid =
            scene.GetWorld().CreateGameObject("Left", *object->transform())->transform();
        pump->rightLiquid =
            scene.GetWorld().CreateGameObject("Right", *object->transform())->transform();
        hoseOn = scene.GetWorld().CreateGameObject("HoseOn", *object->transform());
        // The hoses start in opposite states, so the start of pumping has to change both.
        hoseOn->SetActive(false);
        hoseOff = scene.GetWorld().CreateGameObject("HoseOff", *object->transform());
        pump->hoseToEnable = hoseOn->transform();
        pump->hoseToDisable = hoseOff->transform();
        // Has to precede the end of the dormant scope: the components need their services by the
        // time they come alive.
        container.Instantiator().InjectGameObject(*object);
        dormant.reset();
        // Read only after the scope has ended, when the display has made its popup from the
        // template.
        popup = dynamic_cast<CisternPumpModularPopup*>(display->ModularPopup());
        ASSERT_NE(popup, nullptr);
    }
    // Moves the clock first and then ticks the pump directly, without the update service. Run(0)
    // is a plain tick at the current time.
    void Run(std::int64_t seconds) {
        timers.now += seconds;
        pump->Tick();
    }
    float LeftBar() const { return popup->leftProgressbar->Value(); }
    float RightBar() const { return popup->rightProgressbar->Value(); }
    float LeftLevel() const { return pump->leftLiquid->LocalPosition().y; }
    float RightLevel() const { return pump->rightLiquid->LocalPosition().y; }
    // Looks at each part's own flag, not at the popup's, so it can hold while the popup as a whole
    // is hidden.
    bool Pumping() const {
        return popup->skipPumpingButton->gameObject()->ActiveSelf() &&
               popup->timerHolder->ActiveSelf() &&
               !popup->primaryButton->gameObject()->ActiveSelf();
    }
    // The caption matters here, because the primary button is also the one that starts the
    // pumping.
    bool Claimable() const {
        return popup->primaryButton->gameObject()->ActiveSelf() &&
               popup->primaryButtonText->GetText() == "CLAIM" &&
               !popup->skipPumpingButton->gameObject()->ActiveSelf() &&
               !popup->progressHolder->ActiveSelf();
    }
    // Counts over the whole test, across loads, so tests that load repeatedly compare with a count
    // taken earlier.
    std::size_t Toasts() const { return notifications->Received().size(); }

    // Outlives the scene, whose pump leaves it as the scene goes.
    UpdateService updates{std::vector<IUpdatable*>{}};
    engine::UiTestScene scene;
    // Declared after `scene`, because its constructor argument comes from the scene's root canvas.
    testing::FakeUiManager ui;
    test_support::FakeSceneService scenes;
    test_support::FakeLocalization localization;
    testing::FakeSounds sounds;
    config_test::ServiceRig configs;
    Timers timers;
    Objectives objectives;
    SkipDialogs skips;
    // Members are destroyed in reverse order, so the container goes before the scene and the fakes
    // bound in it. The provider below is initialised from it and has to follow it.
    engine::DiContainer container{scene.GetWorld()};
    InstantiatorProvider provider{container.Instantiator()};
    ActionCompletedNotificationDialog* notifications = nullptr;
    engine::GameObject* object = nullptr;
    Proximity* trigger = nullptr;
    engine::GameObject* hoseOn = nullptr;
    engine::GameObject* hoseOff = nullptr;
    CisternPump* pump = nullptr;
    CisternPumpModularPopup* popup = nullptr;
};

TEST_F(CisternPumpTest, PumpingMovesBarsAndLiquidsFromTheStartValueToTheClaim) {
    Load(10.0F, 0.3F);
    popup->primaryButton->ForceClick();
    EXPECT_TRUE(timers.HasProgress(kPumpGuid));
    EXPECT_TRUE(Pumping());
    EXPECT_TRUE(hoseOn->ActiveSelf());
    EXPECT_FALSE(hoseOff->ActiveSelf());

    struct Step {
        // Seconds added by this step, not the total since the start.
        std::int64_t seconds;
        float left;
        float right;
    };
    // The right side drains from the start value and the left side holds the rest. With 0.3 and 10
    // s, after 5 s the right is 0.3 * (1 - 5/10) = 0.15 and the left 1 - 0.15 = 0.85; after 10 s
    // they are 0 and 1.
    for (const Step step : {Step{0, 0.7F, 0.3F}, Step{5, 0.85F, 0.15F}, Step{5, 1.0F, 0.0F}}) {
        SCOPED_TRACE(step.left);
        Run(step.seconds);
        EXPECT_NEAR(LeftBar(), step.left, 1e-4F);
        EXPECT_NEAR(RightBar(), step.right, 1e-4F);
        EXPECT_NEAR(LeftLevel(), 2.0F * step.left, 1e-4F);
        // The right liquid lies between 1 and 3, so a share of 0.3 gives 1 + 2 * 0.3 = 1.6, and an
        // empty side rests at 1 and not at 0.
        EXPECT_NEAR(RightLevel(), 1.0F + 2.0F * step.right, 1e-4F);
    }
    EXPECT_TRUE(Claimable());
    // Fatal on failure, since front() on an empty list is undefined.
    ASSERT_EQ(Toasts(), 1U);
    EXPECT_EQ(notifications->Received().front().titleInfo, "FUEL_PUMPING");
    EXPECT_EQ(notifications->Received().front().bodyInfo, "COMPLETED");
    Run(5);
    EXPECT_EQ(Toasts(), 1U) << "told once";
}

// The frame's update pass ticks the enabled pump to its end; a disabled one is left out.
TEST_F(CisternPumpTest, TheUpdateServiceTicksThePumpWhileItIsEnabled) {
    Load(10.0F, 0.3F);
    popup->primaryButton->ForceClick();
    // The clock is moved without Run, so that only the update service can tick the pump.
    timers.now += 4;
    object->SetActive(false);
    updates.Tick();
    EXPECT_NEAR(RightBar(), 0.3F, 1e-4F) << "a disabled pump is not ticked";

    object->SetActive(true);
    updates.Tick();
    // The 4 s passed while the pump was disabled, yet they count, because progress comes from the
    // timer's start: 0.3 * (1 - 4/10) = 0.18.
    EXPECT_NEAR(RightBar(), 0.18F, 1e-4F);
    timers.now += 6;
    updates.Tick();
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(Toasts(), 1U);
}

TEST_F(CisternPumpTest, AReloadDuringPumpingResumesFromTheTimer) {
    Load();
    popup->primaryButton->ForceClick();
    const std::int64_t started = timers.GetProgress(kPumpGuid);
    timers.now += 4;
    Load();
    EXPECT_FALSE(Pumping()) << "waits for the objectives";
    // Raised without setting `started`, so the restore is brought about by the event alone.
    objectives.initialized.Raise();
    EXPECT_TRUE(Pumping());
    // A tick without any time passing, after which the text and the bars are read: 10 - 4 = 6 s
    // are left, a share of 0.6.
    Run(0);
    EXPECT_EQ(popup->timerText->GetText(),
              Helper::Time().SecondsToFormattedTime(6.0, localization));
    EXPECT_NEAR(RightBar(), 0.3F * 0.6F, 1e-4F);
    popup->primaryButton->ForceClick();
    // The clock is 4 s further on, so a second StartProgress would have stored a different start.
    EXPECT_EQ(timers.GetProgress(kPumpGuid), started) << "the start action is off while pumping";
}

// Finished while away: claimable with one toast; the claim hides the popup and completes the
// objective only while it is the current one.
TEST_F(CisternPumpTest, ATimerEndedWhileAwayLoadsClaimableAndTheClaimCompletesTheCurrentObjective) {
    for (const bool current : {true, false}) {
        SCOPED_TRACE(current);
        // Without this the completion from the first pass would make the second pump load as
        // already claimed.
        objectives.completions.clear();
        objectives.current = current ? kObjective : "another";
        const std::size_t before = Toasts();
        // Started 30 s ago with a duration of 10 s, so it is complete before the pump exists.
        timers.timers[kPumpGuid] = {timers.now - 30, 10.0F};
        Load();
        // No trigger is raised in this test, so the popup is shown by hand to make its hiding by
        // the claim observable.
        popup->gameObject()->SetActive(true);
        objectives.initialized.Raise();
        EXPECT_TRUE(Claimable());
        EXPECT_EQ(Toasts(), before + 1);
        EXPECT_NEAR(LeftLevel(), 2.0F, 1e-4F);
        EXPECT_NEAR(RightLevel(), 1.0F, 1e-4F);
        Run(1);
        EXPECT_EQ(Toasts(), before + 1);

        popup->primaryButton->ForceClick();
        EXPECT_FALSE(popup->gameObject()->ActiveSelf());
        EXPECT_EQ(objectives.completions.size(), current ? 1U : 0U);
        // The claim hid the popup; it is shown again to try a second claim.
        popup->gameObject()->SetActive(true);
        popup->primaryButton->ForceClick();
        EXPECT_EQ(objectives.completions.size(), current ? 1U : 0U) << "claimed once";
        EXPECT_TRUE(timers.HasProgress(kPumpGuid)) << "the timer stays";
    }
}

TEST_F(CisternPumpTest, APumpWhoseObjectiveIsCompletedLoadsClaimedSilently) {
    // The same ended timer as in the test above, but here the completed objective takes
    // precedence: no toast and no claim.
    timers.timers[kPumpGuid] = {timers.now - 30, 10.0F};
    objectives.completions = {kObjective};
    objectives.current = kObjective;
    Load();
    objectives.initialized.Raise();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(Toasts(), 0U);
    trigger->enter.Raise();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "nothing is offered again";
    popup->primaryButton->ForceClick();
    // The single entry is the one put in above; the click added none.
    EXPECT_EQ(objectives.completions.size(), 1U);
}

TEST_F(CisternPumpTest, AClaimedPumpIsNotShownOnTheNextTriggerEntry) {
    objectives.current = kObjective;
    // With no duration the first click below starts and finishes the pumping, and the second one
    // claims.
    Load(0.0F);
    trigger->enter.Raise();
    popup->primaryButton->ForceClick();
    popup->primaryButton->ForceClick();
    ASSERT_EQ(objectives.completions.size(), 1U);
    // The player leaves first, so that the next entry is a new one.
    trigger->exit.Raise();
    trigger->enter.Raise();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

// The objective dialog starts the current objective after every refresh; the saved state is
// restored on the first start only, and a pumping ended in play is not told again.
TEST_F(CisternPumpTest, LaterObjectiveStartsRestoreNothingAgain) {
    timers.timers[kPumpGuid] = {timers.now - 30, 10.0F};
    Load();
    objectives.StartObjective();
    objectives.StartObjective();
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(Toasts(), 1U);

    timers.timers.clear();
    Load();
    // The load above ran with the objectives still marked as started. The flag is cleared and the
    // pump loaded again, so the one played below has not yet seen an objective start.
    objectives.started = false;
    Load();
    popup->primaryButton->ForceClick();
    Run(10);
    // One toast from the restore in the first half and one from the pumping just finished in play.
    ASSERT_EQ(Toasts(), 2U);
    // The first start this pump sees comes after its timer has ended. Restoring from that timer
    // must not repeat the toast.
    objectives.StartObjective();
    objectives.StartObjective();
    EXPECT_EQ(Toasts(), 2U);
    EXPECT_TRUE(Claimable());
}

TEST_F(CisternPumpTest, APumpEnabledAfterTheObjectivesStartedRestoresAtOnce) {
    objectives.started = true;
    timers.timers[kPumpGuid] = {timers.now - 4, 10.0F};
    Load();
    // True without any event: the pump found the objectives already started as it was enabled.
    EXPECT_TRUE(Pumping());
    objectives.initialized.Raise();
    EXPECT_TRUE(Pumping());
}

// Switched off and on, the primary button keeps the action of the pump's state.
TEST_F(CisternPumpTest, ReEnablingKeepsTheClaimAndAClaimedPumpOffersNothing) {
    objectives.current = kObjective;
    Load();
    objectives.StartObjective();
    popup->primaryButton->ForceClick();
    const std::int64_t started = timers.GetProgress(kPumpGuid);
    Run(10);
    ASSERT_TRUE(Claimable());
    object->SetActive(false);
    object->SetActive(true);
    // Moves the clock on so that a new start would be told apart from the recorded one.
    timers.now += 5;
    popup->primaryButton->ForceClick();
    EXPECT_EQ(timers.GetProgress(kPumpGuid), started) << "the claim, not a new start";
    EXPECT_EQ(objectives.completions.size(), 1U);

    object->SetActive(false);
    object->SetActive(true);
    // Shown by hand, because the claim has hidden it and the clicks should meet a visible popup.
    popup->gameObject()->SetActive(true);
    popup->primaryButton->ForceClick();
    popup->skipPumpingButton->ForceClick();
    EXPECT_EQ(timers.GetProgress(kPumpGuid), started);
    EXPECT_EQ(objectives.completions.size(), 1U);
    // The skip button is without effect too once the pump is claimed.
    EXPECT_TRUE(skips.requests.empty());
}

TEST_F(CisternPumpTest, APumpWithoutDurationIsDoneAtOnce) {
    Load(0.0F);
    popup->primaryButton->ForceClick();
    // No Run lies in between, so the click alone takes the pump to its end, toast included.
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(Toasts(), 1U);
}

TEST_F(CisternPumpTest, TheSkipOffersTheTimerRoundedAndAnEarlierStartCompletesIt) {
    struct Case {
        float duration;
        int offered;
    };
    // The pair fixes the rounding as half to even: 12.5 gives 12 and 13.5 gives 14. Rounding
    // halves up would give 13 for the first, and truncation would give 13 for the second.
    for (const Case c : {Case{12.5F, 12}, Case{13.5F, 14}}) {
        SCOPED_TRACE(c.duration);
        // Keeps front() below pointing at the request of this pass.
        skips.requests.clear();
        timers.timers.clear();
        Load(c.duration);
        const std::size_t before = Toasts();
        popup->primaryButton->ForceClick();
        popup->skipPumpingButton->ForceClick();
        ASSERT_EQ(skips.requests.size(), 1U);
        const PaidSkipProgressRequest& request = skips.requests.front();
        EXPECT_EQ(request.duration, c.offered);
        EXPECT_EQ(request.startTime, Helper::Time().ToFormattedDateTime(
                                         Extensions::ToDateTime(timers.GetProgress(kPumpGuid))));
        EXPECT_EQ(request.source, "skip_progress:CisternPump");
        EXPECT_EQ(request.skipWithWatchAdAnalyticsKey, "AD_REWARDED_GENERIC_SKIP");
        EXPECT_EQ(request.skipWithGemsAnalyticKey, "AD_REWARDED_GENERIC_SKIP");
        EXPECT_EQ(request.adData.identifier, "cisternPump");

        // Acts as the skip dialog reporting a start 100 s before now, which is beyond both
        // durations, so the timer is complete at once.
        request.onStartTimeUpdated(
            Helper::Time().ToFormattedDateTime(Extensions::ToDateTime(timers.now - 100)));
        EXPECT_TRUE(Claimable());
        EXPECT_EQ(Toasts(), before) << "told on the next frame";
        // The clock stays where it is; the tick alone brings the toast.
        Run(0);
        EXPECT_EQ(Toasts(), before + 1);
    }
}

}  // namespace
}  // namespace game
