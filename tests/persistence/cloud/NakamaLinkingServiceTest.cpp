/*
 * Runs the account linking service against a local backend and checks the answer each attempt
 * gives, the dialogs shown on the way and the state left on the device. The fixture's constructor
 * builds the kit, signs the device in, and only then builds the dialogs and resolves the service.
 * A test prepares faults, stored records or a competing account, awaits Link(), steps frames or
 * taps buttons, and reads `results`, the curtain, the log and the stored records. Requests go
 * through the `http` client that StepUntil also waits on, so stepping lets answers arrive between
 * frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "persistence/backend/GameKitInstaller.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/cloud/NakamaLinkingService.h"
#include "persistence/dialogs/ExistingAccountDialog.h"
#include "persistence/save/SaveDataRegistry.h"
#include "persistence/save/SaveFileUtility.h"
#include "support/FakeLocalization.h"
#include "tests/persistence/backend/KitFixture.h"
#include "tests/persistence/save/SaveRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/FailDialog.h"

namespace game {
namespace {

using gamekit::testing::Await;
using localserver::GameBackendRoutes;
using localserver::RouteFault;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The texts differ from their keys, so a dialog that showed a raw key would fail the comparisons
// made after a refused link.
struct Texts : test_support::FakeLocalization {
    Texts() {
        texts = {{"ACCOUNT_LINKING_FAILED", "Linking failed"},
                 {"PLEASE_TRY_LATER", "Please try again later"},
                 {"CONFIRM", "OK"}};
        untranslatedPrefix = "?";
    }
};

// Notes the fade of every hide.
class Curtain final : public ILoadingCurtain {
public:
    float GetCutoutTransitionDuration() const override { return 0.0F; }
    void ShowCutout(Callback) override {}
    void Show(float, Callback, bool) override {}
    // Drops the callback, so nothing that waits for the end of a fade is resumed here; only the
    // duration is kept.
    void Hide(float fadeDuration, Callback) override { hides.push_back(fadeDuration); }
    bool IsVisible() const override { return false; }

    // One entry per Hide call, in call order. A successful link leaves {0.2}, a refused one whose
    // dialog was closed leaves {0.2, 0.2}.
    std::vector<float> hides;
};

// One device against the local backend: the kit as the project installs it with the linking
// service bound beside it, the real save service over the device's stored settings, and a
// scene UI whose manager holds the existing-account and failure dialogs, answered by tapping
// their buttons.
class NakamaLinkingServiceTest : public gamekit::testing::BackendTest {
protected:
    // The order matters: bindings come before Build, Build before Initialize, and the restored
    // session before anything reads the user id. Session() is dereferenced straight after the
    // restore, so every test relies on the device having signed in here.
    NakamaLinkingServiceTest() {
        kit.Bind<engine::IHttpClient>().To<engine::HttpClient>().FromInstance(http);
        // The save rig below is built over the same device.settings, so the kit's stored values
        // and the game's records share one store.
        kit.Bind<engine::IStoredSettings>().To<engine::InMemoryStoredSettings>().FromInstance(
            device.settings);
        kit.Bind<engine::ISecretStore>().To<engine::InMemorySecretStore>().FromInstance(
            device.secrets);
        kit.Bind<gamekit::IDeviceInfo>().To<gamekit::testing::FixedDevice>().FromInstance(
            device.device);
        kit.Bind<gamekit::IPlayGamesPlatform>().To<gamekit::PlayGamesStandIn>().FromInstance(
            device.playGames);
        gamekit::ServerRecord record;
        // Points the kit at the local server of the test base, so kit requests meet the faults
        // scripted there.
        record.Production = gamekit::testing::Kit::ServerAt(server.BaseUrl());
        kit.Install<gamekit::GameKitInstaller>(record, std::string("1.4.2.7"));
        kit.Bind<gamekit::ILogger>().To<gamekit::EngineKitLogger>().AsSingle();
        kit.Bind<ISaveDataService>().FromInstance(Saves());
        kit.Bind<UIManagerProvider>().FromInstance(uiManagers);
        kit.Bind<ILoadingCurtain>().FromInstance(static_cast<ILoadingCurtain&>(curtain));
        kit.Bind<ILocalizationService>().FromInstance(static_cast<ILocalizationService&>(texts));
        kit.BindInterfacesTo<NakamaLinkingService>().AsSingle();
        kit.Build();
        kit.Kernel().Initialize();
        Await(Sessions().AttemptRestoreSession());
        // The account the device starts with. Tests compare against it to see whether an attempt
        // kept the account or switched it.
        userId = Sessions().Session()->UserId();

        BuildUi();
        // The kit was given the provider and not the manager, which is why the manager can be set
        // after Build and swapped in the middle of a test.
        uiManagers.UIManager = &ui;
        service = &kit.Resolve<INakamaLinkingService>();
    }

    void BuildUi() {
        uiContainer.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        uiContainer.Build();
        {
            // Scoped so that the guard is released once both dialogs are wired and injected, but
            // before they are registered and switched off.
            auto dormant = scene.GetWorld().Dormant();
            existing = &DialogNamed<ExistingAccountDialog>("ExistingAccountDialog");
            existing->signInButton = ButtonOn(*existing, "SignIn", {-300, 0});
            existing->returnButton = ButtonOn(*existing, "Return", {300, 0});
            fail = &DialogNamed<FailDialog>("FailDialog");
            fail->headerText = TextOn(RectOf(*fail), "Header");
            fail->messageText = TextOn(RectOf(*fail), "Message");
            failClose = ButtonOn(*fail, "Close", {0, -300});
            fail->confirmText = TextOn(RectOf(*failClose), "Caption");
            fail->closeButton = failClose;
            uiContainer.Instantiator().InjectGameObject(*existing->gameObject());
            uiContainer.Instantiator().InjectGameObject(*fail->gameObject());
        }
        // The casts give the list one element type. Both dialogs start switched off, so a later
        // IsActive() means that the code under test opened the dialog.
        for (Dialog* dialog : {static_cast<Dialog*>(existing), static_cast<Dialog*>(fail)}) {
            ui.Register(*dialog);
            dialog->gameObject()->SetActive(false);
        }
    }
    template <typename D>
    D& DialogNamed(const std::string& name) {
        engine::GameObject* object = scene.AddRect(name).gameObject();
        object->AddComponent<engine::CanvasGroup>();
        return *object->AddComponent<D>();
    }
    // Gives null when the transform is not a RectTransform. The components passed in sit on
    // objects made by AddRect or AddImageRect, so the cast finds one.
    static engine::RectTransform* RectOf(const engine::Component& component) {
        return dynamic_cast<engine::RectTransform*>(component.transform());
    }
    // Each button is 240 wide, and the two on the existing account dialog have x positions 600
    // apart, so their areas don't overlap and a tap on one cannot land on the other.
    Button* ButtonOn(Dialog& dialog, const std::string& name, engine::Vector2 at) {
        return scene.AddImageRect(name, at, {240, 120}, RectOf(dialog))
            .gameObject()
            ->AddComponent<Button>();
    }
    engine::Text* TextOn(engine::RectTransform* parent, const std::string& name) {
        engine::Text* text = scene.AddRect(name, parent).gameObject()->AddComponent<engine::Text>();
        // Keeps labels out of hit testing. The caption lies on the close button and would
        // otherwise be in the way of a tap meant for it.
        text->raycastTarget = false;
        return text;
    }

    // Resolved from the kit on each call, so it is usable only once the kit has been built.
    gamekit::ISessionService& Sessions() { return kit.Resolve<gamekit::ISessionService>(); }
    ISaveDataService& Saves() { return *saves.service; }

    // Frames with the network answering in between, until `done` holds.
    template <typename F>
    bool StepUntil(F done, int frames = 600) {
        // Tests `done` before each frame and once more after the last, so a condition that already
        // holds costs no frame and one met by the final frame still counts. The wait comes before
        // the step so that answers that have arrived are there for the frame to handle. With 600
        // frames at 20 ms each, the waiting adds up to about 12 seconds before the helper gives up
        // and returns false.
        for (int i = 0; i < frames && !done(); ++i) {
            http.WaitUntilIdle(std::chrono::milliseconds(20));
            scene.Step();
        }
        return done();
    }
    // The condition is constantly false, so exactly `frames` frames run. Tests use it to give an
    // unwanted second answer or a late dialog time to show up.
    void StepFrames(int frames) {
        StepUntil([] { return false; }, frames);
    }
    // Goes through the scene's gestures instead of calling a click handler, so the test depends on
    // the button being reachable on screen.
    void Tap(const Button* button) { scene.Gestures().Tap(*button->gameObject()); }

    // The end of the task and the answer are separate events. When a dialog opens, the task
    // completes while `results` is still empty, and the answer follows from the player's tap.
    // Answers are appended, so a repeated one shows up as a second element.
    engine::Task<void> Link() {
        return service->LinkAccount(
            [this](AccountLinkResult result) { results.push_back(result); });
    }
    // Links the player's Google identity to another account first, which is then the one the
    // device finds; that account's id.
    std::string GoogleTakenByAnotherAccount() {
        // Both devices present the same Google identity, "player-one" on the backend, and
        // whichever links first holds it. Call this before Link(). The second kit goes away on
        // return, but its link stays on the server.
        auto kitOfOther = MakeKit(otherDevice);
        Await(kitOfOther->sessions.AttemptRestoreSession());
        const auto linked = Await(kitOfOther->linking.LinkAsync());
        // EXPECT and not ASSERT, because ASSERT macros need a function that returns void.
        EXPECT_FALSE(linked.Failed());
        return kitOfOther->sessions.Session()->UserId();
    }

    // Raises the flag that stands for a pending link request. Linked and Conflicted leave it
    // cleared, while Failed leaves it set.
    void AskForLink() {
        const std::shared_ptr<SettingsSaveData> settings = Saves().LoadData<SettingsSaveData>();
        settings->loginUser = true;
        Saves().SaveData(settings);
    }
    // Every cloud-synced record stored on the device.
    void StoreRecords() {
        // Writes a newly created record of each registered type straight to the device's settings,
        // in one batch and without going through the save service.
        engine::WriteBatch batch;
        for (const SaveRecordType* type : SaveDataRegistry::Types()) {
            batch.SetString(type->Key(), type->Write(*type->Create()));
        }
        ASSERT_TRUE(device.settings.Apply(batch).Ok());
    }
    // Adds one for each registered type with a stored record, so a result equal to Types().size()
    // means that none was removed.
    int StoredRecords() {
        int stored = 0;
        for (const SaveRecordType* type : SaveDataRegistry::Types()) {
            stored += Saves().SaveFileUtility().SaveExists(*type);
        }
        return stored;
    }
    // The settings record as stored on the device.
    SettingsSaveData StoredSettings() {
        // Parses the stored document instead of asking the service for its loaded object, so a
        // change that was made in memory but not written would be noticed. A missing or unreadable
        // document is reported as a test failure.
        SettingsSaveData stored;
        const std::string document = Saves().SaveFileUtility().Read(SettingsSaveData::Type());
        EXPECT_FALSE(document.empty());
        EXPECT_TRUE(SettingsSaveData::Type().Read(document, stored).Ok());
        return stored;
    }

    gamekit::testing::Device device{"linking-device-0001"};
    gamekit::testing::Device otherDevice{"linking-device-0002"};
    // Members are initialised in declaration order, so `device` has to stay above this line.
    save_test::SaveRig saves{device.settings};
    Texts texts;
    Curtain curtain;
    UIManagerProvider uiManagers;
    // Declared after the device, save rig, texts, curtain and provider that its bindings refer to,
    // so it is destroyed before them.
    engine::DiContainer kit;
    std::string userId;

    engine::UiTestScene scene;
    testing::FakeSounds sounds;
    // Takes the scene's root canvas, so `scene` must be declared first.
    testing::FakeUiManager ui{scene.RootCanvas()};
    engine::DiContainer uiContainer;
    // The dialogs and buttons below are components of objects in `scene`; these pointers don't own
    // them and stay null until BuildUi has run.
    ExistingAccountDialog* existing = nullptr;
    FailDialog* fail = nullptr;
    Button* failClose = nullptr;

    INakamaLinkingService* service = nullptr;
    std::vector<AccountLinkResult> results;
    engine::LogCapture log;
};

TEST_F(NakamaLinkingServiceTest, ALinkReportsLinkedOnceAndClearsThePendingRequest) {
    AskForLink();

    Await(Link());
    // A second answer or a late dialog would appear in these frames and break the checks below.
    StepFrames(5);

    EXPECT_THAT(results, ElementsAre(AccountLinkResult::Linked));
    // Asks the backend, so the link is known to have reached the server and not just the callback.
    EXPECT_EQ(Backend().UserIdForGoogle("player-one"), userId);
    EXPECT_FALSE(StoredSettings().loginUser);
    EXPECT_THAT(curtain.hides, ElementsAre(0.2F));
    EXPECT_FALSE(existing->IsActive());
    EXPECT_FALSE(fail->IsActive());
}

TEST_F(NakamaLinkingServiceTest, ARefusedLinkAnswersFailedOnlyWhenTheLocalizedFailureIsClosed) {
    AskForLink();
    StoreRecords();
    // Makes the link request itself fail, while the session set up by the constructor is left as
    // it is.
    server.Script().SetFault(GameBackendRoutes::kLinkRoute, RouteFault::Status(500));

    Await(Link());

    ASSERT_TRUE(fail->IsActive());
    EXPECT_EQ(fail->headerText->GetText(), "Linking failed");
    EXPECT_EQ(fail->messageText->GetText(), "Please try again later");
    EXPECT_EQ(fail->confirmText->GetText(), "OK");
    // Only the fixed start of the message is compared; what follows the colon is left open.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to link account: "));
    // Ten frames with the dialog open show that the answer waits for the player and not for time
    // to pass.
    StepFrames(10);
    EXPECT_THAT(results, IsEmpty());

    Tap(failClose);
    // No frames are stepped after the tap, so the answer has to be there when the tap returns.
    EXPECT_THAT(results, ElementsAre(AccountLinkResult::Failed));
    EXPECT_FALSE(fail->IsActive());
    EXPECT_THAT(curtain.hides, ElementsAre(0.2F, 0.2F));
    // A refusal keeps the request pending and the records in place, and the backend holds no link
    // for the identity.
    EXPECT_TRUE(StoredSettings().loginUser);
    EXPECT_EQ(StoredRecords(), static_cast<int>(SaveDataRegistry::Types().size()));
    EXPECT_FALSE(Backend().UserIdForGoogle("player-one"));
}

TEST_F(NakamaLinkingServiceTest, AGoogleAccountInUseAndReturnAnswersFailedAndChangesNothing) {
    const std::string other = GoogleTakenByAnotherAccount();
    AskForLink();
    StoreRecords();

    Await(Link());

    ASSERT_TRUE(existing->IsActive());
    // An identity that is already in use is a question for the player, so it must not be logged as
    // a failed link.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Failed to link account: "));
    EXPECT_THAT(results, IsEmpty());
    Tap(existing->returnButton.Get());
    StepFrames(5);

    EXPECT_THAT(results, ElementsAre(AccountLinkResult::Failed));
    EXPECT_FALSE(existing->IsActive());
    EXPECT_FALSE(fail->IsActive());
    EXPECT_TRUE(StoredSettings().loginUser);
    EXPECT_EQ(StoredRecords(), static_cast<int>(SaveDataRegistry::Types().size()));
    EXPECT_EQ(Sessions().Session()->UserId(), userId);
    // The identity still belongs to the account that linked it first.
    EXPECT_EQ(Backend().UserIdForGoogle("player-one"), other);
}

// The device's records stay until the existing account's records are in hand; the download
// of the start that follows replaces them.
TEST_F(NakamaLinkingServiceTest, SigningInToTheExistingAccountSwitchesAndMarksTheRecordsToReplace) {
    const std::string other = GoogleTakenByAnotherAccount();
    AskForLink();
    StoreRecords();
    Await(Link());
    ASSERT_TRUE(existing->IsActive());

    Tap(existing->signInButton.Get());
    // Switching accounts talks to the backend, so the wait is on the answer and not on a fixed
    // number of frames.
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    StepFrames(5);

    EXPECT_THAT(results, ElementsAre(AccountLinkResult::Conflicted));
    EXPECT_TRUE(existing->IsActive());  // signing in leaves the dialog to the caller's next step
    EXPECT_EQ(StoredRecords(), static_cast<int>(SaveDataRegistry::Types().size()));
    // The records are all still there, and this mark is what tells that they are due to be
    // replaced.
    EXPECT_TRUE(Saves().SaveFileUtility().AccountSwitchPending());
    EXPECT_FALSE(StoredSettings().loginUser);
    // Restores the session once more before reading the id, so the check covers the account the
    // device comes back with after the switch.
    Await(Sessions().AttemptRestoreSession());
    EXPECT_EQ(Sessions().Session()->UserId(), other);

    // The dialog's buttons have nothing left to answer.
    Tap(existing->signInButton.Get());
    Tap(existing->returnButton.Get());
    StepFrames(5);
    EXPECT_THAT(results, ElementsAre(AccountLinkResult::Conflicted));
}

TEST_F(NakamaLinkingServiceTest, AFailingSwitchKeepsTheRecordsAndAnswersFailedWhenClosed) {
    GoogleTakenByAnotherAccount();
    AskForLink();
    StoreRecords();
    // Holding the logout keeps the switch in flight at a known point until the test cancels it.
    server.Script().SetFault(GameBackendRoutes::kLogoutRoute, RouteFault::HoldUntilStopped());
    Await(Link());
    Tap(existing->signInButton.Get());
    // Waits until the server has seen the logout, so that the cancellation hits a request under
    // way and not one still to be sent.
    ASSERT_TRUE(StepUntil([&] { return Requests(GameBackendRoutes::kLogoutRoute) == 1; }));

    // A cancelled kit call is thrown, not answered.
    http.CancelAll();
    ASSERT_TRUE(StepUntil([&] { return fail->IsActive(); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to link account: The operation was cancelled."));
    Tap(existing->returnButton.Get());  // the switch's own outcome answers
    StepFrames(5);
    EXPECT_THAT(results, IsEmpty());

    Tap(failClose);
    EXPECT_THAT(results, ElementsAre(AccountLinkResult::Failed));
    EXPECT_TRUE(StoredSettings().loginUser);
    EXPECT_EQ(StoredRecords(), static_cast<int>(SaveDataRegistry::Types().size()));
    // The switch broke off at the logout, so no replacement of the records may be marked.
    EXPECT_FALSE(Saves().SaveFileUtility().AccountSwitchPending());
}

TEST_F(NakamaLinkingServiceTest, ALaterCallDuringAnOpenDialogTakesOverTheAnswer) {
    GoogleTakenByAnotherAccount();
    std::vector<AccountLinkResult> firstCaller;
    Await(service->LinkAccount([&](AccountLinkResult result) { firstCaller.push_back(result); }));
    ASSERT_TRUE(existing->IsActive());

    // The second call arrives while the dialog of the first is still open. One tap then gives one
    // answer, which goes to the newer callback; the first caller gets none.
    Await(Link());
    Tap(existing->returnButton.Get());
    StepFrames(5);

    EXPECT_THAT(firstCaller, IsEmpty());
    EXPECT_THAT(results, ElementsAre(AccountLinkResult::Failed));
}

TEST_F(NakamaLinkingServiceTest, WithoutAWayToAskThePlayerTheAnswerIsFailedAtOnce) {
    GoogleTakenByAnotherAccount();
    // A manager with no dialogs registered. It covers the case where the provider is filled but
    // there is nothing to open.
    testing::FakeUiManager withoutDialogs{scene.RootCanvas()};
    struct Case {
        const char* name;
        IUIManager* manager;
        // True makes the backend refuse the link with a 500. False lets the request through, where
        // it meets the identity held by the other account.
        bool refused;
    };
    for (const Case& c : {Case{"no UI manager, refused", nullptr, true},
                          Case{"no UI manager, in use", nullptr, false},
                          Case{"no dialogs, refused", &withoutDialogs, true},
                          Case{"no dialogs, in use", &withoutDialogs, false}}) {
        SCOPED_TRACE(c.name);
        uiManagers.UIManager = c.manager;
        if (c.refused) {
            // Limited to one request so that it is used up within its own case. The first case
            // takes the 500, and the second then gets the in-use reply.
            server.Script().SetFault(GameBackendRoutes::kLinkRoute,
                                     RouteFault::Status(500).Times(1));
        }
        // Both collect across the loop, so without clearing them an earlier case could satisfy or
        // spoil the checks of a later one.
        results.clear();
        log.Clear();

        Await(Link());

        // Checked without frames or taps: the answer must have been given by the time the task
        // completes.
        EXPECT_THAT(results, ElementsAre(AccountLinkResult::Failed));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[NakamaLinkingService]"));
    }
}

}  // namespace
}  // namespace game
