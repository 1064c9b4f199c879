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
    EXPECT_EQ(Requests(GameBackendRoutes::kAuthenticateDeviceRoute), 1);
}

TEST_F(AccountLinkingTest, AGoogleAccountOfAnotherUserGivesTheConflict) {
    auto first = SignedIn(device);
    ASSERT_FALSE(Await(first->linking.LinkAsync()).Failed());
    auto second = SignedIn(otherDevice);
    engine::LogCapture log;

    const auto linked = Await(second->linking.LinkAsync());

    ASSERT_TRUE(linked.Failed());
    EXPECT_EQ(linked.Exception()->StatusCode(), 409);
    EXPECT_EQ(linked.Exception()->Message(), "Google ID is already in use.");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Failed to link account: ApiError (HTTP 409"));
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
    EXPECT_EQ(device.playGames.SignInCount(), 2);
    EXPECT_TRUE(server.Requests().Snapshot().empty());
}

TEST_F(AccountLinkingTest, ACancelledSignInLinksNothing) {
    auto kit = SignedIn(device);
    device.playGames.SetSignInResult(SignInStatus::Canceled);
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
