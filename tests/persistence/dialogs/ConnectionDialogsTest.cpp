/*
 * Checks how the connection marks, the internet button, the no-connection dialog and the flying
 * notice react to a lost and regained connection. Their inputs are the time service's
 * `hasConnection` and `serverTimeReceived` and the reachability of the network. Setting the time
 * service's flags announces nothing, so a test raises `connectionRefresh` afterwards for the parts
 * that listen. The marks read the state once at build, and the no-connection dialog reads it when
 * it opens. Animations advance only as far as the test runs the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/tween/TweenManager.h"
#include "tests/persistence/dialogs/CloudDialogsFixture.h"

namespace game::cloud_dialogs_test {
namespace {

using ::testing::ElementsAre;

// Marks a part that was missing; a part that was there gets the clear colour instead.
constexpr engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

class ConnectionDialogsTest : public CloudDialogsFixture {
protected:
    // The event comes last, so a listener finds all the values already online when it runs.
    void GoOnline() {
        time.hasConnection = true;
        time.serverTimeReceived = true;
        reachability.SetReachable(true);
        time.connectionRefresh.Raise();
    }
};

TEST_F(ConnectionDialogsTest, TheConnectionMarksShowWhatWasMissingAtBuildAndNeverChange) {
    time.serverTimeReceived = false;
    time.hasConnection = false;
    reachability.SetReachable(false);
    BuildUi();
    EXPECT_EQ(connectionWidget->timeImage->GetColor(), Red);
    EXPECT_EQ(connectionWidget->networkImage->GetColor(), Red);

    GoOnline();
    // The refresh was raised and half a second passes, so a mark that followed the connection
    // would have changed by now.
    scene.Run(0.5f);
    EXPECT_EQ(connectionWidget->timeImage->GetColor(), Red);
    EXPECT_EQ(connectionWidget->networkImage->GetColor(), Red);
}

// One part present and one missing gives one clear and one red mark, which shows that the two are
// decided separately.
TEST_F(ConnectionDialogsTest, EachConnectionMarkIsClearWhenItsPartWasThere) {
    time.serverTimeReceived = true;
    reachability.SetReachable(false);
    BuildUi();
    EXPECT_EQ(connectionWidget->timeImage->GetColor(), engine::Color::clear);
    EXPECT_EQ(connectionWidget->networkImage->GetColor(), Red);
}

TEST_F(ConnectionDialogsTest, AnInternetButtonClicksOnlineAndExplainsOffline) {
    BuildUi();
    int clicks = 0;
    internetButton->OnClick.Subscribe([&] { ++clicks; });
    EXPECT_FALSE(Shown(internetButton->noConnectionImage));

    Tap(*internetButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(noConnection->IsActive());

    // The flag has to change before the event, because the button looks at the connection while it
    // handles the refresh.
    time.hasConnection = false;
    time.connectionRefresh.Raise();
    EXPECT_TRUE(Shown(internetButton->noConnectionImage));
    Tap(*internetButton);
    // Still 1 from the online tap: offline, the tap opens the dialog and does not reach the
    // OnClick subscribers.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(noConnection->IsActive());
}

TEST_F(ConnectionDialogsTest, AnInternetButtonFollowsTheConnectionOnlyWhileEnabled) {
    BuildUi();
    // Closing the HUD disables the button inside it, so the refresh raised below passes it by and
    // its image stays hidden although the connection is lost.
    hud->Close();
    time.hasConnection = false;
    time.connectionRefresh.Raise();
    EXPECT_FALSE(Shown(internetButton->noConnectionImage));

    hud->Open();  // refreshed once as it is enabled
    EXPECT_TRUE(Shown(internetButton->noConnectionImage));
    time.hasConnection = true;
    time.connectionRefresh.Raise();
    EXPECT_FALSE(Shown(internetButton->noConnectionImage));
}

// A reachable network without the server time is the one combination of the four with a reload
// button. The other three get the general text, even the one where both parts are there.
TEST_F(ConnectionDialogsTest,
       TheNoConnectionDialogOffersAReloadOnlyWhenOnlyTheServerTimeIsMissing) {
    const struct {
        bool reachable;
        bool serverTime;
        const char* text;
        bool reload;
    } cases[] = {
        {true, false, NoConnectionDialog::NO_SERVER_TIME_TEXT, true},
        {true, true, NoConnectionDialog::NO_CONNECTION_TEXT, false},
        {false, false, NoConnectionDialog::NO_CONNECTION_TEXT, false},
        {false, true, NoConnectionDialog::NO_CONNECTION_TEXT, false},
    };
    BuildUi();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.reachable ? " reachable" : " unreachable"));
        reachability.SetReachable(c.reachable);
        time.serverTimeReceived = c.serverTime;
        // Text and button are chosen on opening, so the state is set before it and the dialog is
        // closed again for the next case.
        noConnection->Open();
        EXPECT_EQ(noConnection->informationalText->GetText(), KeyLocalization::TextOf(c.text));
        EXPECT_EQ(Shown(*noConnection->reloadGameButton), c.reload);
        noConnection->Close();
    }
}

TEST_F(ConnectionDialogsTest, TheNoConnectionDialogPausesWhileOpenAndResumesBeforeItCloses) {
    reachability.SetReachable(true);
    time.serverTimeReceived = false;
    BuildUi();
    // Writes into the same list as the time service, so a single comparison proves that "resume"
    // came before the closing.
    noConnection->OnClosed.Subscribe([this] { time.calls.push_back("closed"); });

    noConnection->Open();
    Tap(noConnection->reloadGameButton);
    EXPECT_TRUE(noConnection->IsActive());
    Tap(noConnection->backgroundCloseButton);
    EXPECT_FALSE(noConnection->IsActive());
    // Matches the whole list in order: opening gives "pause", the reload tap "force" without
    // closing, and the background tap "resume" and then "closed".
    EXPECT_THAT(time.calls, ElementsAre("pause", "force", "resume", "closed"));
}

// Only the button handlers go with the scene change. Opening still pauses, but the two taps add
// neither "force" nor "resume", and the dialog stays open.
TEST_F(ConnectionDialogsTest, ASceneChangeDisconnectsTheNoConnectionDialogsButtons) {
    reachability.SetReachable(true);
    time.serverTimeReceived = false;
    BuildUi();
    scenes.started.Raise();

    noConnection->Open();
    Tap(noConnection->reloadGameButton);
    Tap(noConnection->backgroundCloseButton);
    EXPECT_TRUE(noConnection->IsActive());
    EXPECT_THAT(time.calls, ElementsAre("pause"));
}

TEST_F(ConnectionDialogsTest, ANoConnectionNoticeGrowsInAndClosesOnTheFirstRefreshOnline) {
    time.hasConnection = false;
    BuildUi();
    flying->Open();
    EXPECT_EQ(flying->transform()->LocalScale(), engine::Vector3::zero);
    scene.Run(0.25f);
    EXPECT_GT(flying->transform()->LocalScale().x, 0.0f);
    // Together with the 0.25 s above this makes 0.55 s, by which time the growth from 0 to 1 has
    // to be over.
    scene.Run(0.3f);
    EXPECT_NEAR(flying->transform()->LocalScale().x, 1.0f, 1e-4f);

    time.connectionRefresh.Raise();  // still offline
    EXPECT_TRUE(flying->IsActive());
    time.hasConnection = true;
    time.connectionRefresh.Raise();
    EXPECT_FALSE(flying->IsActive());
}

TEST_F(ConnectionDialogsTest,
       ANoConnectionNoticeOpensTheDialogAndForgetsTheConnectionOnSceneChange) {
    time.hasConnection = false;
    BuildUi();
    flying->Open();
    // Lets the growth finish, so that the button has its full size when it is tapped; the notice
    // starts at scale zero.
    scene.Run(0.6f);
    Tap(flying->openButton);
    EXPECT_TRUE(noConnection->IsActive());

    // From here on the notice no longer listens: the refresh below finds a connection, which would
    // otherwise close it, and it stays open.
    scenes.started.Raise();
    time.hasConnection = true;
    time.connectionRefresh.Raise();
    EXPECT_TRUE(flying->IsActive());
}

TEST_F(ConnectionDialogsTest, ReopeningANoticeStartsItsGrowthOver) {
    time.hasConnection = false;
    BuildUi();
    flying->Open();
    scene.Run(0.25f);
    flying->Close();
    flying->Open();
    EXPECT_EQ(flying->transform()->LocalScale(), engine::Vector3::zero);
    int growths = 0;
    for (const engine::Tween& tween : engine::TweenManager::Current().ActiveTweens()) {
        // Adds 1 for each running tween aimed at the notice's transform. A tween left over from
        // the first opening would make the sum 2, and the two would fight over the scale.
        growths += tween.Target() == static_cast<const engine::Object*>(flying->transform());
    }
    EXPECT_EQ(growths, 1);
    // A full growth counted from the second opening; the 0.25 s from before the close do not count
    // towards it.
    scene.Run(0.55f);
    EXPECT_NEAR(flying->transform()->LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace game::cloud_dialogs_test
