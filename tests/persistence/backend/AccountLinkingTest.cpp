/*
 * Links device accounts to Google accounts against a local server and checks what the server, the
 * session and the device's settings hold afterwards. Each test signs a kit in with its device and
 * then calls LinkAsync, whose success removes the device link and sets the provider flag. Because
 * a Device keeps its settings and secrets apart from the kit, making a second kit on the same
 * Device plays the part of an app restart. The failure tests check that a refused or cancelled
 * link leaves the account as it was.
 */
#include <functional>

#include "KitFixture.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace game::gamekit {
namespace {

using localserver::GameBackendRoutes;
using testing::Await;
using testing::BackendTest;
using testing::Device;

class AccountLinkingTest : public BackendTest {
protected:
    // Restoring a session on a device with nothing stored signs it in through the device route.
    // The session check does not end the test, so the kit is returned even when that check fails.
    std::unique_ptr<testing::Kit> SignedIn(Device& on) {
        auto kit = MakeKit(on);
        Await(kit->sessions.AttemptRestoreSession());
        EXPECT_TRUE(kit->sessions.Session());
        return kit;
    }

    Device device{"link-device-00001"};
    Device otherDevice{"link-device-00002"};
};

TEST_F(AccountLinkingTest, LinkingAttachesGoogleRemovesTheDevicesAndSignsInWithGoogleLater) {
    // The fake clock starts at the real time and is moved only by hand, so the tokens can be made
    // to expire without waiting.
    engine::FakeWallClock clock(engine::SystemWallClock().UtcNow());
    engine::ScopedWallClock useClock(clock);
    auto kit = SignedIn(device);
    const std::string userId = kit->sessions.Session()->UserId();
    EXPECT_FALSE(Await(kit->linking.IsAccountLinked()).Payload());

    const auto linked = Await(kit->linking.LinkAsync());

    ASSERT_FALSE(linked.Failed()) << linked.Exception()->FullDescription();
    EXPECT_EQ(Backend().UserIdForGoogle("player-one"), userId);
    EXPECT_FALSE(Backend().UserIdForDevice(device.device.UniqueIdentifier()));
    ASSERT_TRUE(kit->sessions.Account());
    EXPECT_EQ(kit->sessions.Account()->user.googleId, "player-one");
    EXPECT_TRUE(kit->sessions.Account()->devices.empty());
    EXPECT_TRUE(Await(kit->linking.IsAccountLinked()).Payload());
    EXPECT_EQ(device.settings.GetInt(KitStore::kProviderAuthKey), 1);

    // Once both tokens ran out, the next start signs in through Google, not as a new user.
    clock.Advance(8 * 24 * 3600);
    auto restarted = MakeKit(device);
    Await(restarted->sessions.AttemptRestoreSession());
    ASSERT_TRUE(restarted->sessions.Session());
    EXPECT_EQ(restarted->sessions.Session()->UserId(), userId);
    // The log was not cleared, so the one device sign-in counted is the first start's; the restart
    // added none.
    EXPECT_EQ(Requests(GameBackendRoutes::kAuthenticateDeviceRoute), 1);
}

// The device links were removed by the link, so signing the device in again would make a new,
// empty account: without a usable stored session the restore goes through Google.
TEST_F(AccountLinkingTest, ALinkedDeviceWhoseSessionIsGoneSignsInThroughGoogleAgain) {
    struct Case {
        const char* name;
        std::function<void(Device&)> loseSession;
        bool signInCancelled;
    };
    const Case cases[] = {
        {"the stored tokens are gone",
         [](Device& d) {
             ASSERT_TRUE(d.secrets.Delete(KitStore::kAuthTokenKey).Ok());
             ASSERT_TRUE(d.secrets.Delete(KitStore::kRefreshTokenKey).Ok());
         },
         false},
        {"the refresh token is refused (401)",
         [](Device& d) {
             std::string refresh = *d.secrets.Get(KitStore::kRefreshTokenKey);
             // Changes one character near the token's end, inside its signature. Swapping A for B,
             // and anything else for A, guarantees a different character, so the server refuses
             // the token although its claims still read.
             char& signature = refresh[refresh.size() - 10];
             signature = signature == 'A' ? 'B' : 'A';
             ASSERT_TRUE(d.secrets.Set(KitStore::kRefreshTokenKey, refresh));
         },
         false},
        {"the tokens are gone and the player cancels the sign-in",
         [](Device& d) {
             ASSERT_TRUE(d.secrets.Delete(KitStore::kAuthTokenKey).Ok());
             ASSERT_TRUE(d.secrets.Delete(KitStore::kRefreshTokenKey).Ok());
             d.playGames.SetSignInResult(SignInStatus::Canceled);
         },
         true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own device and player, because a Google account linked in an earlier
        // case would be refused as already in use.
        Device linkedDevice("linked-device-0000" + std::to_string(index));
        linkedDevice.playGames.SetPlayerId("linked-player-" + std::to_string(index++));
        std::string userId;
        {
            // This kit is gone before the session is damaged, so the restarted one can only work
            // from what the device stored.
            auto kit = SignedIn(linkedDevice);
            userId = kit->sessions.Session()->UserId();
            ASSERT_FALSE(Await(kit->linking.LinkAsync()).Failed());
        }
        c.loseSession(linkedDevice);
        // Only the restart's requests should count below, not the device sign-in that came before
        // linking.
        server.Requests().Clear();

        auto restarted = MakeKit(linkedDevice, "1.0.0", testing::Kit::Quick());
        Await(restarted->sessions.AttemptRestoreSession());

        EXPECT_EQ(Requests(GameBackendRoutes::kAuthenticateDeviceRoute), 0);
        EXPECT_FALSE(Backend().UserIdForDevice(linkedDevice.device.UniqueIdentifier()));
        EXPECT_EQ(linkedDevice.settings.GetInt(KitStore::kProviderAuthKey), 1);
        // After a cancelled sign-in the player has no session at all. The checks above still hold:
        // no device sign-in was sent, no device link appeared and the provider flag stayed set.
        if (c.signInCancelled) {
            EXPECT_FALSE(restarted->sessions.Session());
            continue;
        }
        ASSERT_TRUE(restarted->sessions.Session());
        EXPECT_EQ(restarted->sessions.Session()->UserId(), userId);
    }
}

TEST_F(AccountLinkingTest, AGoogleAccountOfAnotherUserGivesTheConflict) {
    auto first = SignedIn(device);
    ASSERT_FALSE(Await(first->linking.LinkAsync()).Failed());
    // Both devices sign in to Google as the same player, which the first user's account already
    // holds.
    auto second = SignedIn(otherDevice);
    engine::LogCapture log;

    const auto linked = Await(second->linking.LinkAsync());

    ASSERT_TRUE(linked.Failed());
    EXPECT_EQ(linked.Exception()->StatusCode(), 409);
    EXPECT_EQ(linked.Exception()->Message(), "Google ID is already in use.");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Failed to link account: ApiError (HTTP 409"));
    // The refused link must not cost the second user the device link, which is still the way into
    // that account; the provider flag stays unset for the same reason.
    EXPECT_EQ(Backend().UserIdForDevice(otherDevice.device.UniqueIdentifier()),
              second->sessions.Session()->UserId());
    EXPECT_EQ(otherDevice.settings.GetInt(KitStore::kProviderAuthKey), 0);
}

TEST_F(AccountLinkingTest, AnAlreadyLinkedUserIsRefusedWithoutAskingTheServer) {
    auto kit = SignedIn(device);
    ASSERT_FALSE(Await(kit->linking.LinkAsync()).Failed());
    server.Requests().Clear();
    engine::LogCapture log;

    const auto again = Await(kit->linking.LinkAsync());

    ASSERT_TRUE(again.Failed());
    EXPECT_EQ(again.Exception()->Message(),
              "The account is already linked to a Google account: player-one");
    // One Google sign-in belongs to each attempt. The second attempt is thus refused after signing
    // in to Google but before any request to the server.
    EXPECT_EQ(device.playGames.SignInCount(), 2);
    EXPECT_TRUE(server.Requests().Snapshot().empty());
}

TEST_F(AccountLinkingTest, ACancelledSignInLinksNothing) {
    auto kit = SignedIn(device);
    device.playGames.SetSignInResult(SignInStatus::Canceled);
    // Drops the requests of the device sign-in, so the empty list below shows that a cancelled
    // Google sign-in stops the link before the server is asked.
    server.Requests().Clear();
    engine::LogCapture log;

    const auto linked = Await(kit->linking.LinkAsync());

    ASSERT_TRUE(linked.Failed());
    EXPECT_EQ(linked.Exception()->Message(), "Authentication failed with status: Canceled");
    EXPECT_TRUE(server.Requests().Snapshot().empty());
    EXPECT_FALSE(Backend().UserIdForGoogle("player-one"));
}

}  // namespace
}  // namespace game::gamekit
