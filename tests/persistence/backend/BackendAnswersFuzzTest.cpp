#include <gtest/gtest.h>

#include <string>

#include "engine/http/FakeHttpClient.h"
#include "engine/tasks/TaskScheduler.h"
#include "persistence/backend/BackendClient.h"
#include "persistence/backend/Session.h"
#include "support/FuzzLoop.h"
#include "support/TaskFailure.h"

namespace game::gamekit {
namespace {

// A signed token whose claims read (the signature is not checked on this side).
constexpr const char* kToken =
    "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJ0aWQiOiJ0LTEiLCJ1aWQiOiJ1LTEiLCJ1c24iOiJmdXp6ZXIi"
    "LCJleHAiOjQxMDI0NDQ4MDAsImlhdCI6MTcwMDAwMDAwMH0.c2ln";

// Whatever the backend answers (nesting past any limit, a long error message, mangled JSON),
// the client ends each call with a result or an error, never a crash: for an account, for an
// authentication and for an error body.
TEST(BackendAnswers, Fuzz) {
    engine::FakeHttpClient http;
    std::string answer;
    int status = 200;
    http.SetResponder([&](const engine::HttpRequest&) {
        engine::HttpResponse response;
        response.status = status;
        response.body = answer;
        return response;
    });
    BackendClient client(http, ServerConfigRecord{.Key = "fuzz-key"});
    const SessionPtr session = Session::Restore(kToken, kToken);
    ASSERT_NE(session, nullptr);
    int round = 0;
    test_support::RunFuzzLoop(
        {test_support::DeepNesting(200'000), test_support::DeepObject(50'000),
         R"({"code":3,"message":")" + std::string(100'000, 'x') + " Bearer eyJa.b\"}",
         R"({"user":{"id":"u-1","username":"fuzzer","metadata":"{\"override\":true}"},)"
         R"("devices":[{"id":"d"}]})",
         std::string(R"({"token":")") + kToken + R"(","refresh_token":")" + kToken + "\"}"},
        [&](std::string_view text) {
            answer = std::string(text);
            status = ++round % 3 == 0 ? 400 : 200;
            auto account = client.GetAccountAsync(session);
            auto signedIn = client.AuthenticateDeviceAsync("fuzz-device-0001", {}, true, {});
            engine::TaskScheduler::Current().RunUpdatePhase();
            engine::TaskScheduler::Current().RunUpdatePhase();
            ASSERT_TRUE(account.IsDone());
            ASSERT_TRUE(signedIn.IsDone());
            // A failure carries a message; reading it marks it observed.
            EXPECT_TRUE(account.IsCompleted() || !test_support::FailureOf(account).empty());
            EXPECT_TRUE(signedIn.IsCompleted() || !test_support::FailureOf(signedIn).empty());
        },
        100);
    engine::TaskScheduler::Current().Reset();
}

}  // namespace
}  // namespace game::gamekit
