/*
 * Checks the fake HTTP client that stands in for the network: a responder function supplies the
 * answers, and the sent requests are recorded. Asynchronous answers arrive when the scheduler's
 * update phase runs, so the tests step it by hand; holding keeps answers back until they are
 * released.
 */
#include <gtest/gtest.h>

#include "MainLoop.h"
#include "engine/http/FakeHttpClient.h"

namespace engine {
namespace {

using testing::PumpUntilDone;

class FakeHttpClientTest : public ::testing::Test {
protected:
    // Clears the shared scheduler, so leftover work doesn't run into the next test.
    ~FakeHttpClientTest() override { TaskScheduler::Current().Reset(); }
    static HttpRequest To(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }
    FakeHttpClient fake;
};

TEST_F(FakeHttpClientTest, AnswersFromTheResponderOnTheNextUpdateOnly) {
    fake.SetResponder([](const HttpRequest& request) {
        HttpResponse response;
        response.status = request.url == "https://a/" ? 200 : 404;
        return response;
    });
    auto found = fake.Send(To("https://a/"));
    auto missing = fake.Send(To("https://b/"));
    EXPECT_TRUE(found.IsPending());
    TaskScheduler::Current().RunUpdatePhase();
    ASSERT_TRUE(found.IsDone() && missing.IsDone());
    EXPECT_EQ(found.Result().status, 200);
    EXPECT_EQ(missing.Result().status, 404);
    // A blocking send answers without an update phase and is recorded too, which makes the third
    // request.
    EXPECT_EQ(fake.SendBlocking(To("https://a/")).status, 200);
    ASSERT_EQ(fake.Requests().size(), 3u);
    EXPECT_EQ(fake.Requests()[1].url, "https://b/");
}

TEST_F(FakeHttpClientTest, HeldAnswersWaitAndCanBeCancelled) {
    // No responder is set yet, so the answer is Unreachable.
    auto unanswered = fake.Send(To("https://x/"));
    ASSERT_TRUE(PumpUntilDone(unanswered));
    EXPECT_EQ(unanswered.Result().error, HttpError::Unreachable);

    fake.HoldAnswers(true);
    CancellationTokenSource source;
    auto cancelled = fake.Send(To("https://x/"), source.Token());
    auto released = fake.Send(To("https://x/"));
    auto alsoReleased = fake.Send(To("https://x/"));
    for (int i = 0; i < 3; ++i) {
        TaskScheduler::Current().RunUpdatePhase();
    }
    EXPECT_TRUE(cancelled.IsPending() && released.IsPending() && alsoReleased.IsPending());
    source.Cancel();
    // Set after the held requests were sent: their 204 shows that the responder is asked on
    // release, not on sending.
    fake.SetResponder([](const HttpRequest&) {
        HttpResponse response;
        response.status = 204;
        return response;
    });
    fake.ReleaseHeld();
    fake.Send(To("https://x/")).Forget();
    TaskScheduler::Current().RunUpdatePhase();
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_EQ(released.Result().status, 204);
    EXPECT_EQ(alsoReleased.Result().status, 204);
}

}  // namespace
}  // namespace engine
