/*
 * Taps the two choices of the new-user dialog and checks what each one causes. The fixture opens
 * the dialog before each test and counts the clicks of the login button. A tap while online leaves
 * one pending request in nakamaLinking, which the test answers by hand to see whether the state
 * machine reboots.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "tests/persistence/dialogs/CloudDialogsFixture.h"

namespace game::cloud_dialogs_test {
namespace {

// The sign-in and guest choice of a new player.
class LoginButtonTest : public CloudDialogsFixture {
protected:
    void SetUp() override {
        BuildUi();
        newUser->Open();
        login = newUser->loginButton.Get();
        // Counts taps through a subscription of its own, so a test can see that a click was
        // reported even where it led to no request.
        login->OnClick.Subscribe([this] { ++clicks; });
    }

    LoginButton* login = nullptr;
    int clicks = 0;
};

TEST_F(LoginButtonTest, EnablingShowsTheGoogleSignInOnly) {
    EXPECT_FALSE(Shown(login->loginButtonApple));
    EXPECT_TRUE(Shown(login->loginButtonGoogle));
}

TEST_F(LoginButtonTest, OfflineItOnlySaysSoWhereTheButtonIs) {
    reachability.SetReachable(false);
    Tap(*login);
    EXPECT_TRUE(nakamaLinking.requests.empty());
    EXPECT_EQ(ShownMessages(),
              std::vector<std::string>{KeyLocalization::TextOf("INTERNET_IS_OFFLINE")});
    ASSERT_EQ(MessagePositions().size(), 1u);
    EXPECT_FLOAT_EQ(MessagePositions()[0].x, login->transform()->Position().x);
    EXPECT_EQ(clicks, 1);

    // The margin is 1.3 - 1.25 = 0.05 seconds, so a longer display or fade needs a longer run
    // here.
    scene.Run(1.3f);  // shown for one second, then it fades and shrinks for a quarter of it
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(stateMachine.reboots, 0);
}

TEST_F(LoginButtonTest, EveryLinkResultButAFailureBootsTheGameAgain) {
    const struct {
        AccountLinkResult result;
        int reboots;
    } cases[] = {{AccountLinkResult::Unknown, 1},
                 {AccountLinkResult::Linked, 1},
                 {AccountLinkResult::Conflicted, 1},
                 {AccountLinkResult::Failed, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        stateMachine.reboots = 0;
        // Emptied each round so that requests[0] below is this round's callback and not one
        // already answered.
        nakamaLinking.requests.clear();
        Tap(*login);
        ASSERT_EQ(nakamaLinking.requests.size(), 1u);
        EXPECT_EQ(stateMachine.reboots, 0);  // not before the answer

        nakamaLinking.requests[0](c.result);
        EXPECT_EQ(stateMachine.reboots, c.reboots);
        EXPECT_TRUE(ShownMessages().empty());
    }
    // One fixture serves all four rounds, so the clicks add up to 4.
    EXPECT_EQ(clicks, 4);
}

TEST_F(LoginButtonTest, TheGuestChoiceIsOnlyReportedWhileTheDialogIsOpen) {
    engine::LogCapture log;
    Tap(newUser->guestButton);
    EXPECT_EQ(log.Count("not implemented"), 1);
    EXPECT_TRUE(newUser->IsActive());

    newUser->Close();
    // The log count must stay at 1, so a click that reaches the button of a closed dialog has no
    // effect.
    newUser->guestButton->ForceClick();
    EXPECT_EQ(log.Count("not implemented"), 1);
    EXPECT_TRUE(nakamaLinking.requests.empty());
    EXPECT_EQ(stateMachine.reboots, 0);
}

}  // namespace
}  // namespace game::cloud_dialogs_test
