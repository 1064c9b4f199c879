/*
 * Boots the composed game through the Session fixture and checks, by pointer, parentage and
 * behaviour, that the placed objects exist and are wired. The first two tests watch the boot
 * itself: they start the session, wait for the project scope, subscribe to events, and then run on
 * to "HarvestingState" and judge what the subscriptions collected. The third goes straight to the
 * hub and drives it with touches and forced clicks. All three store the hub player before Start.
 * Services are fetched by interface and cast to the concrete class, because the checked fields are
 * members of that class.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/IDiagnosisOverlay.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/curtains/GameplayFade.h"
#include "foundation/curtains/GameplayFadeProvider.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/curtains/LoadingCurtain.h"
#include "foundation/curtains/LoadingProgressCurtain.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "persistence/dialogs/AskToLoginDialog.h"
#include "persistence/dialogs/CloudSaveWidget.h"
#include "persistence/dialogs/ConnectionWidget.h"
#include "persistence/dialogs/InternetButton.h"
#include "persistence/dialogs/LoginButton.h"
#include "persistence/dialogs/NoConnectionDialog.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/PauseDialog.h"
#include "ui/input/IInputService.h"
#include "ui/input/JoystickDialog.h"
#include "ui/localization/LanguageWidget.h"

// After boot, the built pieces stand in the running game where they belong, each wired to the
// services it needs: the project's curtains and objects from their templates, the scene's
// fade, joystick and the account, connection and language panels.
namespace game {
namespace {

using session_test::Session;
using ::testing::Contains;
using ::testing::Not;

// The search includes inactive objects, which the hub test needs: it finds the cloud widget here
// and then expects it to be switched off. A count other than one fails the test but lets it go on.
// With none found the result is null, so callers assert on the pointer before using it.
template <typename T>
T* OneIn(engine::GameObject& root) {
    const std::vector<T*> found = root.GetComponentsInChildren<T>(true);
    EXPECT_EQ(found.size(), 1U) << "components in " << root.Name();
    return found.empty() ? nullptr : found.front();
}

// A null part gives false, so a field that was never assigned fails the expectation instead of
// crashing the run.
bool Under(const engine::Component* part, const engine::Component& owner) {
    return part != nullptr && part->transform()->IsChildOf(*owner.transform());
}

TEST_F(Session, TheProjectObjectsComeFromTheirTemplatesAndTheCurtainsShowTheBoot) {
    StoreHubPlayer();
    session->Start();
    // Ten frames are the limit, not the time run: the wait stops as soon as the project scope
    // exists. The subscriptions below can then be made while most of the boot is still ahead.
    ASSERT_TRUE(session->RunUntil([&] { return session->Project() != nullptr; }, 10, 1.0F / 60.0F));
    auto* progress = dynamic_cast<LoadingProgressCurtain*>(&Project<ILoadingProgressCurtain>());
    ASSERT_NE(progress, nullptr);
    auto* progressBar = dynamic_cast<ProgressBar*>(progress->progressBar.Get());
    ASSERT_NE(progressBar, nullptr);
    // Keeps rising values only: reports of 0.4, 0.3 and 0.85 leave 0.4 and 0.85. The last entry is
    // therefore the highest value reported. The vector is declared before the subscription that
    // writes to it, so it is destroyed after it.
    std::vector<float> milestones;
    const engine::ScopedSubscription bar(progressBar->OnProgressChange, [&](float value, bool) {
        if (milestones.empty() || value > milestones.back()) {
            milestones.push_back(value);
        }
    });
    std::vector<std::string> hints;
    // Samples the quote at the end of every frame, and only while it is visible and not empty. A
    // hint that stands for many frames is stored once, as a repeat of the last entry is skipped.
    const engine::ScopedSubscription frames(session->Loop().EndOfFrame, [&] {
        const engine::Text* quote = progress->loadingQuoteText.Get();
        if (quote != nullptr && quote->gameObject()->ActiveInHierarchy() &&
            !quote->GetText().empty() && (hints.empty() || hints.back() != quote->GetText())) {
            hints.push_back(quote->GetText());
        }
    });

    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // Sixty frames are one second of game time, which lets the curtains finish leaving before they
    // are expected to be hidden.
    session->Loop().RunFrames(60, 1.0F / 60.0F);

    auto* curtain = dynamic_cast<LoadingCurtain*>(&Project<ILoadingCurtain>());
    ASSERT_NE(curtain, nullptr);
    EXPECT_TRUE(Under(curtain->curtain.Get(), *curtain));
    EXPECT_TRUE(curtain->curtainContent && Under(curtain->curtainContent->transform(), *curtain));
    EXPECT_TRUE(Under(curtain->loadingIndicatorIcon.Get(), *curtain));
    EXPECT_TRUE(Under(curtain->loadingIndicatorHolder.Get(), *curtain));
    EXPECT_TRUE(Under(curtain->cutoutTransition.Get(), *curtain));
    EXPECT_GT(curtain->GetCutoutTransitionDuration(), 0.0F);
    EXPECT_FALSE(curtain->IsVisible()) << "hidden when hub play starts";

    EXPECT_TRUE(Under(progress->loadingText.Get(), *progress));
    EXPECT_TRUE(Under(progressBar->fill.Get(), *progress));
    // Boot's milestones, then full just before the curtain goes.
    EXPECT_THAT(milestones, Contains(::testing::Ge(0.4F)));
    EXPECT_THAT(milestones, Contains(::testing::Ge(0.85F)));
    // Stops here on an empty list, as calling back() on an empty vector is undefined.
    ASSERT_FALSE(milestones.empty());
    EXPECT_FLOAT_EQ(milestones.back(), 1.0F);
    EXPECT_FALSE(progress->gameObject()->ActiveSelf());
    ASSERT_FALSE(hints.empty()) << "no hint was shown";
    // One entry with this prefix anywhere in the list fails the check, even if it stood for a
    // single frame.
    EXPECT_THAT(hints, Not(Contains(::testing::StartsWith("LOADING_"))));

    // All four live under the project installer's object.
    engine::Transform* installer = curtain->transform()->Parent();
    ASSERT_NE(installer, nullptr);
    EXPECT_EQ(progress->transform()->Parent(), installer);
    // The services are plain interfaces, so the cast to Component is what gives access to their
    // transforms. An implementation that is not a component yields null and stops the test at the
    // assertion.
    for (auto* object : {dynamic_cast<engine::Component*>(&Project<ISounds>()),
                         dynamic_cast<engine::Component*>(&Project<IDiagnosisOverlay>())}) {
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->transform()->Parent(), installer) << object->Name();
    }
}

// The progress curtain is a project object, made while the game boots: its label reads in the
// language the game chose while the curtain shows.
TEST_F(Session, TheLoadingLabelReadsInTheChosenLanguageWhileTheBootShowsIt) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(session->RunUntil([&] { return session->Project() != nullptr; }, 10, 1.0F / 60.0F));
    auto* progress = dynamic_cast<LoadingProgressCurtain*>(&Project<ILoadingProgressCurtain>());
    ASSERT_NE(progress, nullptr);
    const engine::Text* label = progress->loadingText.Get();
    ASSERT_NE(label, nullptr);
    std::vector<std::string> shown;
    // Unlike the hint sampling above, this also stores an empty text. A label that was blank, or
    // read differently, in its first visible frame would add an entry of its own, and the exact
    // one-element match at the end would fail.
    const engine::ScopedSubscription frames(session->Loop().EndOfFrame, [&] {
        if (label->gameObject()->ActiveInHierarchy() &&
            (shown.empty() || shown.back() != label->GetText())) {
            shown.push_back(label->GetText());
        }
    });

    ASSERT_TRUE(RunUntilState("HarvestingState"));

    EXPECT_THAT(shown, ::testing::ElementsAre("Loading...")) << "from the first frame shown";
}

TEST_F(Session, TheHubHoldsItsFadeJoystickAndSettingsPanelsLive) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    engine::GameObject& ui = *SceneUi().Canvas()->gameObject();
    Scene* camp = Project<ISceneService>().CurrentScene();
    ASSERT_NE(camp, nullptr);
    EXPECT_NE(camp->DirectionalLight(), nullptr) << "the camp is lit by its main light";

    // The scene's own fade, registered and ticked by the scene; the curtain stays the project's.
    GameplayFade* fade = OneIn<GameplayFade>(ui);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(Project<GameplayFadeProvider>().GameplayFade.Get(),
              static_cast<IGameplayFade*>(fade));
    // Holds in two cases: the project's curtain is of another class, so the cast gives null, or it
    // is a different GameplayFade object.
    EXPECT_NE(dynamic_cast<GameplayFade*>(&Project<ILoadingCurtain>()), fade);
    ASSERT_NE(fade->loadingIndicatorIcon.Get(), nullptr);
    // The rotation is copied before the frames run. A reference to the live value would compare
    // equal to itself whatever the icon did.
    const engine::Quaternion before = fade->loadingIndicatorIcon->LocalRotation();
    session->Loop().RunFrames(10, 1.0F / 60.0F);
    EXPECT_NE(fade->loadingIndicatorIcon->LocalRotation(), before) << "the fade is not ticked";

    // A drag on the screen reaches the input service through the scene's joystick.
    auto* joystick = SceneUi().GetDialog<JoystickDialog>();
    ASSERT_NE(joystick, nullptr);
    ASSERT_NE(joystick->FloatingJoystick(), nullptr);
    // The touch gets two frames to be taken up before it moves. Moving it from 540 to 565, 25
    // units up, must then read as half deflection upwards and nothing sideways.
    engine::Input::BeginTouch(0, {960.0F, 540.0F});
    session->Loop().RunFrames(2, 1.0F / 60.0F);
    engine::Input::MoveTouch(0, {960.0F, 565.0F});
    session->Loop().RunFrames(2, 1.0F / 60.0F);
    EXPECT_EQ(Project<IInputService>().InputDirection(), engine::Vector2(0.0F, 0.5F));
    engine::Input::EndTouch(0);
    session->Loop().RunFrames(2, 1.0F / 60.0F);
    EXPECT_EQ(Project<IInputService>().InputDirection(), engine::Vector2::zero);

    // The settings screen and what stands on it, each injected.
    auto* settings = SceneUi().GetDialog<PauseDialog>();
    ASSERT_NE(settings, nullptr);
    settings->Open();
    auto& time = Project<ITimeService>();
    auto* connection = OneIn<ConnectionWidget>(*settings->gameObject());
    ASSERT_NE(connection, nullptr);
    ASSERT_NE(connection->timeImage.Get(), nullptr);
    // The expected colour follows the time service's own state: fully clear once server time has
    // arrived, opaque red until then.
    EXPECT_EQ(connection->timeImage->GetColor(), time.ServerTimeReceived()
                                                     ? engine::Color::clear
                                                     : engine::Color(1.0F, 0.0F, 0.0F, 1.0F));
    auto* cloud = OneIn<CloudSaveWidget>(*settings->gameObject());
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(Under(cloud->loginButton.Get(), *cloud));
    auto* internet = OneIn<InternetButton>(*settings->gameObject());
    ASSERT_NE(internet, nullptr);
    // A precondition for the checks that follow: the hidden cloud widget, the visible
    // no-connection image and the dialog behind the click are all what an offline player gets.
    ASSERT_FALSE(time.HasConnection()) << "the session's SDK endpoint is closed";
    EXPECT_FALSE(cloud->gameObject()->ActiveSelf()) << "cloud saves are offered only online";
    ASSERT_NE(internet->noConnectionImage.Get(), nullptr);
    EXPECT_TRUE(internet->noConnectionImage->ActiveSelf());
    // No frame runs between the click and the check, so the dialog has to become active within the
    // click handler itself.
    internet->ForceClick();
    auto* noConnection = SceneUi().GetDialog<NoConnectionDialog>();
    ASSERT_NE(noConnection, nullptr);
    EXPECT_TRUE(noConnection->IsActive());
    EXPECT_NE(SceneUi().GetDialog<AskToLoginDialog>(), nullptr);
    EXPECT_NE(SceneUi().GetDialog<NoConnectionFlyingDialog>(), nullptr);

    LanguageWidget* languages = settings->languageWidget.Get();
    ASSERT_NE(languages, nullptr);
    ASSERT_NE(settings->languageButton.Get(), nullptr);
    // Opening and closing are also checked without a frame in between, so both handlers must
    // switch the widget's object directly.
    settings->languageButton->ForceClick();
    EXPECT_TRUE(languages->gameObject()->ActiveSelf());
    languages->closeButton->ForceClick();
    EXPECT_FALSE(languages->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game
