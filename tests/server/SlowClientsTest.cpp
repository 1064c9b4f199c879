#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServerFixture.h"
#include "engine/core/Log.h"

namespace localserver {
namespace {

using namespace std::chrono_literals;
using testing::DataFolder;
using testing::kAppToken;

// A raw connection to the server that sends what a test tells it to, as slowly as it likes.
class RawClient {
public:
    explicit RawClient(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(socket_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected_; }
    void Send(const std::string& text) { ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }
    // Whether the server closed the connection within `wait`; what it answered first is skipped.
    bool ClosedWithin(std::chrono::milliseconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        char buffer[512];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd watched{socket_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            if (::recv(socket_, buffer, sizeof buffer, 0) <= 0) {
                return true;
            }
        }
    }
    // The address the server sees, as its log lines name it.
    std::string Address() const {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length);
        return "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    }

private:
    int socket_;
    bool connected_ = false;
};

// A server with the maker routes, short request deadlines and a small cap per client.
class SlowClients : public ::testing::Test {
protected:
    static constexpr auto kDeadline = 400ms;
    static constexpr std::size_t kPerClient = 72;

    SlowClients() {
        maker.SetAppToken(kAppToken);
        maker.SetDocument("g", "1", R"({"ok":true})");
        if (!server.Start()) {
            throw std::runtime_error("the server did not start");
        }
    }
    ~SlowClients() override { server.Stop(); }

    // A normal request, given one second.
    engine::HttpResponse AskVersion() {
        engine::HttpRequest request;
        request.url = server.BaseUrl() + "/configs/version/g/1";
        request.headers.emplace("Authorization", std::string("Bearer ") + kAppToken);
        request.timeout = 1s;
        return engine::HttpClient().SendBlocking(request);
    }

    engine::LogCapture log;  // read only once the server has stopped
    DataFolder data;
    LocalServer server{{.dataFolder = data.Path(),
                        .connections = {.requestDeadline = kDeadline, .perClient = kPerClient}}};
    MakerConfigRoutes& maker = server.AddModule<MakerConfigRoutes>();
};

// Sockets dripping a request's headers a byte at a time take no answers from the others, and
// each is dropped at its deadline with a logged line naming its address.
TEST_F(SlowClients, DrippingSocketsLeaveNormalRequestsAnsweredAndAreDropped) {
    for (const int slow : {8, 64}) {
        SCOPED_TRACE(slow);
        std::vector<std::unique_ptr<RawClient>> drippers;
        for (int i = 0; i < slow; ++i) {
            drippers.push_back(std::make_unique<RawClient>(server.Port()));
            ASSERT_TRUE(drippers.back()->Connected());
            // The server's queue of connections not yet taken is short.
            std::this_thread::sleep_for(2ms);
        }
        std::atomic<bool> dripping = true;
        std::thread drip([&] {
            const std::string request = "GET /configs/version/g/1 HTTP/1.1\r\nHost: slow\r\n";
            for (std::size_t at = 0; dripping && at < request.size(); ++at) {
                for (auto& dripper : drippers) {
                    dripper->Send(request.substr(at, 1));
                }
                std::this_thread::sleep_for(50ms);
            }
        });
        std::this_thread::sleep_for(100ms);  // every dripper has started its request

        const engine::HttpResponse answered = AskVersion();

        EXPECT_EQ(answered.status, 200) << "error " << static_cast<int>(answered.error);
        for (auto& dripper : drippers) {
            EXPECT_TRUE(dripper->ClosedWithin(kDeadline + 1s));
        }
        dripping = false;
        drip.join();
        server.Stop();
        for (auto& dripper : drippers) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                     "dropped the slow client " + dripper->Address()))
                << dripper->Address();
        }
        ASSERT_TRUE(server.Start(server.Port()));
        log.Clear();
    }
}

// A client that sends nothing is dropped once the wait for a request is over, and a client
// over its cap is refused at once; each is logged by address and the others are served.
TEST_F(SlowClients, SilentClientsAreDroppedAndOnesOverTheCapRefused) {
    std::vector<std::unique_ptr<RawClient>> silent;
    for (std::size_t i = 0; i < kPerClient; ++i) {
        silent.push_back(std::make_unique<RawClient>(server.Port()));
        std::this_thread::sleep_for(2ms);
    }
    // The bounds leave room for a loaded machine; a close comes as soon as the server makes it.
    RawClient overCap(server.Port());
    EXPECT_TRUE(overCap.ClosedWithin(3s));
    EXPECT_TRUE(silent.front()->ClosedWithin(5s)) << "the wait for a request is one second";
    for (auto& client : silent) {
        EXPECT_TRUE(client->ClosedWithin(3s));
    }
    EXPECT_EQ(AskVersion().status, 200);
    server.Stop();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "refused a connection from " + overCap.Address()));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "dropped the client " + silent.back()->Address() + ": it sent no request"));
}

}  // namespace
}  // namespace localserver
