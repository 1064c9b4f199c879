/*
 * Runs the HTTP client against small servers on the loopback address, covering answers, transport
 * failures, time-outs, connection reuse and cancellation. Many cases go through SendBothWays, so
 * the main loop path and the blocking path must give the same outcome. Transfers run on the
 * client's worker threads, and their completions reach a test when it pumps the scheduler on its
 * own thread. Servers that hold or trickle an answer keep a transfer open long enough to time it
 * out or cancel it.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "MainLoop.h"
#include "TestServer.h"
#include "engine/http/HttpClient.h"

namespace engine {
namespace {

using testing::PumpUntilDone;
using testing::TestServer;

// The response of a request sent both ways: through the main loop and blocking.
struct BothWays {
    HttpResponse async;
    HttpResponse blocking;
};

// The first request is pumped to its end before the blocking one starts, so a server sees them one
// after the other.
BothWays SendBothWays(HttpClient& client, const HttpRequest& request) {
    auto task = client.Send(request);
    EXPECT_TRUE(PumpUntilDone(task));
    return {task.Result(), client.SendBlocking(request)};
}

class HttpClientTest : public ::testing::Test {
protected:
    // Runs before the members go: the scheduler is cleared first, then the client is destroyed,
    // then the server declared ahead of it.
    ~HttpClientTest() override { TaskScheduler::Current().Reset(); }
    TestServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, SendsQueryHeadersAndBodyAndReadsTheAnswer) {
    struct Case {
        const char* name;
        HttpRequest request;
        int status;
        std::vector<std::string> bodyLines;
    };
    HttpRequest get;
    get.url = server.Url("/echo?fixed=1");
    // The query is joined with & to the one already in the URL, and reserved characters are
    // percent-encoded: a&b=c becomes a%26b%3Dc, a space %20 and a plus %2B. The params the server
    // decodes must match these strings again.
    get.query = {{"device id", "a&b=c"}, {"name", "\xc3\xa9t\xc3\xa9 + more"}};
    get.headers.emplace("X-Test", "hello");
    HttpRequest post;
    post.method = HttpMethod::Post;
    post.url = server.Url("/echo");
    post.body = R"({"token":"t"})";
    post.headers.emplace("content-type", "application/vnd.test");
    HttpRequest missing;
    missing.url = server.Url("/status/404");
    HttpRequest broken;
    broken.url = server.Url("/status/503");
    const Case cases[] = {
        {"get",
         get,
         200,
         {"GET", "param device id=a&b=c", "param fixed=1", "param name=\xc3\xa9t\xc3\xa9 + more",
          "target /echo?fixed=1&device%20id=a%26b%3Dc&name=%C3%A9t%C3%A9%20%2B%20more",
          "x-test hello", "body "}},
        {"post", post, 200, {"POST", "content-type application/vnd.test", R"(body {"token":"t"})"}},
        {"not found", missing, 404, {"status body"}},
        {"unavailable", broken, 503, {"status body"}},
    };
    for (const auto& c : cases) {
        const auto both = SendBothWays(client, c.request);
        for (const auto* response : {&both.async, &both.blocking}) {
            SCOPED_TRACE(std::string(c.name) + (response == &both.async ? " async" : " blocking"));
            EXPECT_TRUE(response->Answered()) << response->errorText;
            // A 404 or 503 is still an answer: Answered stays true and Succeeded turns false.
            EXPECT_EQ(response->Succeeded(), c.status == 200);
            EXPECT_EQ(response->status, c.status);
            for (const auto& line : c.bodyLines) {
                EXPECT_NE(response->body.find(line), std::string::npos) << line << "\nin:\n"
                                                                        << response->body;
            }
            if (c.status == 200) {
                // The odd casing of the name checks that header lookup ignores case.
                EXPECT_EQ(response->Header("x-REPLY"), "yes");
            }
        }
    }
}

// A port nothing listens on: bound once to learn a free number, then released.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the zeroed address, which asks the system to pick a free one;
    // getsockname then reads back which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST_F(HttpClientTest, TransportFailuresAreReportedApartFromAnswers) {
    struct Case {
        const char* name;
        std::function<void(HttpRequest&)> shape;
        HttpError error;
        const char* text;
    };
    const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    const Case cases[] = {
        {"nothing listening", [&](auto& r) { r.url = closed; }, HttpError::Unreachable,
         "127.0.0.1"},
        {"answer too slow",
         [&](auto& r) {
             // /hold gives no answer until the server is released, so the 200 ms run out.
             r.url = server.Url("/hold");
             r.timeout = std::chrono::milliseconds(200);
         },
         HttpError::TimedOut, "timed out"},
        {"plain http to another host", [](auto& r) { r.url = "http://example.com/info"; },
         HttpError::NotAllowed, "https"},
        {"no scheme", [](auto& r) { r.url = "127.0.0.1/info"; }, HttpError::InvalidRequest, "URL"},
        {"header injection",
         [&](auto& r) {
             r.url = server.Url("/echo");
             // A line break inside a value would end that header and turn the rest into a header
             // of its own, so the request is refused as invalid.
             r.headers.emplace("X-Test", "a\r\nAuthorization: Bearer stolen");
         },
         HttpError::InvalidRequest, "line break"},
        {"bad header name",
         [&](auto& r) {
             r.url = server.Url("/echo");
             r.headers.emplace("X Test", "a");
         },
         HttpError::InvalidRequest, "header name"},
        {"no time-out",
         [&](auto& r) {
             r.url = server.Url("/echo");
             // Zero is refused as a time-out instead of meaning no limit.
             r.timeout = std::chrono::milliseconds(0);
         },
         HttpError::InvalidRequest, "time-out"},
        {"https to a plain server",
         [&](auto& r) {
             // Swaps the four letters of http for https on the same port, so the client starts a
             // TLS handshake that the plain server can't complete.
             r.url = server.Url("/echo").replace(0, 4, "https");
             r.timeout = std::chrono::milliseconds(2000);
         },
         HttpError::Failed, "127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        c.shape(request);
        const auto both = SendBothWays(client, request);
        for (const auto* response : {&both.async, &both.blocking}) {
            EXPECT_FALSE(response->Answered());
            EXPECT_EQ(response->error, c.error) << response->errorText;
            EXPECT_EQ(response->status, 0);
            EXPECT_NE(response->errorText.find(c.text), std::string::npos) << response->errorText;
        }
    }
}

// Sends the start of an answer one byte at a time, each well within the time-out, so only
// a deadline over the whole transfer can end the request.
class TricklingServer {
public:
    // The socket listens before the thread starts and before the constructor returns, so a client
    // can connect even if accept hasn't been reached yet.
    TricklingServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 4);
        thread_ = std::thread([this] {
            // Serves two connections in turn, enough for the two sends of SendBothWays.
            for (int connection = 0; connection < 2; ++connection) {
                const int fd = ::accept(listener_, nullptr, nullptr);
                if (fd < 0) {
                    return;
                }
                // The header block has no closing blank line, so the answer stays incomplete
                // however many bytes follow.
                const std::string start = "HTTP/1.1 200 OK\r\nX-Slow: ";
                ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
                bool hungUp = false;
                for (int i = 0; i < 400 && !hungUp; ++i) {
                    // MSG_NOSIGNAL makes a send to a closed connection return an error instead of
                    // raising SIGPIPE, which by default ends the process. The loop lasts about 400
                    // x 25 ms = 10 seconds if the client stays.
                    hungUp = ::send(fd, "z", 1, MSG_NOSIGNAL) != 1;
                    std::this_thread::sleep_for(std::chrono::milliseconds(25));
                }
                hangUps_ += hungUp ? 1 : 0;
                ::close(fd);
            }
        });
    }
    // Shutting the listener down makes a waiting accept fail, which ends the thread. Without that,
    // join could block when fewer than two connections were made, as can happen if a request fails
    // before connecting.
    ~TricklingServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Connections the client closed before the trickle (ten seconds) ran out.
    int HangUps() const { return hangUps_.load(); }

private:
    // Written by the server thread and read by the test, hence atomic.
    std::atomic<int> hangUps_{0};
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(HttpClientTest, TheTimeOutBoundsTheWholeTransfer) {
    TricklingServer trickle;
    HttpRequest request;
    request.url = trickle.Url();
    // Bytes come about every 25 ms, so a limit on silence alone wouldn't fire; the 300 ms must
    // cover the transfer from start to end.
    request.timeout = std::chrono::milliseconds(300);
    const auto both = SendBothWays(client, request);
    EXPECT_EQ(both.async.error, HttpError::TimedOut) << both.async.errorText;
    EXPECT_EQ(both.blocking.error, HttpError::TimedOut) << both.blocking.errorText;
    // The server notices a hang-up on a later write, possibly after the client has reported its
    // time-out, so the count is polled for some 10 seconds before giving up.
    for (int i = 0; i < 10000 && trickle.HangUps() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(trickle.HangUps(), 2);
}

// A deadline cuts a request running under it short of its own time-out, fails one that would
// start after it at once, and once lifted requests take their own time-outs again.
TEST_F(HttpClientTest, ADeadlineEndsEveryRequestSentUnderIt) {
    TricklingServer trickle;
    HttpRequest request;
    request.url = trickle.Url();
    request.timeout = std::chrono::seconds(30);
    // The deadline comes long before the request's own 30 seconds. The first send uses it up, so
    // the blocking one starts when it has already passed.
    client.LimitRequestsUntil(TransferSupervisor::Clock::now() + std::chrono::milliseconds(300));

    const auto both = SendBothWays(client, request);

    EXPECT_EQ(both.async.error, HttpError::TimedOut) << both.async.errorText;
    EXPECT_EQ(both.blocking.error, HttpError::TimedOut) << "sent after the deadline";
    client.LimitRequestsUntil(std::nullopt);
    HttpRequest plain;
    plain.url = server.Url("/hold");
    // Released in advance, so both /hold requests below can answer.
    server.Release();
    const auto lifted = SendBothWays(client, plain);
    EXPECT_EQ(lifted.async.status, 200) << lifted.async.errorText;
    EXPECT_EQ(lifted.blocking.status, 200) << lifted.blocking.errorText;
}

// The coroutine uses the client by reference, so the client must outlive the returned task; the
// URL is taken by value, so the coroutine owns it.
Task<std::thread::id> ThreadOfContinuation(HttpClient& client, std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    const auto response = co_await client.Send(std::move(request));
    EXPECT_EQ(response.status, 200);
    co_return std::this_thread::get_id();
}

// Requests to one host reuse one open connection instead of connecting anew each time.
TEST_F(HttpClientTest, RequestsToOneHostShareAKeptAliveConnection) {
    HttpRequest peer;
    peer.url = server.Url("/peer");
    const HttpResponse first = client.SendBlocking(peer);
    ASSERT_EQ(first.status, 200) << first.errorText;
    for (int i = 0; i < 3; ++i) {
        // An unchanged /peer body is taken as the sign that the connection stayed the same.
        EXPECT_EQ(client.SendBlocking(peer).body, first.body);
    }
    // A second server has its own port, so the client has to open a new connection for it and not
    // reuse the kept one.
    TestServer other;
    peer.url = other.Url("/peer");
    EXPECT_EQ(client.SendBlocking(peer).status, 200);
}

TEST_F(HttpClientTest, CompletionsRunOnTheMainLoop) {
    auto task = ThreadOfContinuation(client, server.Url("/echo"));
    EXPECT_TRUE(task.IsPending());
    ASSERT_TRUE(PumpUntilDone(task));
    // The pump runs on this thread, so a continuation resumed on a worker would give another id.
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

TEST_F(HttpClientTest, WaitUntilIdleReturnsOnceTheTransfersHaveAnswered) {
    EXPECT_TRUE(client.WaitUntilIdle(std::chrono::milliseconds(0)));
    HttpRequest hold;
    hold.url = server.Url("/hold");
    auto held = client.Send(hold);
    // The held transfer outlasts the 50 ms, so the wait gives up with false and leaves the request
    // running.
    EXPECT_FALSE(client.WaitUntilIdle(std::chrono::milliseconds(50)));
    EXPECT_TRUE(held.IsPending());

    server.Release();
    EXPECT_TRUE(client.WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_TRUE(held.IsPending());  // the answer still finishes on the main loop
    ASSERT_TRUE(PumpUntilDone(held));
    EXPECT_EQ(held.Result().status, 200);
}

// With one worker, a later request is served only once the held transfer was really
// aborted, not merely its task cancelled.
TEST(HttpClientCancellation, CancellingEndsTheTaskAndFreesTheTransfer) {
    enum class How { Token, CancelAll, DestroyClient };
    for (const How how : {How::Token, How::CancelAll, How::DestroyClient}) {
        SCOPED_TRACE(static_cast<int>(how));
        TestServer server;
        // Kept in a unique_ptr, so one case can destroy the client while its tasks live on.
        auto client = std::make_unique<HttpClient>(HttpClientOptions{.workerThreads = 1});
        CancellationTokenSource source;
        HttpRequest hold;
        hold.url = server.Url("/hold");
        auto held = client->Send(hold, source.Token());
        // Waits for the only worker. After a token cancel it is served, which it can only be
        // once the held transfer was aborted; the other ways cancel it too.
        HttpRequest later = hold;
        if (how == How::Token) {
            later.url = server.Url("/echo");
        }
        auto queued = client->Send(later);
        // The cancel must hit a transfer in progress, so the test first waits until the hold has
        // reached the server.
        for (int i = 0; i < 10000 && server.HoldsStarted() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(server.HoldsStarted(), 1);

        switch (how) {
            case How::Token:
                source.Cancel();
                break;
            case How::CancelAll:
                client->CancelAll();
                break;
            case How::DestroyClient:
                client.reset();
                break;
        }
        ASSERT_TRUE(PumpUntilDone(held));
        EXPECT_TRUE(held.IsCancelled());
        ASSERT_TRUE(PumpUntilDone(queued));
        if (how == How::Token) {
            ASSERT_FALSE(queued.IsCancelled());
            EXPECT_EQ(queued.Result().status, 200);
        } else {
            EXPECT_TRUE(queued.IsCancelled());
        }

        // The client is null after DestroyClient. In the other cases it must still serve new
        // requests: CancelAll ends the current ones without closing the client.
        if (client) {
            HttpRequest echo;
            echo.url = server.Url("/echo");
            auto after = client->Send(echo);
            ASSERT_TRUE(PumpUntilDone(after));
            EXPECT_EQ(after.Result().status, 200);
        }
        // In the CancelAll and DestroyClient cases the queued request was a /hold as well; a count
        // still at 1 shows that it didn't reach the server.
        EXPECT_EQ(server.HoldsStarted(), 1);
        TaskScheduler::Current().Reset();
    }
}

TEST(HttpClientCancellation, AnAlreadyCancelledTokenSendsNothing) {
    TestServer server;
    HttpClient client;
    CancellationTokenSource source;
    source.Cancel();
    HttpRequest hold;
    hold.url = server.Url("/hold");
    auto task = client.Send(hold, source.Token());
    // The task is already cancelled on return, with no pump needed, and the server has seen no
    // hold.
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(server.HoldsStarted(), 0);
}

}  // namespace
}  // namespace engine
