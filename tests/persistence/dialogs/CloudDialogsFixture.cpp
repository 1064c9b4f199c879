/*
 * Supplies the fakes and the scene for the cloud dialog tests. BuildUi creates the manager and its
 * dialogs, wires their references, switches most of them off, binds the fakes and injects the
 * whole tree, and finally opens the HUD and the informational dialog. Tests steer the dialogs
 * through fields of the fakes and read back what these recorded. The fakes' asynchronous calls
 * return completed tasks, except for the link query, which a test can hold back.
 */
#include "tests/persistence/dialogs/CloudDialogsFixture.h"

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"

namespace game::cloud_dialogs_test {

RecordingTimeService::~RecordingTimeService() = default;

// Only records the call. `onCompleted` is never run, so code that waits for the pause to finish
// would not continue under this fake; ResumeGame works the same way.
void RecordingTimeService::PauseGame(float duration, std::function<void()> onCompleted) {
    calls.push_back(Described("pause", duration, onCompleted));
}

void RecordingTimeService::ResumeGame(float duration, std::function<void()> onCompleted) {
    calls.push_back(Described("resume", duration, onCompleted));
}

std::string RecordingTimeService::Described(std::string name, float duration,
                                            const std::function<void()>& onCompleted) {
    // A plain call is recorded by its bare name, so a test can compare with "pause". A duration of
    // 0.5, or a non-empty callback, gives "pause (with duration or callback)" instead. The exact
    // comparison with zero is meant for a literal zero argument.
    if (duration != 0.0f || onCompleted) {
        name += " (with duration or callback)";
    }
    return name;
}

FakeStore::~FakeStore() = default;

FakeAccountLinking::~FakeAccountLinking() = default;

// Completes at once and leaves `linked` as it is; a test that wants later queries to report a link
// sets the field itself.
engine::Task<gamekit::Response<>> FakeAccountLinking::LinkAsync() {
    return engine::Task<gamekit::Response<>>::FromResult(gamekit::Response<>());
}

engine::Task<gamekit::Response<bool>> FakeAccountLinking::IsAccountLinked() {
    // Counted before any branch, so deferred and failing queries are included.
    ++queries;
    // Takes precedence over `fails` and `linked`: while it is set, those two have no effect and
    // the caller waits until the test completes `answer`. That source is shared, so repeated
    // deferred queries get their task from the same one.
    if (deferred) {
        return answer.GetTask();
    }
    if (fails) {
        // The failure comes as an error inside a completed task and not as an exception, so the
        // caller has to inspect the response.
        return engine::Task<gamekit::Response<bool>>::FromResult(
            gamekit::Response<bool>(gamekit::KitError::Transport("unreachable")));
    }
    return engine::Task<gamekit::Response<bool>>::FromResult(gamekit::Response<bool>(linked));
}

FakeSession::~FakeSession() = default;

// The reason is ignored and the task is already complete, so session code runs on without waiting
// for a frame.
engine::Task<gamekit::Response<>> FakeSession::RestoreSession(gamekit::RestoreReason) {
    return Done();
}

engine::Task<void> FakeSession::AttemptRestoreSession() {
    return engine::CompletedTask();
}

engine::Task<gamekit::Response<>> FakeSession::Done() {
    return engine::Task<gamekit::Response<>>::FromResult(gamekit::Response<>());
}

FakeNakamaLinking::~FakeNakamaLinking() = default;

engine::Task<void> FakeNakamaLinking::LinkAccount(Completion onComplete) {
    // The returned task is complete, yet the completion has not been called. It is kept here, and
    // a test gives the linking result by calling the stored entry when it wants to.
    requests.push_back(std::move(onComplete));
    return engine::CompletedTask();
}

BlockingPopup::~BlockingPopup() = default;

BlockingScreen::~BlockingScreen() = default;

SettingsDialog::~SettingsDialog() = default;

HudDialog::~HudDialog() = default;

CloudDialogsFixture::CloudDialogsFixture() {
    // Set before any UI exists, so that dialogs find a hub map by default. A test for another map
    // changes it afterwards.
    mapTypes.SetMapType(MapType::CampHub);
}

CloudDialogsFixture::~CloudDialogsFixture() = default;

// Prepares only the rect and its canvas group; adding the dialog component is left to the caller.
engine::RectTransform& CloudDialogsFixture::AddDialogObject(const std::string& name,
                                                            engine::RectTransform& parent) {
    engine::RectTransform& rect = scene.AddRect(name, &parent);
    rect.gameObject()->AddComponent<engine::CanvasGroup>();
    return rect;
}

// The caller picks the starting state so that a change is visible: the no-connection image and the
// id holder start off, while both sign-in looks start on.
engine::Ref<engine::GameObject> CloudDialogsFixture::AddView(const std::string& name,
                                                             engine::RectTransform& parent,
                                                             bool active) {
    engine::GameObject* view = scene.AddRect(name, &parent).gameObject();
    view->SetActive(active);
    return view;
}

LoginButton* CloudDialogsFixture::AddLoginButton(const std::string& name,
                                                 engine::RectTransform& parent) {
    auto* button = AddButton<LoginButton>(name, parent);
    auto& rect = *dynamic_cast<engine::RectTransform*>(button->transform());
    // The template leaves both sign-in looks on; enabling the button picks one.
    button->loginButtonApple = AddView("Apple", rect, true);
    button->loginButtonGoogle = AddView("Google", rect, true);
    return button;
}

// Meant to run once per test. A second call would add another UI to the scene and append its info
// texts to those of the first, which is why the test that loops over cases checks `askToLogin` for
// null before calling.
void CloudDialogsFixture::BuildUi() {
    {
        // Wiring, switching off, binding and injection all happen while this guard is held, so
        // they are done before the world leaves its dormant state at the end of the block.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("UI");
        root.gameObject()->AddComponent<engine::CanvasGroup>();
        manager = root.gameObject()->AddComponent<UIManager>();
        manager->canvas = &scene.RootCanvas();
        // Picks up the group added to the root just above, so that line has to come first.
        manager->canvasGroup = root.gameObject()->GetComponent<engine::CanvasGroup>();

        hud = AddDialog<HudDialog>("Hud", root, DialogType::HUD);
        engine::RectTransform& hudRect = *dynamic_cast<engine::RectTransform*>(hud->transform());
        internetButton = AddButton<InternetButton>("InternetButton", hudRect);
        internetButton->noConnectionImage =
            AddView("NoConnectionImage",
                    *dynamic_cast<engine::RectTransform*>(internetButton->transform()), false);
        engine::RectTransform& widgetRect = scene.AddRect("ConnectionWidget", &hudRect);
        connectionWidget = widgetRect.gameObject()->AddComponent<ConnectionWidget>();
        connectionWidget->timeImage =
            scene.AddRect("Time", &widgetRect).gameObject()->AddComponent<engine::Image>();
        connectionWidget->networkImage =
            scene.AddRect("Network", &widgetRect).gameObject()->AddComponent<engine::Image>();
        // Keeps the two images out of hit testing, so they take no taps from what lies around
        // them.
        connectionWidget->timeImage->raycastTarget = false;
        connectionWidget->networkImage->raycastTarget = false;

        popup = AddDialog<BlockingPopup>("Popup", root, DialogType::Popup);
        screen = AddDialog<BlockingScreen>("Screen", root, DialogType::Fullscreen);
        askToLogin = AddDialog<AskToLoginDialog>("AskToLogin", root, DialogType::Popup);

        settings = AddDialog<SettingsDialog>("Settings", root, DialogType::Popup);
        engine::RectTransform& settingsRect =
            *dynamic_cast<engine::RectTransform*>(settings->transform());
        engine::RectTransform& panel = scene.AddRect("CloudSave", &settingsRect);
        cloudSave = panel.gameObject()->AddComponent<CloudSaveWidget>();
        cloudSave->idHolder = AddView("IdHolder", panel, false);
        cloudSave->cloudIdText =
            scene.AddRect("CloudId", &panel).gameObject()->AddComponent<engine::Text>();
        cloudSave->cloudIdText->raycastTarget = false;
        // A starting text that is not empty: a test can tell an untouched label from one that was
        // cleared or filled.
        cloudSave->cloudIdText->SetText("-");
        cloudSave->copyIdButton = AddButton<Button>("CopyId", panel);
        cloudSave->loginButton = AddLoginButton("CloudLogin", panel);

        newUser = AddDialog<NewUserDialog>("NewUser", root, DialogType::Popup);
        engine::RectTransform& newUserRect =
            *dynamic_cast<engine::RectTransform*>(newUser->transform());
        newUser->loginButton = AddLoginButton("Login", newUserRect);
        newUser->guestButton = AddButton<Button>("Guest", newUserRect);

        noConnection = AddDialog<NoConnectionDialog>("NoConnection", root, DialogType::Popup);
        engine::RectTransform& noConnectionRect =
            *dynamic_cast<engine::RectTransform*>(noConnection->transform());
        noConnection->reloadGameButton = AddButton<Button>("Reload", noConnectionRect);
        noConnection->backgroundCloseButton = AddButton<Button>("Background", noConnectionRect);
        noConnection->informationalText = scene.AddRect("Information", &noConnectionRect)
                                              .gameObject()
                                              ->AddComponent<engine::Text>();
        noConnection->informationalText->raycastTarget = false;

        flying =
            AddDialog<NoConnectionFlyingDialog>("NoConnectionFlying", root, DialogType::Floating);
        engine::RectTransform& flyingRect =
            *dynamic_cast<engine::RectTransform*>(flying->transform());
        // Looks for a canvas group on the dialog's own object, so one has to be there before this
        // line runs.
        flying->canvasGroup = flying->GetComponent<engine::CanvasGroup>();
        flying->openButton = AddButton<Button>("OpenNoConnection", flyingRect);

        informational = AddDialog<InformationalDialog>("Informational", root, DialogType::HUD);
        engine::RectTransform& poolRect = scene.AddRect(
            "InfoTextPool", dynamic_cast<engine::RectTransform*>(informational->transform()));
        informational->infoTextPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        // The pool has two items. Their order here is also the order in which ShownMessages and
        // MessagePositions report them.
        for (const char* name : {"InfoTextA", "InfoTextB"}) {
            engine::GameObject& item = *scene.AddRect(name, &poolRect).gameObject();
            auto* info = item.AddComponent<InfoText>();
            info->text = item.AddComponent<engine::Text>();
            info->text->raycastTarget = false;
            infoTexts.push_back(info);
        }

        // The HUD and the informational dialog are missing on purpose, as they are opened below.
        // The explicit element type is needed because the pointers have different types.
        for (Dialog* closed : std::initializer_list<Dialog*>{popup, screen, askToLogin, settings,
                                                             newUser, noConnection, flying}) {
            closed->gameObject()->SetActive(false);
        }
        // Has to follow the creation of the manager, which it dereferences, and precede the
        // injection, which uses the container it builds.
        BindServices();
        container->Instantiator().InjectGameObject(*root.gameObject());
        // The provider was bound while still empty; whoever reads it sees the manager from here
        // on.
        provider.UIManager = manager;
    }
    // Opened after the block, when the dialogs are injected and the world is no longer dormant.
    hud->Open();
    informational->Open();
}

void CloudDialogsFixture::BindServices() {
    // Created over the scene's world, so that the runner bound below gets its new object in the
    // scene under test.
    container = std::make_unique<engine::DiContainer>(scene.GetWorld());
    engine::DiContainer& c = *container;
    // Info texts start their animation a frame later through the routine runner.
    c.BindInterfacesAndSelfTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
    // The casts make each fake count as the interface it is bound to and not as its own type. The
    // two providers are bound under their own types and need none.
    c.Bind<ISounds>().FromInstance(static_cast<ISounds&>(sounds));
    c.Bind<ILightService>().FromInstance(static_cast<ILightService&>(light));
    c.Bind<IUiInfoService>().FromInstance(static_cast<IUiInfoService&>(table));
    c.Bind<IUiFactory>().FromInstance(static_cast<IUiFactory&>(factory));
    c.Bind<UIManagerProvider>().FromInstance(provider);
    // Dereferences `manager`, which is null until BuildUi has created it.
    c.Bind<IUIManager>().FromInstance(static_cast<IUIManager&>(*manager));
    c.Bind<ITimeService>().FromInstance(static_cast<ITimeService&>(time));
    c.Bind<engine::INetworkReachability>().FromInstance(
        static_cast<engine::INetworkReachability&>(reachability));
    c.Bind<ILocalizationService>().FromInstance(static_cast<ILocalizationService&>(localization));
    c.Bind<ISceneService>().FromInstance(static_cast<ISceneService&>(scenes));
    c.Bind<MapTypeProvider>().FromInstance(mapTypes);
    c.Bind<IConfigsService>().FromInstance(static_cast<IConfigsService&>(configs.service));
    c.Bind<ISaveDataService>().FromInstance(static_cast<ISaveDataService&>(saves));
    c.Bind<IStoreFacade>().FromInstance(static_cast<IStoreFacade&>(store));
    c.Bind<gamekit::IAccountLinkingService>().FromInstance(
        static_cast<gamekit::IAccountLinkingService&>(accountLinking));
    c.Bind<gamekit::ISessionService>().FromInstance(
        static_cast<gamekit::ISessionService&>(session));
    c.Bind<INakamaLinkingService>().FromInstance(
        static_cast<INakamaLinkingService&>(nakamaLinking));
    c.Bind<IGameStateMachine>().FromInstance(static_cast<IGameStateMachine&>(stateMachine));
    c.Bind<engine::IClipboard>().FromInstance(static_cast<engine::IClipboard&>(clipboard));
    // Closes the list: bindings have to be added above this line.
    c.Build();
}

// A message counts as shown when its own object is switched on, whatever the state of its parents.
// The result follows the order in which the texts were created, InfoTextA before InfoTextB, and
// not the order in which messages appeared.
std::vector<std::string> CloudDialogsFixture::ShownMessages() const {
    std::vector<std::string> shown;
    for (const InfoText* info : infoTexts) {
        if (info->gameObject()->ActiveSelf()) {
            shown.push_back(info->text->GetText());
        }
    }
    return shown;
}

// Uses the same filter and order as ShownMessages, so entry i of both lists belongs to the same
// info text as long as no frame runs between the two calls.
std::vector<engine::Vector3> CloudDialogsFixture::MessagePositions() const {
    std::vector<engine::Vector3> positions;
    for (const InfoText* info : infoTexts) {
        if (info->gameObject()->ActiveSelf()) {
            positions.push_back(info->transform()->Position());
        }
    }
    return positions;
}

}  // namespace game::cloud_dialogs_test
