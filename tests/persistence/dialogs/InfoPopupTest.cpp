/*
 * Checks that a remote message pops up on entering free play until the player has acknowledged
 * that very text. The service compares the configured message with the one noted in the save, and
 * the dialog's button writes the message there. An entry is simulated by calling the service and
 * then running the queued task continuations. The dialog is put together in a dormant world, so
 * its fields can be set and its services injected before it wakes, and it can be registered before
 * or after that injection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/dialogs/InfoPopupService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeSaveDataService.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"
#include "tests/ui/dialogs/KeyLocalization.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoRemoteDialog.h"

namespace game::testing {
namespace {

// The real service over an in-memory save and the shipped configuration, and the scene's info
// dialog registered with a fake UI manager, made on first use like its template would be.
class InfoPopupTest : public UiFixture {
protected:
    InfoPopupTest() {
        configs.service.Load();
        provider.UIManager = &ui;
        // The dialog is injected with the very service that the tests call, so both work on one
        // save and one configuration. The bindings have to be made before Build.
        child->Bind<IInfoPopupService>().To<InfoPopupService>().FromInstance(service);
        child->Bind<ILocalizationService>().To<KeyLocalization>().FromInstance(localization);
        child->Build();
    }
    // Clears the shared scheduler while the members still exist, so that no queued continuation
    // runs later against a destroyed service or inside the next test.
    ~InfoPopupTest() override { engine::TaskScheduler::Current().Reset(); }

    // Overrides the loaded configuration in place, so it has to come after the Load in the
    // constructor.
    void SetRemoteMessage(const std::string& message) {
        configs.service.RemoteGameConfig().infoPopupMessage = message;
    }
    // Edits the loaded record without saving it, and relies on the fake handing out the same
    // record at the next load. `std::nullopt` stands for a player who has not acknowledged
    // anything yet.
    void SetAcknowledged(std::optional<std::string> message) {
        save.LoadData<GameSaveDataV2>()->displayedInfoMessage = std::move(message);
    }
    // A scene's UI manager may initialise the dialog before the scene injects it.
    InfoRemoteDialog& MakeInfoDialog(bool initialisedFirst = false) {
        {
            // Holds the new components back until the end of this block, by which time the fields
            // are set and the injection is done.
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("InfoRemoteDialog");
            engine::GameObject& object = *rect.gameObject();
            object.AddComponent<engine::CanvasGroup>();
            dialog = object.AddComponent<InfoRemoteDialog>();
            dialog->informationText =
                scene.AddRect("Message", &rect).gameObject()->AddComponent<engine::Text>();
            engine::RectTransform& buttonRect = scene.AddRect("InfoButton", &rect);
            buttonRect.SetSizeDelta({300, 120});
            buttonRect.gameObject()->AddComponent<engine::Image>();
            dialog->buttonText = buttonRect.gameObject()->AddComponent<engine::Text>();
            dialog->infoButton = buttonRect.gameObject()->AddComponent<Button>();
            // One button has both roles, so a single tap acknowledges the message and closes the
            // dialog.
            dialog->closeButton = dialog->infoButton;
            // Registers the dialog ahead of the injection below, so it is initialised while its
            // services are still absent.
            if (initialisedFirst) {
                ui.Register(*dialog);
            }
            child->Instantiator().InjectGameObject(object);
        }
        // Begins closed, so an active dialog later on means that something opened it.
        dialog->gameObject()->SetActive(false);
        if (!initialisedFirst) {
            ui.Register(*dialog);
        }
        return *dialog;
    }
    // One entry into free play.
    bool EnterFreePlayOpensTheDialog() {
        // Closes what an earlier entry left open; otherwise that dialog would pass for one opened
        // by this entry.
        if (dialog != nullptr) {
            dialog->Close();
        }
        // The task is not awaited. Running the continuations right after lets it go on past its
        // waiting points before the dialog is looked at.
        service.TryShowInfoPopup().Forget();
        engine::TaskScheduler::Current().RunContinuations();
        return dialog != nullptr && dialog->IsActive();
    }

    config_test::ServiceRig configs;
    test_support::FakeSaveDataService save;
    UIManagerProvider provider;
    KeyLocalization localization;
    // Built from the three members it names, so it must stay below them: members are initialised
    // in the order of their declaration.
    InfoPopupService service{save, configs.service, provider};
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    // Null until MakeInfoDialog runs; the component belongs to its scene object and is not deleted
    // here.
    InfoRemoteDialog* dialog = nullptr;
};

// The comparison is exact, letter case included: with "servers restart at noon" acknowledged,
// "Servers restart at noon" opens the dialog again, just as an entirely different older message
// does.
TEST_F(InfoPopupTest, OnlyAMessageThePlayerHasNotAcknowledgedOpensTheDialog) {
    MakeInfoDialog();
    struct Case {
        const char* remote;
        std::optional<std::string> acknowledged;
        bool opens;
    };
    const Case cases[] = {
        {"", std::nullopt, false},
        {"", std::string(""), false},
        {"Servers restart at noon", std::nullopt, true},
        {"Servers restart at noon", std::string("Servers restart at noon"), false},
        {"Servers restart at noon", std::string("servers restart at noon"), true},
        {"Servers restart at noon", std::string("An older message"), true},
    };
    for (const Case& c : cases) {
        SetRemoteMessage(c.remote);
        SetAcknowledged(c.acknowledged);
        EXPECT_EQ(EnterFreePlayOpensTheDialog(), c.opens)
            << "\"" << c.remote << "\" after \"" << c.acknowledged.value_or("<null>") << "\"";
    }
}

// Tags are removed for display only. The save keeps the message with its tags, because the next
// entry compares it with the configured text; the plain version would not match, and the dialog
// would come back after every acknowledgement.
TEST_F(InfoPopupTest, TheInfoButtonAcknowledgesTheMessageUntilANewOneComes) {
    SetRemoteMessage("Double loot <b>this weekend</b>");
    InfoRemoteDialog& info = MakeInfoDialog();
    ASSERT_TRUE(EnterFreePlayOpensTheDialog());
    EXPECT_EQ(info.informationText->GetText(), "Double loot this weekend") << "plain text";
    EXPECT_EQ(info.buttonText->GetText(), KeyLocalization::TextOf("OK"));
    // The helper closes the dialog before this second entry, so closing alone does not count as an
    // acknowledgement.
    EXPECT_TRUE(EnterFreePlayOpensTheDialog()) << "not acknowledged yet";

    scene.Gestures().Tap(*info.infoButton->gameObject());
    EXPECT_FALSE(info.IsActive()) << "the info button also closes it";
    EXPECT_EQ(save.LoadData<GameSaveDataV2>()->displayedInfoMessage,
              "Double loot <b>this weekend</b>");
    EXPECT_TRUE(save.documents.contains(GameSaveDataV2::Type().Key())) << "the record is saved";
    EXPECT_FALSE(EnterFreePlayOpensTheDialog());

    SetRemoteMessage("Maintenance tonight");
    EXPECT_TRUE(EnterFreePlayOpensTheDialog());
}

// No entry into free play happens here. The dialog has to fill in its texts by itself once it has
// been both initialised and injected, even when the injection comes second.
TEST_F(InfoPopupTest, ADialogInitialisedBeforeItsInjectionStillShowsTheMessage) {
    SetRemoteMessage("Maintenance tonight");
    InfoRemoteDialog& info = MakeInfoDialog(true);
    EXPECT_EQ(info.informationText->GetText(), "Maintenance tonight");
    EXPECT_EQ(info.buttonText->GetText(), KeyLocalization::TextOf("OK"));
}

TEST_F(InfoPopupTest, WithoutASceneUiTheMessageWaitsAndTheGapIsLogged) {
    engine::LogCapture log;
    SetRemoteMessage("Maintenance tonight");
    // Takes away the manager set in the constructor, leaving the service without a UI to open the
    // dialog in.
    provider.UIManager = nullptr;
    // No dialog was made in this test, so the helper has none to report; the logged error and the
    // untouched record below show how the service dealt with the gap.
    EXPECT_FALSE(EnterFreePlayOpensTheDialog());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InfoRemoteDialog"));
    EXPECT_EQ(save.LoadData<GameSaveDataV2>()->displayedInfoMessage, std::nullopt)
        << "nothing is acknowledged on the player's behalf";
}

}  // namespace
}  // namespace game::testing
