#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/http/IHttpClient.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {

// An IHttpClient for tests of game code: records every request and answers from a
// responder. Like the real client, tasks finish on the main loop (in the next update
// phase), never inside Send. Answers can be held back to model a server that is slow or
// never answers.
class FakeHttpClient final : public IHttpClient {
public:
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    FakeHttpClient();
    ~FakeHttpClient() override;

    // Without a responder every request fails as unreachable.
    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    // While held, requests get no answer until ReleaseHeld.
    void HoldAnswers(bool hold) { hold_ = hold; }
    void ReleaseHeld();

    const std::vector<HttpRequest>& Requests() const { return requests_; }

    Task<HttpResponse> Send(HttpRequest request,
                            CancellationToken cancellation = CancellationToken::None()) override;
    HttpResponse SendBlocking(const HttpRequest& request) override;
    void CancelAll() override;

private:
    struct Pending {
        TaskCompletionSource<HttpResponse> completion;
        CancellationRegistration registration;
        std::size_t requestIndex;
    };
    using PendingMap = std::map<std::uint64_t, Pending>;

    HttpResponse Answer(const HttpRequest& request) const;
    void Deliver(std::uint64_t id, HttpResponse response);

    Responder responder_;
    bool hold_ = false;
    std::vector<HttpRequest> requests_;
    std::vector<std::uint64_t> held_;
    std::shared_ptr<PendingMap> pending_ = std::make_shared<PendingMap>();
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
