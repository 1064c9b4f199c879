/*
 * Puts the cloud-save and connection UI on a simulated screen with scriptable fakes behind it, so
 * that tests can drive the dialogs with taps and events. A test sets flags on the fakes, calls
 * BuildUi, and only then uses the dialog pointers. The fakes answer from public fields that a test
 * can change between steps, and note what the UI asked of them in counters and lists. The services
 * are declared ahead of the scene and the container, so C++ destroys them after the UI that may
 * still refer to them.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Clipboard.h"
#include "engine/device/INetworkReachability.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerGestures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/backend/AccountLinkingHandler.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/cloud/INakamaLinkingService.h"
#include "persistence/dialogs/AskToLoginDialog.h"
#include "persistence/dialogs/CloudSaveWidget.h"
#include "persistence/dialogs/ConnectionWidget.h"
#include "persistence/dialogs/InternetButton.h"
#include "persistence/dialogs/LoginButton.h"
#include "persistence/dialogs/NewUserDialog.h"
#include "persistence/dialogs/NoConnectionDialog.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "support/CountingStateMachine.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeStore.h"
#include "support/FakeTimeService.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"
#include "tests/ui/dialogs/KeyLocalization.h"
#include "tests/ui/manager/UIManagerFixture.h"
#include "ui/core/UiInfoService.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/manager/UIManager.h"

namespace game::cloud_dialogs_test {

using game::testing::FakeLightService;
using game::testing::FakeSounds;
using game::testing::FakeUiFactory;
using game::testing::KeyLocalization;

// Notes the pause, resume and time requests, in order, into `calls`.
class RecordingTimeService : public test_support::FakeTimeService {
public:
    ~RecordingTimeService() override;
    void PauseGame(float duration, std::function<void()> onCompleted) override;
    void ResumeGame(float duration, std::function<void()> onCompleted) override;
    // Records the request and does nothing more: the connection flags stay as the test set them,
    // so a reload tap does not bring the connection back by itself.
    void ForceTryCacheTime() override { calls.push_back("force"); }

    // Tests may push their own markers here too, as with "closed", to fix the order between a time
    // request and a dialog event in one list.
    std::vector<std::string> calls;

private:
    // Only an instant change without a callback reads as the bare name.
    static std::string Described(std::string name, float duration,
                                 const std::function<void()>& onCompleted);
};

// Has the same name as its base, which the test_support qualifier keeps apart; unqualified use in
// this namespace gets this one.
class FakeStore final : public test_support::FakeStore {
public:
    ~FakeStore() override;
    bool IsPurchasePending() const override { return pending; }

    // Raises the event with a default product type but leaves `pending` as it is, so a test that
    // needs both changes must make both.
    void CompletePurchase() { purchased.Raise(StoreProductTypeId{}); }

    bool pending = true;
};

// Answers the link check with `linked`, with a failure when `fails`, or, when `deferred`, only
// once the test resolves `answer`.
class FakeAccountLinking final : public gamekit::IAccountLinkingService {
public:
    ~FakeAccountLinking() override;
    engine::Task<gamekit::Response<>> LinkAsync() override;
    engine::Task<gamekit::Response<bool>> IsAccountLinked() override;

    bool linked = false;
    bool fails = false;
    bool deferred = false;
    // Matters only when `deferred` is set before the check is made; the test then decides at which
    // moment the widget hears back.
    engine::TaskCompletionSource<gamekit::Response<bool>> answer;
    // Lets a test tell a panel that never asked from one that asked and was refused. Tests that
    // reuse the fixture for several cases set it back to 0 in each.
    int queries = 0;
};

// Reports itself initialised from the start, so the UI has no start-up to wait for. Who is signed
// in is decided by `account` alone, and an empty optional means there is no account.
class FakeSession final : public gamekit::ISessionService {
public:
    ~FakeSession() override;
    engine::Task<gamekit::Response<>> Logout() override { return Done(); }
    engine::Task<gamekit::Response<>> RefreshAccount() override { return Done(); }
    engine::Task<gamekit::Response<>> RestoreSession(gamekit::RestoreReason) override;
    engine::Task<void> AttemptRestoreSession() override;
    bool Initialized() const override { return true; }
    const gamekit::SessionPtr& Session() const override { return session_; }
    const std::optional<gamekit::ApiAccount>& Account() const override { return account; }
    gamekit::RestoreReason LastRestoreReason() const override {
        return gamekit::RestoreReason::StartUp;
    }
    // The events are private but handed out by mutable reference, so a test can raise them through
    // these accessors.
    engine::Event<>& OnSessionChange() override { return sessionChange_; }
    engine::Event<>& OnInitialized() override { return initialized_; }

    std::optional<gamekit::ApiAccount> account;

private:
    static engine::Task<gamekit::Response<>> Done();
    gamekit::SessionPtr session_;
    engine::Event<> sessionChange_;
    engine::Event<> initialized_;
};

// Keeps each link request's completion for the test to answer.
class FakeNakamaLinking final : public INakamaLinkingService {
public:
    ~FakeNakamaLinking() override;
    engine::Task<void> LinkAccount(Completion onComplete) override;
    // Listed in the order of the requests, so the size also tells how often linking was asked for.
    std::vector<Completion> requests;
};

using test_support::CountingStateMachine;

// Stand-ins for the game's other dialogs: one that blocks the invitation of each kind, the
// settings screen that holds the cloud-save panel, and the always-open HUD.
class BlockingPopup final : public Dialog {
public:
    ~BlockingPopup() override;
};
class BlockingScreen final : public Dialog {
public:
    ~BlockingScreen() override;
};
class SettingsDialog final : public Dialog {
public:
    ~SettingsDialog() override;
};
class HudDialog final : public Dialog {
public:
    ~HudDialog() override;
};

// The project services as fakes, every element of the cloud and connection UI under a real UI
// manager on the test screen, and taps through the event system. Tests set the services up,
// then call BuildUi; the dialogs start closed except the HUD and the informational dialog.
class CloudDialogsFixture : public ::testing::Test {
protected:
    // Inline, so that this header can define the one string shared by the test files that include
    // it.
    static inline const std::string AccountId = "7b1f-user";

    CloudDialogsFixture();
    ~CloudDialogsFixture() override;

    // Gives out the live configuration by reference, so a write counts for whatever reads it next,
    // also after BuildUi.
    RemoteGameConfig& Remote() { return configs.remote.config; }

    // Set the fakes up first: the connection marks, for one, take their colours at this point and
    // keep them. Tests that loop over cases call it in the first case only and then reuse the
    // dialogs.
    void BuildUi();

    void Tap(const engine::Component& button) { scene.Gestures().Tap(*button.gameObject()); }
    void Tap(const engine::Ref<Button>& button) { Tap(*button.Get()); }

    // Reads the object's own flag and not its parents', so a button inside a closed dialog can
    // still count as shown.
    static bool Shown(const engine::Component& component) {
        return component.gameObject()->ActiveSelf();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& view) { return view->ActiveSelf(); }

    // The messages the informational dialog shows now, with their texts.
    std::vector<std::string> ShownMessages() const;
    // Lets a test compare where a message appeared with the position of the button that caused it.
    std::vector<engine::Vector3> MessagePositions() const;

    // Project-wide services.
    RecordingTimeService time;
    // Independent of `time.hasConnection` and `time.serverTimeReceived`, so a test can build mixed
    // states such as a reachable network without the server time.
    engine::SettableNetworkReachability reachability;
    KeyLocalization localization;
    test_support::FakeSceneService scenes;
    MapTypeProvider mapTypes;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    FakeStore store;
    FakeAccountLinking accountLinking;
    FakeSession session;
    FakeNakamaLinking nakamaLinking;
    CountingStateMachine stateMachine;
    engine::SystemClipboard clipboard;
    UIManagerProvider provider;

    // The scene.
    engine::UiTestScene scene;
    FakeSounds sounds;
    FakeLightService light;
    UiInfoService table;
    FakeUiFactory factory;
    std::unique_ptr<engine::DiContainer> container;

    // The pointers from here on do not own anything; the components belong to objects in the
    // scene. They start null, and the looped tests take a null `settings` as the sign that the UI
    // is not built yet.
    UIManager* manager = nullptr;
    BlockingPopup* popup = nullptr;
    BlockingScreen* screen = nullptr;
    AskToLoginDialog* askToLogin = nullptr;
    InformationalDialog* informational = nullptr;
    std::vector<InfoText*> infoTexts;
    NoConnectionDialog* noConnection = nullptr;
    SettingsDialog* settings = nullptr;
    CloudSaveWidget* cloudSave = nullptr;
    NewUserDialog* newUser = nullptr;
    HudDialog* hud = nullptr;
    InternetButton* internetButton = nullptr;
    ConnectionWidget* connectionWidget = nullptr;
    NoConnectionFlyingDialog* flying = nullptr;

private:
    engine::RectTransform& AddDialogObject(const std::string& name, engine::RectTransform& parent);
    template <typename D>
    D* AddDialog(const std::string& name, engine::RectTransform& parent, DialogType type) {
        // The type is assigned only after AddComponent returns, so code that runs during the add
        // still sees the default one.
        D* dialog = AddDialogObject(name, parent).gameObject()->AddComponent<D>();
        dialog->dialogType = type;
        return dialog;
    }
    // A 100 x 100 tappable image with a T, in its own spot on the screen.
    template <typename T>
    T* AddButton(const std::string& name, engine::RectTransform& parent) {
        // Slots are 120 apart for images 100 wide, which leaves a gap of 20: the first button gets
        // x = -860, the second -740, the ninth 100. One counter serves every T, so buttons of
        // different types do not land on the same slot.
        const float x = -860.0f + 120.0f * static_cast<float>(nextButtonSlot_++);
        return scene.AddImageRect(name, {x, 0.0f}, {100.0f, 100.0f}, &parent)
            .gameObject()
            ->template AddComponent<T>();
    }
    engine::Ref<engine::GameObject> AddView(const std::string& name, engine::RectTransform& parent,
                                            bool active);
    LoginButton* AddLoginButton(const std::string& name, engine::RectTransform& parent);
    void BindServices();

    int nextButtonSlot_ = 0;
};

}  // namespace game::cloud_dialogs_test
