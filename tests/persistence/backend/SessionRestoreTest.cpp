/*
 * Follows a session through the starts of the game on one device: creating the user, restoring
 * from stored tokens, giving up offline, cancelling, an expired provider login and logout. A
 * Device outlives the kits built on it, so dropping one kit and making another on the same stores
 * plays a restart. Scripted faults, a fake wall clock or a stopped server decide how
 * AttemptRestoreSession() ends. The checks then read the session, the stored values, the request
 * counts and the log.
 */
#include <functional>

#include "KitFixture.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace game::gamekit {
namespace {

using localserver::GameBackendRoutes;
using localserver::RouteFault;
using testing::Await;
using testing::BackendTest;
using testing::Device;

// Looks through the messages whatever their level. The secret must not be empty, since an empty
// string is found in the first entry.
bool LogMentions(const engine::LogCapture& log, const std::string& secret) {
    for (const auto& entry : log.Entries()) {
        if (entry.message.find(secret) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(BackendTest, FirstStartCreatesTheUserAndKeepsTheTokensAsSecrets) {
    struct Case {
        const char* appVersion;
        const char* version;
        const char* testGroup;
    };
    // A fourth version part becomes the test group, and a missing third part is written as -1, so
    // "1.4" gives "1.4.-1".
    const Case cases[] = {{"1.4.2", "1.4.2", ""}, {"1.4.2.7", "1.4.2", "7"}, {"1.4", "1.4.-1", ""}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appVersion);
        // The cases share one backend, so each takes a new device id to be a true first start:
        // index 0 gives first-start-device-0.
        Device device("first-start-device-" + std::to_string(index++));
        auto kit = MakeKit(device, c.appVersion);
        int changes = 0;
        int initialized = 0;
        kit->sessions.OnSessionChange().Subscribe([&] { ++changes; });
        kit->sessions.OnInitialized().Subscribe([&] {
            ++initialized;
            EXPECT_EQ(changes, 1) << "the session is announced before the first attempt ends";
        });

        Await(kit->sessions.AttemptRestoreSession());

        const SessionPtr session = kit->sessions.Session();
        ASSERT_TRUE(session);
        EXPECT_TRUE(session->Created());
        EXPECT_EQ(session->Vars(),
                  (SessionVariables{{"device_id", device.device.UniqueIdentifier()},
                                    {"version", c.version},
                                    {"test_group", c.testGroup}}));
        ASSERT_TRUE(kit->sessions.Account());
        EXPECT_EQ(kit->sessions.Account()->user.id, session->UserId());
        ASSERT_EQ(kit->sessions.Account()->devices.size(), 1u);
        EXPECT_EQ(kit->sessions.Account()->devices[0].id, device.device.UniqueIdentifier());
        EXPECT_EQ(Backend().UserIdForDevice(device.device.UniqueIdentifier()), session->UserId());
        EXPECT_TRUE(kit->sessions.Initialized());
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(initialized, 1);

        EXPECT_EQ(device.secrets.Get(KitStore::kAuthTokenKey), session->AuthToken());
        EXPECT_EQ(device.secrets.Get(KitStore::kRefreshTokenKey), session->RefreshToken());
        EXPECT_FALSE(device.settings.HasKey(KitStore::kAuthTokenKey));
        EXPECT_FALSE(device.settings.HasKey(KitStore::kRefreshTokenKey));
        EXPECT_EQ(device.settings.GetString(KitStore::kDeviceIdKey),
                  device.device.UniqueIdentifier());
        // The default of -1 tells a missing key from a stored 0, which is what a sign-in by device
        // leaves here.
        EXPECT_EQ(device.settings.GetInt(KitStore::kProviderAuthKey, -1), 0);
    }
}

// A device that signed in before starts again; what the server then says decides the road.
TEST_F(BackendTest, StoredTokensRefreshOrFallBackToTheDevice) {
    enum class Outcome { SameUser, NewUser, Failed };
    // before runs between the two starts, when the first kit is already gone. The two counts cover
    // the second start only. A logged text, where given, must appear once for each refresh
    // request, so three times in the rows that fail.
    struct Case {
        const char* name;
        std::function<void(Device&, const std::string& userId)> before;
        int refreshes;
        int deviceAuthentications;
        Outcome outcome;
        const char* logged;
    };
    engine::FakeWallClock clock(engine::SystemWallClock().UtcNow());
    const std::function<void(Device&, const std::string&)> nothing = [](Device&,
                                                                        const std::string&) {};
    const Case cases[] = {
        {"a live session is refreshed", nothing, 1, 0, Outcome::SameUser, nullptr},
        {"an expired session is refreshed while its refresh token lasts",
         [&](Device&, const std::string&) { clock.Advance(2 * 3600); }, 1, 0, Outcome::SameUser,
         nullptr},
        {"a deleted user (404) signs the device in anew",
         [&](Device&, const std::string& userId) { ASSERT_TRUE(Backend().DeleteUser(userId)); }, 1,
         1, Outcome::NewUser, nullptr},
        {"a rejected refresh token (401) signs the device in again",
         [](Device& device, const std::string&) {
             // Changes one character inside the stored token. Choosing B when it is already A
             // makes sure that the token really differs. The server answers with 401, and the
             // device sign-in that follows finds the same user, because the device still belongs
             // to that account.
             std::string refresh = *device.secrets.Get(KitStore::kRefreshTokenKey);
             char& signature = refresh[refresh.size() - 10];
             signature = signature == 'A' ? 'B' : 'A';
             ASSERT_TRUE(device.secrets.Set(KitStore::kRefreshTokenKey, refresh));
         },
         1, 1, Outcome::SameUser, nullptr},
        {"another refusal is reported without the token",
         [&](Device& device, const std::string&) {
             // The server's message repeats the refresh token on purpose, so the LogMentions()
             // checks below have something to find if the text were logged as received. Unlike 401
             // and 404, this status does not lead to a device sign-in: the refresh is tried three
             // times and the restore ends offline.
             server.Script().SetFault(
                 GameBackendRoutes::kRefreshRoute,
                 RouteFault::Status(400).WithBody(R"({"code":3,"message":"cannot use )" +
                                                  *device.secrets.Get(KitStore::kRefreshTokenKey) +
                                                  R"("})"));
         },
         3, 0, Outcome::Failed, "[AuthHandler] Session restore failed: ApiError (HTTP 400"},
        {"a garbage answer is reported",
         [&](Device&, const std::string&) {
             // An answer that is not JSON is treated like the refusal above: three tries, no
             // device sign-in, no session.
             server.Script().SetFault(GameBackendRoutes::kRefreshRoute,
                                      RouteFault::Body("<html>gateway</html>"));
         },
         3, 0, Outcome::Failed, "[AuthHandler] Session restore failed: DataError"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One case moves the clock two hours ahead, so each case starts again from the present
        // time.
        clock.Set(engine::SystemWallClock().UtcNow());
        engine::ScopedWallClock useClock(clock);
        Device device("restart-device-" + std::to_string(index++));
        std::string userId;
        {
            // This scope ends the first kit before the second is made, and only the device and the
            // server carry anything over.
            auto first = MakeKit(device);
            Await(first->sessions.AttemptRestoreSession());
            ASSERT_TRUE(first->sessions.Session());
            userId = first->sessions.Session()->UserId();
        }
        // Both tokens are copied before the case's own step, which may change the stored one, and
        // before the second start replaces them.
        const std::string authToken = *device.secrets.Get(KitStore::kAuthTokenKey);
        const std::string refreshToken = *device.secrets.Get(KitStore::kRefreshTokenKey);
        c.before(device, userId);
        // Drops the requests of the first start, whose device authentication would otherwise be
        // counted below.
        server.Requests().Clear();

        engine::LogCapture log;
        auto kit = MakeKit(device);
        Await(kit->sessions.AttemptRestoreSession());

        EXPECT_EQ(Requests(GameBackendRoutes::kRefreshRoute), c.refreshes);
        EXPECT_EQ(Requests(GameBackendRoutes::kAuthenticateDeviceRoute), c.deviceAuthentications);
        EXPECT_TRUE(kit->sessions.Initialized());
        const SessionPtr session = kit->sessions.Session();
        switch (c.outcome) {
            case Outcome::SameUser:
            case Outcome::NewUser:
                ASSERT_TRUE(session);
                // One comparison serves both outcomes: the ids must be equal for SameUser and must
                // differ for NewUser.
                EXPECT_EQ(session->UserId() == userId, c.outcome == Outcome::SameUser);
                EXPECT_EQ(*device.secrets.Get(KitStore::kAuthTokenKey), session->AuthToken());
                EXPECT_NE(session->AuthToken(), authToken);
                break;
            case Outcome::Failed:
                EXPECT_FALSE(session);
                EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "going on offline"));
                break;
        }
        if (c.logged) {
            EXPECT_EQ(log.Count(c.logged), c.refreshes);
        }
        EXPECT_FALSE(LogMentions(log, authToken));
        EXPECT_FALSE(LogMentions(log, refreshToken));
        // The server lives on through the loop, so a fault without a limit would reach the next
        // case.
        server.Script().ClearAll();
    }
}

TEST_F(BackendTest, AnUnreachableServerEndsTheRestoreOfflineAfterTheBound) {
    Device device("offline-device-0001");
    KitSettings settings = testing::Kit::Quick();
    // Differs from the three attempts seen in the other tests, so the counts below show that the
    // setting is followed.
    settings.restoreAttempts = 4;
    auto kit = MakeKit(device, "1.0.0", settings);
    int initialized = 0;
    kit->sessions.OnInitialized().Subscribe([&] { ++initialized; });
    server.Stop();

    engine::LogCapture log;
    Await(kit->sessions.AttemptRestoreSession());

    // The device has no stored tokens, so each attempt goes straight to device authentication and
    // leaves one line of this kind.
    EXPECT_EQ(log.Count("[AuthHandler] Device authentication failed: TransportError"), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "failed 4 times; going on offline"));
    // Four attempts fail, yet the event fires a single time.
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(kit->sessions.Session());
    EXPECT_FALSE(device.secrets.Get(KitStore::kAuthTokenKey));
}

