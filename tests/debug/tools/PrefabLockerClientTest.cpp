/*
 * Runs the prefab locker's client against a local service, from login through locking, listing and
 * unlocking. Requests are asynchronous, and Await turns each into a plain result. A failed
 * operation gives a fixed value: false, "Unknown" or nothing. Since false is also a normal answer,
 * the fixture counts calls of the client's error callback in `errors` to tell the two apart. Some
 * tests plant locks or scripted answers in the service directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "debug/tools/PrefabLockerClient.h"
#include "tests/debug/tools/ToolsServer.h"

#if ASHCAMP_DEBUG_TOOLS

namespace game {
namespace {

using tools_test::kAccounts;

// The space means the project needs encoding in a query too.
constexpr const char* kProject = "ashcamp main";
// Spaces, '&', '=' and '?' must reach the service as the path, not as more query.
constexpr const char* kTemplate = "Prefabs/UI/Shop & Offers/Dialog=1?.prefab";

class PrefabLocker : public tools_test::ToolsServer {
protected:
    std::string Base() const { return server.BaseUrl() + "/prefab_locker/"; }
    // Builds a new client without a token on each call; they all add to the same error counter.
    PrefabLockerClient Client() {
        return PrefabLockerClient(http, Base(), kProject, [this] { ++errors; });
    }
    bool LogIn(PrefabLockerClient& client) {
        return Await(client.AuthenticateAsync(kAccounts.lockerUser, kAccounts.lockerPassword));
    }

    int errors = 0;
};

TEST_F(PrefabLocker, ALoginGivesTheTokenEveryLockRequestCarries) {
    PrefabLockerClient client = Client();
    ASSERT_TRUE(LogIn(client));
    EXPECT_TRUE(client.Authorized());

    // Starts from an unlocked template, so the lock seen afterwards can only come from this
    // client's request.
    EXPECT_FALSE(Await(client.IsPrefabLockedAsync(kTemplate)));
    EXPECT_TRUE(Await(client.LockPrefabAsync("Shop dialog", kTemplate)));
    EXPECT_TRUE(Await(client.IsPrefabLockedAsync(kTemplate)));
    // LockPrefabAsync is given no user, yet the lock is held by the account that logged in.
    EXPECT_EQ(Await(client.GetLockedPrefabUserAsync(kTemplate)), kAccounts.lockerUser);
    const auto list = Await(client.GetLockedPrefabsAsync());
    ASSERT_TRUE(list.has_value());
    const auto locks = nlohmann::json::parse(*list);
    ASSERT_EQ(locks.size(), 1U);
    EXPECT_EQ(locks[0].at("PrefabPath"), kTemplate);
    EXPECT_EQ(locks[0].at("ProjectId"), kProject);
    EXPECT_EQ(locks[0].at("Name"), "Shop dialog");
    EXPECT_TRUE(Await(client.UnlockPrefabAsync(kTemplate)));
    EXPECT_FALSE(Await(client.IsPrefabLockedAsync(kTemplate)));
    // An answer of "not locked" is false as well, but it is not an error, so the counter stays at
    // 0.
    EXPECT_EQ(errors, 0);

    // The queries arrived whole, each value decoded by the service as it was given.
    bool sawQuery = false;
    for (const auto& request : server.Requests().Snapshot()) {
        if (request.routeId == localserver::PrefabLockerRoutes::kIsLockedRoute) {
            sawQuery = true;
            EXPECT_TRUE(request.hadAuthorization);
            EXPECT_EQ(request.query.find("prefabPath")->second, kTemplate);
            EXPECT_EQ(request.query.find("projectId")->second, kProject);
            // Exactly two parameters: an unencoded '&' in the path would have split it and added a
            // third.
            EXPECT_EQ(request.query.size(), 2U);
        }
    }
    // Without this the loop would pass even if no request had matched the route.
    EXPECT_TRUE(sawQuery);
    ExpectNeverLogged(kAccounts.lockerPassword);
}

TEST_F(PrefabLocker, AWrongAccountIsRefusedAndLeavesTheClientWithoutAToken) {
    struct Case {
        const char* user;
        const char* password;
    };
    for (const Case& c : {Case{"maker", "guess"}, Case{"someone", kAccounts.lockerPassword.c_str()},
                          Case{"", ""}}) {
        PrefabLockerClient client = Client();
        // The counter belongs to the fixture, so it starts again for each case.
        errors = 0;
        EXPECT_FALSE(Await(client.AuthenticateAsync(c.user, c.password))) << c.user;
        EXPECT_FALSE(client.Authorized());
        EXPECT_EQ(errors, 1);
        // Without a token the service refuses every lock request.
        EXPECT_FALSE(Await(client.LockPrefabAsync("x", kTemplate)));
        EXPECT_FALSE(Await(client.IsPrefabLockedAsync(kTemplate)));
        EXPECT_EQ(Await(client.GetLockedPrefabUserAsync(kTemplate)), "Unknown");
        EXPECT_EQ(Await(client.GetLockedPrefabsAsync()), std::nullopt);
        // The refused login counted 1. Four operations follow but add only 3, so one of them
        // returns its failure value without calling the error callback.
        EXPECT_EQ(errors, 4);
    }
}

TEST_F(PrefabLocker, ATemplateAnotherMemberHoldsCanBeNeitherLockedNorUnlocked) {
    // Puts the lock into the service directly, so a second account is not needed to log in.
    locker.SetLock(kProject, kTemplate, "Shop dialog", "artist");
    PrefabLockerClient client = Client();
    ASSERT_TRUE(LogIn(client));
    EXPECT_FALSE(Await(client.LockPrefabAsync("Mine now", kTemplate)));
    EXPECT_FALSE(Await(client.UnlockPrefabAsync(kTemplate)));
    // The refused unlock must leave the lock and its holder as they were.
    EXPECT_TRUE(Await(client.IsPrefabLockedAsync(kTemplate)));
    EXPECT_EQ(Await(client.GetLockedPrefabUserAsync(kTemplate)), "artist");
    // Another project's template of the same path is free.
    PrefabLockerClient other(http, Base(), "other project");
    // This client was built without an error callback, so its failures would not show in `errors`;
    // the login is asserted instead.
    ASSERT_TRUE(Await(other.AuthenticateAsync(kAccounts.lockerUser, kAccounts.lockerPassword)));
    EXPECT_FALSE(Await(other.IsPrefabLockedAsync(kTemplate)));
    EXPECT_EQ(errors, 0);
}

TEST_F(PrefabLocker, AnUnreachableServiceGivesEachOperationsFailureValue) {
    PrefabLockerClient client = Client();
    // Logs in while the service is still up, so the failures below come from the lost connection
    // and not from a client without a token.
    ASSERT_TRUE(LogIn(client));
    server.Stop();
    EXPECT_FALSE(Await(client.AuthenticateAsync(kAccounts.lockerUser, kAccounts.lockerPassword)));
    EXPECT_FALSE(Await(client.LockPrefabAsync("x", kTemplate)));
    EXPECT_FALSE(Await(client.UnlockPrefabAsync(kTemplate)));
    EXPECT_FALSE(Await(client.IsPrefabLockedAsync(kTemplate)));
    EXPECT_EQ(Await(client.GetLockedPrefabsAsync()), std::nullopt);
    EXPECT_EQ(Await(client.GetLockedPrefabUserAsync(kTemplate)), "Unknown");
    // Six operations, and here each one reports its failure.
    EXPECT_EQ(errors, 6);
}

TEST_F(PrefabLocker, AnswersThatDoNotReadAreFailures) {
    using localserver::PrefabLockerRoutes;
    using localserver::RouteFault;
    PrefabLockerClient client = Client();
    struct Case {
        const char* route;
        const char* body;
    };
    // A login answer that is not {"Token": text}, however deep or broken.
    for (const Case& c : {Case{PrefabLockerRoutes::kLoginRoute, "{\"Token\": "},
                          Case{PrefabLockerRoutes::kLoginRoute, "{\"Token\": 7}"},
                          Case{PrefabLockerRoutes::kLoginRoute, "{\"Token\": \"\"}"},
                          Case{PrefabLockerRoutes::kLoginRoute, "[\"Token\"]"}}) {
        // The fault is used up by one request, so the next login is answered normally again.
        server.Script().SetFault(c.route, RouteFault::Body(c.body).Times(1));
        EXPECT_FALSE(LogIn(client)) << c.body;
        EXPECT_FALSE(client.Authorized());
    }
    // Valid JSON openings nested 100000 deep: a parser that called itself for each bracket could
    // run out of stack. The client must treat this as one more failed login.
    std::string deep(100000, '[');
    server.Script().SetFault(PrefabLockerRoutes::kLoginRoute, RouteFault::Body(deep).Times(1));
    EXPECT_FALSE(LogIn(client));
    // Four malformed answers and the deep one.
    EXPECT_EQ(errors, 5);

    // The earlier failures must not stop the same client from logging in later.
    ASSERT_TRUE(LogIn(client));
    // "Truest" shows that a matching start is not enough, and "1" that numbers do not count as
    // true.
    for (const char* body : {"maybe", "", "Truest", "1"}) {
        server.Script().SetFault(PrefabLockerRoutes::kIsLockedRoute,
                                 RouteFault::Body(body).Times(1));
        EXPECT_FALSE(Await(client.IsPrefabLockedAsync(kTemplate))) << body;
    }
    // Letter case and surrounding white space are ignored.
    for (const char* body : {"TRUE", "true", " True\n"}) {
        server.Script().SetFault(PrefabLockerRoutes::kIsLockedRoute,
                                 RouteFault::Body(body).Times(1));
        EXPECT_TRUE(Await(client.IsPrefabLockedAsync(kTemplate))) << body;
    }
    // The 5 failed logins plus the 4 unreadable answers. Those 4 return false just as an unlocked
    // template does, and only this count sets them apart; the three readable ones add nothing.
    EXPECT_EQ(errors, 9);
}

TEST_F(PrefabLocker, CancellingEndsTheRequestsInFlightWithTheirFailureValues) {
    PrefabLockerClient client = Client();
    ASSERT_TRUE(LogIn(client));
    // Both requests are started without waiting, so they can still be pending when the cancel
    // comes.
    const auto user = client.GetLockedPrefabUserAsync(kTemplate);
    const auto locked = client.IsPrefabLockedAsync(kTemplate);
    client.CancelPendingRequests();
    // A cancelled request still completes, so waiting on it does not hang. Its value is the same
    // as for a failure, so a caller cannot tell the two apart by it.
    EXPECT_EQ(Await(user), "Unknown");
    EXPECT_FALSE(Await(locked));
    // Later requests go out again.
    EXPECT_TRUE(Await(client.LockPrefabAsync("Shop dialog", kTemplate)));
}

}  // namespace
}  // namespace game

#endif
