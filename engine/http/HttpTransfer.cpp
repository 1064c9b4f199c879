/*
 * Checks a request, sends it through cpp-httplib on the calling thread and turns the outcome into
 * an HttpResponse. PerformTransfer wraps Transfer, which refuses bad requests before any
 * connection is touched, then takes the host's client from HttpConnections. The blocking call sits
 * between the supervisor's Begin and End, so another thread can stop it only during that span.
 * Failures come back as responses with an error.
 */
#include "engine/http/HttpTransfer.h"

#include <httplib.h>

#include <algorithm>

#include "engine/http/HttpUrl.h"

namespace engine {
namespace {

// The characters HTTP allows in a header name; a space, a colon or a non-ASCII byte fails.
bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Rejects what would let a caller's text break out of its header line.
std::optional<std::string> CheckHeaders(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) {
            return "invalid header name \"" + name + "\"";
        }
        // The explicit length of 3 keeps the NUL in the search set; a plain C string would end
        // before it. An empty value passes.
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return "the value of header \"" + name + "\" contains a line break";
        }
    }
    return std::nullopt;
}

bool IsContentType(std::string_view name) {
    // Two names are equal when neither sorts before the other, the same rule the header map uses.
    const CaseInsensitiveLess less;
    return !less(name, "Content-Type") && !less("Content-Type", name);
}

// A transfer stopped by the supervisor surfaces as an ordinary library error, so the flag decides:
// a read error counts as TimedOut with it and as Failed without.
HttpError Classify(httplib::Error error, bool deadlinePassed) {
    switch (error) {
        case httplib::Error::Connection:
        case httplib::Error::BindIPAddress:
            return deadlinePassed ? HttpError::TimedOut : HttpError::Unreachable;
        case httplib::Error::ConnectionTimeout:
            return HttpError::TimedOut;
        default:
            return deadlinePassed ? HttpError::TimedOut : HttpError::Failed;
    }
}

HttpResponse Transfer(const HttpRequest& request, TransferSupervisor& supervisor, std::uint64_t id,
                      HttpConnections& connections) {
    std::string problem;
    const auto url = HttpUrl::Parse(request.url, problem);
    if (!url) {
        return HttpResponse::TransportFailure(HttpError::InvalidRequest,
                                              "invalid URL \"" + request.url + "\": " + problem);
    }
    if (request.timeout.count() <= 0) {
        return HttpResponse::TransportFailure(HttpError::InvalidRequest,
                                              "the time-out must be positive");
    }
    if (auto headerProblem = CheckHeaders(request.headers)) {
        return HttpResponse::TransportFailure(HttpError::InvalidRequest, *headerProblem);
    }
    // The host is judged by its text alone, with no name lookup, and before a client is created
    // for it.
    if (!url->secure && !IsLoopbackHost(url->host)) {
        return HttpResponse::TransportFailure(
            HttpError::NotAllowed,
            "plain http is allowed only to this machine; use https for " + url->host);
    }
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
    if (url->secure) {
        return HttpResponse::TransportFailure(HttpError::NotAllowed,
                                              "https is not available in this build");
    }
#endif

    httplib::Client& client = connections.For(*url);
    // Set for each transfer, because the client is reused and would otherwise keep the previous
    // request's limits.
    client.set_connection_timeout(request.timeout);
    client.set_read_timeout(request.timeout);
    client.set_write_timeout(request.timeout);

    httplib::Headers headers;
    std::string contentType = request.contentType;
    // Content-Type is kept out of the header list so that a POST does not send it twice; a GET
    // sends none, since only Post is given contentType. If the caller repeats it, the last one
    // wins.
    for (const auto& [name, value] : request.headers) {
        if (IsContentType(name)) {
            contentType = value;  // sent once, in place of the request's default
        } else {
            headers.emplace(name, value);
        }
    }
    const std::string target = AppendQuery(url->target, request.query);

    const auto start = TransferSupervisor::Clock::now();
    // False means an abort came after the claim but before this point, while there was no client
    // to stop.
    if (!supervisor.Begin(id, client, start + request.timeout)) {
        return HttpResponse::TransportFailure(HttpError::Failed, "aborted before sending");
    }
    auto result = request.method == HttpMethod::Get
                      ? client.Get(target, headers)
                      : client.Post(target, headers, request.body, contentType);
    // Ends the watch right after the call, so the supervisor keeps no pointer to the client. The
    // clock is checked as well, because the library's own time-out of the same length may fire
    // before the watcher does.
    const bool cutShort = supervisor.End(id);
    const bool deadlinePassed =
        cutShort || TransferSupervisor::Clock::now() - start >= request.timeout;

    if (!result) {
        const HttpError error = Classify(result.error(), deadlinePassed);
        return HttpResponse::TransportFailure(error, std::string(ToString(error)) + " (" +
                                                         httplib::to_string(result.error()) +
                                                         ") for " + url->Origin());
    }
    // Whatever the status, 404 and 500 included, this is an answer: error stays None and the
    // caller judges the status.
    HttpResponse response;
    response.status = result->status;
    response.body = std::move(result->body);
    for (auto& [name, value] : result->headers) {
        response.headers.emplace(name, value);
    }
    return response;
}

}  // namespace

HttpConnections::HttpConnections() = default;
HttpConnections::~HttpConnections() = default;

httplib::Client& HttpConnections::For(const HttpUrl& url) {
    // Few hosts are ever used; past that many the open connections are simply dropped.
    constexpr std::size_t kMaxHosts = 8;
    const std::string origin = url.Origin();
    // A ninth origin closes the connections to the other eight, while a known one never does. A
    // reference returned earlier may therefore dangle after the next call to For.
    if (clients_.size() >= kMaxHosts && !clients_.contains(origin)) {
        clients_.clear();
    }
    auto& client = clients_[origin];
    if (!client) {
        // A plain connection is made from its host and port: the library would take an origin
        // apart with a regular expression compiled on first use.
        client = url.secure ? std::make_unique<httplib::Client>(origin)
                            : std::make_unique<httplib::Client>(url.host, url.port);
        client->set_keep_alive(true);
        // Small writes on a reused connection must not wait for the peer's delayed ack.
        client->set_tcp_nodelay(true);
        client->set_url_encode(false);  // the target is escaped already
        // A 3xx reply reaches the caller as the answer.
        client->set_follow_location(false);
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
        client->enable_server_certificate_verification(true);
#endif
    }
    return *client;
}

HttpResponse PerformTransfer(const HttpRequest& request, TransferSupervisor& supervisor,
                             std::uint64_t id, HttpConnections& connections) {
    HttpResponse response = Transfer(request, supervisor, id, connections);
    // After a transfer that was sent, the id is already gone and this second End does nothing; it
    // matters for the early returns in Transfer.
    supervisor.End(id);  // releases the claim on every path
    return response;
}

}  // namespace engine
