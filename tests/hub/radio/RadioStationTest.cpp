/*
 * Tests the HUD's radio button and the radio station it opens: unlocking, notification dots,
 * forwarding to other screens and the contacts' entrance. The fixture registers inactive dialogs
 * with the fake UI manager, gives the station three contacts with settable state, and links it to
 * the button. A click on the button opens the station; a click on a contact swaps the station for
 * a service screen or the no-connection dialog. Objectives, connection and map type are shared
 * fakes, and a change to them shows after an event, a refresh or a few stepped frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/INetworkReachability.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "hub/radio/RadioButton.h"
#include "hub/radio/RadioStationContacts.h"
#include "hub/radio/RadioStationDialog.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/ScavengeState.h"
#include "persistence/dialogs/NoConnectionDialog.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/ReadyScene.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/hub/scavengers/ScavengersRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/TooltipWidget.h"

namespace radio_test {
namespace {

using namespace game;

// Adding to `done` notifies nobody. A test then raises an objective event or calls UpdateView to
// make the button look again.
class Completed : public ICompletedObjectives {
public:
    bool IsObjectiveCompleted(const std::string& guid) override { return done.contains(guid); }
    std::set<std::string> done;
};

// The events are public so that a test can raise them. Raising one does not mark the objective
// complete; that is held by Completed, and a test has to change both.
class ObjectiveIds : public IObjectiveIdEvents {
public:
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return completed; }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override { return started; }
    std::string CurrentObjectiveId() override { return {}; }
    engine::Event<const std::string&> completed;
    engine::Event<const std::string&> started;
};

struct NoIdleCoins : IIdleCoinsCalculator {
    int CalculateIdleCoinsLoot(int) override { return 0; }
};

// The network always counts as reachable, so a test goes offline through the clock's
// `hasConnection` alone.
struct Reachable : engine::INetworkReachability {
    bool IsReachable() const override { return true; }
};

// A camp service's own screen.
class ServiceDialog final : public Dialog {};

// A contact whose service the test sets.
class TestContact final : public RadioStationContactWidget {
public:
    // Both answers come from plain fields, so a contact can be hidden and lit at the same time,
    // which the HUD dot test relies on.
    bool CanBeShown() override { return shown; }
    bool IsNotificationActive() override { return lit; }
    bool shown = true;
    bool lit = false;

    std::string target;  // a screen by its class's name; none: the service screen

protected:
    // Holds just the forwarding step. A contact that needs the server does not get here offline:
    // its click ends at the no-connection dialog instead.
    void OnClickSuccessful() override {
        if (target.empty()) {
            Forward<ServiceDialog>();
        } else {
            ForwardNamed(target);
        }
    }
};

// The HUD's radio button over the radio station with three contacts, the service screen they
// forward to, the no-connection dialog and the screen's tooltip.
class RadioStation : public game::testing::UiFixture {
protected:
    // The order matters: the container is built before any dialog is injected from it, and the
    // station exists before MakeButton writes to its `radioButton`. The closing frame lets the new
    // components run once before a test looks at them.
    RadioStation() {
        // With no prefix an untranslated text shows its bare key, which is why the tests can
        // compare against LOCKED and CAMP_UPGRADE_NEEDED.
        uiTexts.untranslatedPrefix = "";
        radio->Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(clock);
        radio->Bind<ICompletedObjectives>().To<Completed>().FromInstance(completed);
        radio->Bind<IObjectiveIdEvents>().To<ObjectiveIds>().FromInstance(objectiveIds);
        radio->Bind<MapTypeProvider>().FromInstance(maps);
        radio->Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        radio->Bind<IConfigsService>().FromInstance(configs.service);
        radio->Bind<IIdleCoinsCalculator>().To<NoIdleCoins>().FromInstance(idleCoins);
        radio->Bind<engine::INetworkReachability>().To<Reachable>().FromInstance(reachable);
        radio->BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        radio->Build();

        station = &Dialog<RadioStationDialog>("RadioStationDialog", [&](engine::GameObject& o) {
            auto* dialog = o.AddComponent<RadioStationDialog>();
            // Contacts enter the dialog's list and `contacts` in the same order, so contacts[i] in
            // a test is the station's i-th entry.
            for (int i = 0; i < 3; ++i) {
                engine::RectTransform& rect =
                    scene.AddRect("Contact", o.GetComponent<engine::RectTransform>());
                auto* contact = rect.gameObject()->AddComponent<TestContact>();
                contact->rectTransform = &rect;
                contact->notification = scene.AddRect("Dot", &rect).gameObject();
                contact->connectedButton = scene.AddRect("Connected", &rect).gameObject();
                contact->notConnectedButton = scene.AddRect("NotConnected", &rect).gameObject();
                dialog->contactWidgets.emplace_back(contact);
                contacts.push_back(contact);
            }
            return dialog;
        });
        service = &Dialog<ServiceDialog>(
            "ServiceDialog", [](engine::GameObject& o) { return o.AddComponent<ServiceDialog>(); });
        noConnection =
            &Dialog<NoConnectionDialog>("NoConnectionDialog", [&](engine::GameObject& o) {
                auto* dialog = o.AddComponent<NoConnectionDialog>();
                dialog->informationalText =
                    scene.AddRect("Text", o.GetComponent<engine::RectTransform>())
                        .gameObject()
                        ->AddComponent<engine::Text>();
                return dialog;
            });
        MakeTooltip();
        MakeButton();
        Frames(1);
    }
    // The forwarding test ends offline; the connection is restored before the members are
    // destroyed.
    ~RadioStation() override { clock.hasConnection = true; }

    // `build` adds the dialog and its children before injection, all within the dormant scope. The
    // result is registered and then switched off, so a dialog found active later was opened by
    // something.
    template <typename D, typename Build>
    D& Dialog(const std::string& name, Build build) {
        D* dialog = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect(name);
            rect.gameObject()->AddComponent<engine::CanvasGroup>();
            dialog = build(*rect.gameObject());
            radio->Instantiator().InjectGameObject(*rect.gameObject());
        }
        ui.Register(*dialog);
        dialog->gameObject()->SetActive(false);
        return *dialog;
    }
    void MakeTooltip() {
        informational = &Dialog<InformationalDialog>("Informational", [](engine::GameObject& o) {
            return o.AddComponent<InformationalDialog>();
        });
        // The helper leaves every dialog inactive; this one hosts the tooltip and has to be on
        // before the first press.
        informational->gameObject()->SetActive(true);
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Tooltip");
        tooltip = rect.gameObject()->AddComponent<TooltipWidget>();
        tooltip->tooltipText =
            scene.AddRect("Text", &rect).gameObject()->AddComponent<engine::Text>();
        tooltip->tooltipLabelText =
            scene.AddRect("Label", &rect).gameObject()->AddComponent<engine::Text>();
        radio->Instantiator().InjectGameObject(*rect.gameObject());
        // Called by hand, once the texts are set and the widget is injected.
        tooltip->OnInit();
        informational->tooltip = tooltip;
    }
    // Can be called again: `group`, `button` and the station's link then point at the new button,
    // while the earlier one stays in the scene.
    void MakeButton() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("RadioButton");
        group = rect.gameObject()->AddComponent<engine::CanvasGroup>();
        button = rect.gameObject()->AddComponent<RadioButton>();
        button->notificationObject = scene.AddRect("Dot", &rect).gameObject();
        radio->Instantiator().InjectGameObject(*rect.gameObject());
        station->radioButton = button;
    }
    void Frames(int count, float dt = 1.0F / 60.0F) {
        for (int i = 0; i < count; ++i) {
            scene.Step(dt);
        }
    }
    bool HudDot() const { return button->notificationObject->ActiveSelf(); }
    std::string TooltipLabel() const { return tooltip->tooltipLabelText->GetText(); }

    std::unique_ptr<engine::DiContainer> radio = container.CreateSubContainer();
    test_support::FakeTimeService clock;
    Completed completed;
    ObjectiveIds objectiveIds;
    MapTypeProvider maps;
    test_support::FakeSceneService scenes;
    // Built on `scenes`, so it must stay declared below it.
    test_support::ReadyScene ready{scenes};
    config_test::ServiceRig configs;
    NoIdleCoins idleCoins;
    Reachable reachable;
    RadioStationDialog* station = nullptr;
    ServiceDialog* service = nullptr;
    NoConnectionDialog* noConnection = nullptr;
    InformationalDialog* informational = nullptr;
    TooltipWidget* tooltip = nullptr;
    std::vector<TestContact*> contacts;
    engine::CanvasGroup* group = nullptr;
    RadioButton* button = nullptr;
};

// Before the camp is upgraded the button lets touches through and a press only says it is
// locked, for one second of real time counted again from a second press; afterwards it opens
// the station.
TEST_F(RadioStation, LockedUntilTheCampUpgradeAndTheLockedNoteLastsOneSecondFromTheLastPress) {
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0F);
    EXPECT_FALSE(group->Interactable());
    // An invisible button that still blocked raycasts would swallow touches meant for whatever
    // lies beneath it.
    EXPECT_FALSE(group->BlocksRaycasts());

    button->ClickPerformed();
    EXPECT_FALSE(station->IsActive());
    EXPECT_EQ(TooltipLabel(), "LOCKED");
    EXPECT_EQ(tooltip->tooltipText->GetText(), "CAMP_UPGRADE_NEEDED");
    Frames(36);  // 0.6 s
    button->ClickPerformed();
    Frames(36);  // 1.2 s after the first press, 0.6 s after the second
    // Counted from the first press the note would have ended at 1.0 s. Still being shown at 1.2 s
    // means that the second press started the second anew.
    EXPECT_TRUE(button->LockedInfoShown());
    // Another 0.5 s brings it to 1.1 s after the second press, just past the limit.
    Frames(30);
    EXPECT_FALSE(button->LockedInfoShown());

    completed.done.insert(RadioButton::CAMP_UPGRADE_OBJECTIVE);
    // Adding the objective raised no event, so the view is updated by hand; the next test covers
    // the path through the event.
    button->UpdateView();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0F);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    button->ClickPerformed();
    EXPECT_TRUE(station->IsActive());

    // Outside a hub the button is not there at all.
    maps.SetMapType(MapType::Expedition);
    // The first button was set up in the hub, so a fresh one is made to meet the new map type on
    // its first frame.
    MakeButton();
    Frames(1);
    EXPECT_FALSE(button->gameObject()->ActiveSelf());
}

// The camp's upgrade completed while the button stands (a camp found rebuilt) shows it a frame
// later; other objectives leave it locked.
TEST_F(RadioStation, TheCampsUpgradeCompletedWhileTheButtonStandsUnlocksItAFrameLater) {
    // Completed and announced like the real upgrade, so the id is the one difference that keeps
    // the button locked.
    completed.done.insert("another objective");
    objectiveIds.completed.Raise("another objective");
    Frames(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0F);

    // Marked complete before the event is raised, so that the button finds it done when it looks a
    // frame later.
    completed.done.insert(RadioButton::CAMP_UPGRADE_OBJECTIVE);
    objectiveIds.completed.Raise(RadioButton::CAMP_UPGRADE_OBJECTIVE);
    // No frame has run since the event, so the button must still be hidden.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0F) << "a claim's flight may start right after";
    Frames(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0F);
    EXPECT_TRUE(group->BlocksRaycasts());
    button->ClickPerformed();
    EXPECT_TRUE(station->IsActive());
}

// The HUD dot asks every contact, hidden ones too; nothing lights without a connection.
TEST_F(RadioStation, AHiddenContactStillLightsTheHudDotButNothingLightsOffline) {
    contacts[1]->shown = false;
    contacts[1]->lit = true;
    ui.OpenDialog(*station, {});
    EXPECT_FALSE(contacts[1]->gameObject()->ActiveSelf());
    EXPECT_TRUE(contacts[0]->gameObject()->ActiveSelf());
    // Contact 1 is the one that is lit, and it is hidden. The HUD dot gathers from the whole list,
    // while contact 0's own dot answers for itself and stays dark.
    EXPECT_TRUE(HudDot());
    EXPECT_FALSE(contacts[0]->notification->ActiveSelf());

    contacts[0]->lit = true;
    clock.hasConnection = false;
    // Changing the clock's flag updates no dot by itself. Refreshing one contact is enough to
    // bring both its own dot and the HUD's up to date.
    contacts[0]->RefreshNotification();
    EXPECT_FALSE(HudDot());
    EXPECT_FALSE(contacts[0]->notification->ActiveSelf());
    clock.hasConnection = true;
    contacts[0]->RefreshNotification();
    EXPECT_TRUE(HudDot());
    EXPECT_TRUE(contacts[0]->notification->ActiveSelf());
}

// A contact hands the radio over to its service's screen and closing that screen brings the
// radio back; a contact that needs the server opens the no-connection dialog offline.
TEST_F(RadioStation, AContactForwardsAndComesBackAndOfflineOpensTheNoConnectionDialog) {
    ui.OpenDialog(*station, {});
    // Opening and forwarding are given two frames to settle before the next click or check.
    Frames(2);
    contacts[0]->ClickPerformed();
    Frames(2);
    EXPECT_FALSE(station->IsActive());
    EXPECT_TRUE(service->IsActive());
    // Closing the service screen, not a new press on the HUD button, is what brings the station
    // back.
    service->Close();
    Frames(2);
    EXPECT_TRUE(station->IsActive());

    // The flag and the connection are read again in Setup, which swaps the connected button for
    // the other one.
    contacts[2]->checkInternetConnection = true;
    clock.hasConnection = false;
    contacts[2]->Setup();
    EXPECT_FALSE(contacts[2]->connectedButton->ActiveSelf());
    EXPECT_TRUE(contacts[2]->notConnectedButton->ActiveSelf());
    contacts[2]->ClickPerformed();
    Frames(2);
    EXPECT_FALSE(station->IsActive());
    // The service screen must stay closed: offline, the click is diverted before it forwards.
    EXPECT_FALSE(service->IsActive());
    EXPECT_TRUE(noConnection->IsActive());
    // Without the flag the same contact still forwards offline.
    noConnection->Close();
    // Contact 0 never had `checkInternetConnection` set, and the clock is still offline.
    contacts[0]->ClickPerformed();
    Frames(2);
    EXPECT_TRUE(service->IsActive());
}

// The contacts grow in by their place in the list, a hidden one leaving a gap in the timing.
TEST_F(RadioStation, ContactsAppearOneAfterAnotherAndAHiddenOneKeepsItsTurn) {
    // Contact i starts at 0.1 + i * 0.2 s and grows for 0.1 s: the first runs from 0.1 to 0.2 s,
    // the hidden second would start at 0.3 s, and the third runs from 0.5 to 0.6 s. The values
    // must be set before the dialog opens, as opening starts the timing.
    station->animationStartOffsetDelay = 0.1F;
    station->elementsAppearDelay = 0.2F;
    station->elementsAppearDuration = 0.1F;
    contacts[1]->shown = false;
    ui.OpenDialog(*station, {});
    // Visible contacts are shrunk to zero on opening, before any frame runs, so they do not flash
    // at full size.
    EXPECT_FLOAT_EQ(contacts[0]->rectTransform->LocalScale().x, 0.0F);
    Frames(13);  // 0.217 s: the first has grown, the third waits for 0.5 s
    EXPECT_FLOAT_EQ(contacts[0]->rectTransform->LocalScale().x, 1.0F);
    EXPECT_FLOAT_EQ(contacts[2]->rectTransform->LocalScale().x, 0.0F);
    Frames(25);  // 0.633 s
    EXPECT_FLOAT_EQ(contacts[2]->rectTransform->LocalScale().x, 1.0F);
}

// A contact reaching a screen by its class's name: the scene's screen opens, a screen the scene
// does not hold is logged and the radio stays open.
TEST_F(RadioStation, AScreenKnownByNameOpensAndAMissingOneLeavesTheRadioOpen) {
    ui.OpenDialog(*station, {});
    Frames(2);
    // Created after the station has opened, so it holds only messages from the clicks that follow.
    engine::LogCapture log;
    contacts[0]->target = "game::MerchantDialog";
    contacts[0]->ClickPerformed();
    Frames(2);
    EXPECT_TRUE(station->IsActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot open game::MerchantDialog"));

    // The failed attempt left the radio open, so the same contact can be clicked again. TypeName
    // supplies the name in the form the lookup expects.
    contacts[0]->target = engine::TypeName<ServiceDialog>();
    contacts[0]->ClickPerformed();
    Frames(2);
    EXPECT_FALSE(station->IsActive());
    EXPECT_TRUE(service->IsActive());
}

// The scavengers contact lights for a full idle-loot cap while no run is ready, and hides
// while the feature is locked.
TEST_F(RadioStation, TheScavengersContactLightsAtTheIdleCapAndHidesWhileLocked) {
    scavengers_test::ScavengersRig rig;
    rig.idle.Initialize();
    // Held to the end of the test, unlike in the helpers. The contact gets its dependencies from
    // Construct directly and is only asked questions, so it needs no frames.
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& rect = scene.AddRect("Scavengers");
    auto* contact = rect.gameObject()->AddComponent<RadioStationContactScavengers>();
    contact->Construct(rig.unlocks, rig.facade, scenes);
    EXPECT_FALSE(contact->IsNotificationActive());
    rig.Pass(25200);
    // Rules out the other reason for a light: no run is waiting to be claimed, so it comes from
    // the full idle cap.
    EXPECT_NE(rig.state.GetScavengeState(), ScavengeState::ReadyToClaim);
    EXPECT_TRUE(contact->IsNotificationActive());
    EXPECT_TRUE(contact->CanBeShown());
    // Nothing is set up again after this change, so CanBeShown has to read the lock each time it
    // is called.
    rig.unlocks.unlocked = false;
    EXPECT_FALSE(contact->CanBeShown());
}

}  // namespace
}  // namespace radio_test
