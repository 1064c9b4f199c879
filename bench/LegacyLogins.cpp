#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "bench/Resident.h"
#include "server/LocalServer.h"
#include "server/legacy/PlayfabRoutes.h"

namespace {

using bench::ResidentMb;
using localserver::PlayfabRoutes;

constexpr const char* kTitle = "BENCH1";

// The legacy cloud on the local server, and one kept-alive connection to it.
class LegacyCloud {
public:
    LegacyCloud() {
        server_.AddModule<PlayfabRoutes>().SetTitleId(kTitle);
        server_.Start(0);
        server_.Clock().Set(1'800'000'000);
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.Port());
        client_->set_keep_alive(true);
        client_->set_tcp_nodelay(true);
    }

    // A login of a player never seen before; false when it was not answered 200.
    bool LoginNewPlayer() {
        const std::string body = R"({"CustomId":"bench-player-)" + std::to_string(next_++) +
                                 R"(","CreateAccount":true,"TitleId":")" + kTitle + "\"}";
        const auto answer = client_->Post("/Client/LoginWithCustomID", body, "application/json");
        return answer && answer->status == 200;
    }
    void Advance(std::int64_t seconds) { server_.Clock().Advance(seconds); }

private:
    localserver::LocalServer server_;
    std::unique_ptr<httplib::Client> client_;
    long next_ = 0;
};

// One login of a new player once `range(0)` players logged in within the day their tickets
// last: its time stays the same however many tickets are live.
void BM_LegacyLoginOfANewPlayer(benchmark::State& state) {
    LegacyCloud cloud;
    for (long i = 0; i < state.range(0); ++i) {
        cloud.LoginNewPlayer();
    }
    for (auto _ : state) {
        if (!cloud.LoginNewPlayer()) {
            state.SkipWithError("a login was not answered");
            break;
        }
    }
}
BENCHMARK(BM_LegacyLoginOfANewPlayer)->Arg(80)->Arg(40'000)->Unit(benchmark::kMicrosecond);

// 40,000 logins of new players while the server's clock passes a ticket's lifetime every
// 10,000 of them: once the first tickets expire, tickets go as fast as they come, so resident
// memory grows by the players' accounts alone. The counters are the MB at each mark.
void BM_LegacyLoginsMemory(benchmark::State& state) {
    constexpr int kLogins = 40'000;
    constexpr int kPerLifetime = 10'000;
    for (auto _ : state) {
        LegacyCloud cloud;
        for (int login = 1; login <= kLogins; ++login) {
            if (!cloud.LoginNewPlayer()) {
                state.SkipWithError("a login was not answered");
                return;
            }
            cloud.Advance(PlayfabRoutes::kTicketLifetimeSeconds / kPerLifetime);
            if (login % kPerLifetime == 0) {
                state.counters["rss_mb_at_" + std::to_string(login / 1000) + "k"] = ResidentMb();
            }
        }
    }
}
BENCHMARK(BM_LegacyLoginsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
