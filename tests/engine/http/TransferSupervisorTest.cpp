#include "engine/http/TransferSupervisor.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Two transfers begun one after the other are each cut at their own deadline, whichever of
// the two the watcher was waiting for when the second began.
TEST(TransferSupervisor, EachTransferIsCutAtItsOwnDeadline) {
    struct Case {
        const char* name;
        std::chrono::milliseconds first;
        std::chrono::milliseconds second;
        bool firstCut;
        bool secondCut;
    };
    const Case cases[] = {
        {"the second due sooner", 30'000ms, 100ms, false, true},
        {"the second due later", 100ms, 200ms, true, true},
        {"the second due much later", 100ms, 30'000ms, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransferSupervisor supervisor;
        httplib::Client first("http://127.0.0.1:9");
        httplib::Client second("http://127.0.0.1:9");
        const auto start = TransferSupervisor::Clock::now();
        supervisor.Claim(1);
        ASSERT_TRUE(supervisor.Begin(1, first, start + c.first));
        // The watcher is waiting for the first transfer's deadline by now.
        std::this_thread::sleep_for(20ms);
        supervisor.Claim(2);
        ASSERT_TRUE(supervisor.Begin(2, second, start + c.second));
        std::this_thread::sleep_for(700ms);
        EXPECT_EQ(supervisor.End(1), c.firstCut);
        EXPECT_EQ(supervisor.End(2), c.secondCut);
    }
}

}  // namespace
}  // namespace engine
