#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/http/HttpTransfer.h"
#include "engine/http/IHttpClient.h"
#include "engine/http/TransferSupervisor.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {

struct HttpClientOptions {
    int workerThreads = 4;  // transfers that can run at the same time (threads start as needed)
};

// The HTTP client on cpp-httplib. Transfers run on worker threads; each result is handed
// to the main loop through TaskScheduler::Post and finishes its task there. Destroying the
// client cancels the tasks of unfinished requests. Main thread only.
class HttpClient final : public IHttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    Task<HttpResponse> Send(HttpRequest request,
                            CancellationToken cancellation = CancellationToken::None()) override;
    HttpResponse SendBlocking(const HttpRequest& request) override;
    void CancelAll() override;
    // Blocks until no transfer is queued or running, for at most `bound`; a stepped run uses
    // it so that network answers arrive within a frame, as they would at real speed. Their
    // results still finish on the main loop. True when idle.
    bool WaitUntilIdle(std::chrono::milliseconds bound);
    // Requests sent from now on end by the deadline at the latest, whatever their own
    // time-outs: one that starts after it fails at once as timed out. Unset lifts the limit.
    void LimitRequestsUntil(std::optional<TransferSupervisor::Clock::time_point> deadline);

private:
    struct Job {
        std::uint64_t id;
        HttpRequest request;
        std::optional<TransferSupervisor::Clock::time_point> deadline;
    };
    struct Pending {
        TaskCompletionSource<HttpResponse> completion;
        CancellationRegistration registration;
    };
    // Lives on the main thread; results posted from workers find their request here.
    struct Waiting {
        std::map<std::uint64_t, Pending> requests;
    };

    void Work();
    // The transfer with its time-out cut to the deadline.
    static HttpResponse Perform(Job& job, TransferSupervisor& supervisor,
                                HttpConnections& connections);
    void Cancel(std::uint64_t id);
    bool Unqueue(std::uint64_t id);

    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
    HttpConnections blockingConnections_;  // SendBlocking's, on the main thread
    TransferSupervisor supervisor_;
    std::mutex queueMutex_;
    std::condition_variable queueWake_;
    std::condition_variable idleWake_;
    std::deque<Job> queue_;
    int running_ = 0;
    bool stopping_ = false;
    std::size_t workerLimit_;
    std::size_t idleWorkers_ = 0;
    std::vector<std::thread> workers_;  // started on demand, on the main thread
    std::uint64_t nextId_ = 1;
    std::optional<TransferSupervisor::Clock::time_point> deadline_;
};

}  // namespace engine
