/*
 * Checks the login of the legacy social service from the Google Play Games sign-in to the request
 * at the legacy cloud. Each test builds its own Install, captures the log and calls the fixture's
 * Login, which waits for the answer. The requests recorded by the server, the log lines and the
 * PlayfabId then show how far the login went.
 */
#include <functional>

#include "engine/core/Log.h"
#include "tests/persistence/legacy/LegacyCloudFixture.h"

namespace game::testing {
namespace {

using localserver::PlayfabRoutes;
using localserver::RouteFault;

class PlayfabSocialServiceTest : public LegacyCloudTest {};

TEST_F(PlayfabSocialServiceTest, SignsInUnderTheAndroidCustomIdAndSendsTheDisplayName) {
    // The underscore in the player id shows that the id goes into the custom id unchanged.
    Install phone(http, settings, "g-7731_x");
    phone.playGames.SetUserName("Rook");
    engine::LogCapture log;

    EXPECT_EQ(Login(phone), CloudSaveResult::Success);

    const auto logins = BodiesOf(PlayfabRoutes::kLoginRoute);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["CustomId"], "Android_g-7731_x");
    EXPECT_EQ(logins[0]["CreateAccount"], true);
    EXPECT_EQ(logins[0]["TitleId"], kTitleId);
    EXPECT_TRUE(legacy.PlayerExists("Android_g-7731_x"));
    EXPECT_FALSE(phone.social.PlayfabId().empty());
    EXPECT_TRUE(phone.playGames.Activated());
    ASSERT_TRUE(phone.social.LocalUser());
    EXPECT_EQ(phone.social.LocalUser()->userName, "Rook");
    for (const char* line : {"[Cloud]</color></b> Trying to authenticate user",
                             "[Cloud]</color></b> GPS Activation done True",
                             "[Cloud]</color></b> User authentication: Success",
                             "[Cloud]</color></b> User is: g-7731_x"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // The display name is pumped for separately, because Login waits only for the sign-in answer
    // and not for the name to reach the server.
    EXPECT_TRUE(gamekit::testing::PumpUntil(
        [&] { return legacy.DisplayNameOf("Android_g-7731_x") == "Rook"; }));
}

TEST_F(PlayfabSocialServiceTest, ALaterLoginIsRefusedWithoutASignInAndAnswersSuccess) {
    Install phone(http, settings, "g-0001");
    ASSERT_EQ(Login(phone), CloudSaveResult::Success);
    const std::string playfabId = phone.social.PlayfabId();
    // Opened after the first login, whose own "Trying to authenticate user" line would otherwise
    // fail the check below.
    engine::LogCapture log;

    EXPECT_EQ(Login(phone), CloudSaveResult::Success);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to login while already logged in"));
    EXPECT_FALSE(log.Contains("Trying to authenticate user"));
    EXPECT_EQ(phone.playGames.SignInCount(), 1);
    EXPECT_EQ(server.Requests().Count(PlayfabRoutes::kLoginRoute), 1);
    EXPECT_EQ(phone.social.PlayfabId(), playfabId);
}

TEST_F(PlayfabSocialServiceTest, EachFailedStepAnswersItsResultOnce) {
    struct Case {
        const char* name;
        std::function<void(Install&)> arrange;
        CloudSaveResult expected;
        // 0 where the login ends before it reaches the cloud, 1 where the cloud is asked and its
        // answer is a failure.
        int loginRequests;
        const char* line;
    };
    // Ordered by step: the first two fail in the native sign-in, the third signs in but finds no
    // network, as its "User is" line shows, and the rest fail on the answer of the cloud.
    const Case cases[] = {
        {"sign-in canceled",
         [](Install& i) { i.playGames.SetSignInResult(gamekit::SignInStatus::Canceled); },
         CloudSaveResult::NativeFailure, 0, "User authentication: Canceled"},
        {"sign-in error",
         [](Install& i) { i.playGames.SetSignInResult(gamekit::SignInStatus::InternalError); },
         CloudSaveResult::NativeFailure, 0, "User authentication: InternalError"},
        {"network unreachable", [](Install& i) { i.reachability.SetReachable(false); },
         CloudSaveResult::NetworkUnreachable, 0, "User is: g-0002"},
        {"title refused", [this](Install&) { legacy.SetTitleId("0THER1"); },
         CloudSaveResult::PlayfabFailure, 1,
         "[Cloud]</color></b> Playfab: The title id \"7E57A1\" is not valid."},
        {"server error",
         [this](Install&) {
             server.Script().SetFault(PlayfabRoutes::kLoginRoute, RouteFault::Status(500));
         },
         CloudSaveResult::PlayfabFailure, 1,
         "[Cloud]</color></b> Playfab: The legacy cloud answered HTTP 500"},
        {"answer without a player id",
         [this](Install&) {
             server.Script().SetFault(PlayfabRoutes::kLoginRoute,
                                      RouteFault::Body(R"({"code":200,"data":{}})"));
         },
         CloudSaveResult::PlayfabFailure, 1, "Playfab: The legacy cloud's answer does not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what an earlier case did to the shared server: the title id, the fault and the
        // recorded requests, so that Count below covers this login alone.
        legacy.SetTitleId(kTitleId);
        server.Script().ClearAll();
        server.Requests().Clear();
        // A new install each round, so no sign-in result or network state carries over from the
        // case before.
        Install phone(http, settings, "g-0002");
        c.arrange(phone);
        engine::LogCapture log;

        EXPECT_EQ(Login(phone), c.expected);

        EXPECT_EQ(server.Requests().Count(PlayfabRoutes::kLoginRoute), c.loginRequests);
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_TRUE(phone.social.PlayfabId().empty());
    }
}

}  // namespace
}  // namespace game::testing