TEST_F(BackendTest, DisposingDuringTheRetryPauseEndsTheRestoreWithTheCancellationLine) {
    Device device("cancel-device-0001");
    KitSettings settings;  // the real ten-second pause, which this test never lets pass
    auto kit = MakeKit(device, "1.0.0", settings);
    server.Stop();
    engine::LogCapture log;
    const auto restore = kit->sessions.AttemptRestoreSession();
    ASSERT_TRUE(testing::PumpUntil([&] { return kit->sessions.Initialized(); }));
    // The first attempt has failed and the restore now sits in its pause, which is the state that
    // the disposal has to interrupt.
    EXPECT_TRUE(restore.IsPending());

    kit->sessions.Dispose();
    // A cancelled restore ends normally and does not throw. The single authentication failure
    // counted below shows that no second attempt followed.
    Await(restore);

    EXPECT_EQ(log.Count("[SessionHandler] Restore session operation canceled."), 1);
    EXPECT_EQ(log.Count("[AuthHandler] Device authentication failed"), 1);
}

// A player who signed in with Google and whose tokens both ran out is asked to sign in once;
// the retries never ask again.
TEST_F(BackendTest, AnExpiredProviderSessionPromptsOnceAndRetriesWithoutPrompting) {
    engine::FakeWallClock clock(engine::SystemWallClock().UtcNow());
    engine::ScopedWallClock useClock(clock);
    Device device("provider-device-0001");
    {
        // Signs in through the provider and not by restoring, which sets the stored provider flag
        // to 1 for the next start.
        auto first = MakeKit(device);
        const auto login = Await(first->auth.LoginAsync());
        ASSERT_FALSE(login.Failed()) << login.Exception()->FullDescription();
    }
    EXPECT_EQ(device.settings.GetInt(KitStore::kProviderAuthKey), 1);
    EXPECT_TRUE(Backend().UserIdForGoogle("player-one"));
    // Eight days outlast both tokens, so the second start has nothing left to refresh with.
    clock.Advance(8 * 24 * 3600);
    // Set only now, because the first login needed a sign-in that succeeds.
    device.playGames.SetSignInResult(SignInStatus::Canceled);
    server.Requests().Clear();

    engine::LogCapture log;
    auto kit = MakeKit(device);
    Await(kit->sessions.AttemptRestoreSession());

    EXPECT_EQ(device.playGames.SignInCount(), 2);  // the first login, then one prompt
    EXPECT_TRUE(log.Contains("Authentication failed with status: Canceled"));
    // Three attempts fail, but the sign-in count above rose by only one, so the second and third
    // attempts ended without a prompt.
    EXPECT_EQ(log.Count("[AuthHandler] User login failed: "), 3);
    // The stored provider flag keeps the kit from falling back to the device, which could put the
    // player in another account. The Google route stays at zero too, because a cancelled sign-in
    // yields nothing to send.
    EXPECT_EQ(Requests(GameBackendRoutes::kAuthenticateDeviceRoute), 0);
    EXPECT_EQ(Requests(GameBackendRoutes::kAuthenticateGoogleRoute), 0);
    EXPECT_FALSE(kit->sessions.Session());
}

TEST_F(BackendTest, LogoutEndsTheSessionOnTheServerAndForgetsTheTokens) {
    Device device("logout-device-0001");
    auto kit = MakeKit(device);
    Await(kit->sessions.AttemptRestoreSession());
    // Kept beyond the logout, because the last check needs the old token after the kit has dropped
    // its session.
    const SessionPtr session = kit->sessions.Session();
    ASSERT_TRUE(session);

    const auto logout = Await(kit->sessions.Logout());

    ASSERT_FALSE(logout.Failed()) << logout.Exception()->FullDescription();
    EXPECT_FALSE(kit->sessions.Session());
    // Logging out drops the session and the tokens but keeps the account data that was loaded.
    EXPECT_TRUE(kit->sessions.Account());
    EXPECT_FALSE(device.secrets.Get(KitStore::kAuthTokenKey));
    EXPECT_FALSE(device.secrets.Get(KitStore::kRefreshTokenKey));
    try {
        // The token was issued moments ago, so a 401 here means that the server ended the session
        // and not that the token ran out.
        Await(kit->client.GetAccountAsync(session));
        ADD_FAILURE() << "a logged-out token was accepted";
    } catch (const KitException& error) {
        EXPECT_EQ(error.Error().StatusCode(), 401);
    }
}

}  // namespace
}  // namespace game::gamekit
