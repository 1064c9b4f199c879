/*
 * Reads a connection through a small buffer and bounds its waits by time. AwaitRequest sets the
 * deadline that later reads share: read serves bytes between begin_ and end_, and when these meet,
 * Fill waits through AwaitBytes and refills with one Receive. Those waits run in Poll, which also
 * watches the stopping flag. Writes bypass the buffer and have a time-out of their own.
 */
#include "server/DeadlineStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace localserver {
namespace {

// How often a wait looks whether the server is stopping.
constexpr auto kPollStep = std::chrono::milliseconds(50);

}  // namespace

// The stopping flag is kept by reference, so it must outlive the stream.
DeadlineStream::DeadlineStream(int socket, PeerAddress peer,
                               std::chrono::milliseconds requestDeadline,
                               std::chrono::milliseconds writeTimeout,
                               const std::atomic<bool>& stopping)
    : socket_(socket),
      peer_(std::move(peer)),
      requestDeadline_(requestDeadline),
      writeTimeout_(writeTimeout),
      stopping_(stopping) {}

bool DeadlineStream::Poll(short events, Clock::time_point until) const {
    for (;;) {
        if (stopping_.load()) {
            return false;
        }
        const auto now = Clock::now();
        if (now >= until) {
            return false;
        }
        // With 120 ms left the waits are 50, 50 and 20 ms, so a stop is noticed within about one
        // step.
        const auto step = std::min<Clock::duration>(until - now, kPollStep);
        pollfd watched{socket_, events, 0};
        // Rounding up matters: a remainder of 0.4 ms cut down to 0 would make poll return at once
        // and the loop spin until the limit.
        const int ready =
            ::poll(&watched, 1,
                   static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(step).count()));
        if (ready > 0) {
            return true;  // ready, or closed or failed: the read or write tells which
        }
        // A signal only interrupts the wait, so the loop goes round again with the time that is
        // left.
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

bool DeadlineStream::AwaitRequest(std::chrono::milliseconds wait) {
    deadline_ = Clock::time_point::max();
    // Bytes left over from the last receive already belong to the next request, so there is
    // nothing to wait for.
    const bool waited = begin_ == end_;
    if (waited && !Poll(POLLIN, Clock::now() + wait)) {
        return false;
    }
    // The clock starts here, after the wait, so idle time between requests does not count against
    // the client.
    deadline_ = Clock::now() + requestDeadline_;
    if (waited) {
        Receive();  // the poll saw bytes (or the close): the first read needs no second poll
    }
    return true;
}

bool DeadlineStream::is_readable() const {
    return begin_ != end_ || AwaitBytes();
}

bool DeadlineStream::AwaitBytes() const {
    if (Poll(POLLIN, deadline_)) {
        return true;
    }
    // Poll also fails on a stop or an error; only a passed deadline marks the client as slow. The
    // flag is never cleared, which keeps the warning to one per connection and tells the serving
    // loop to end.
    if (!stopping_.load() && Clock::now() >= deadline_ && !timedOut_) {
        timedOut_ = true;
        engine::log::Warning("[LocalServer] dropped the slow client " + peer_.withPort +
                             ": no whole request within " +
                             std::to_string(requestDeadline_.count()) + " ms");
    }
    return false;
}

bool DeadlineStream::is_writable() const {
    // An answer in hand goes out while the server stops too, within the write time-out.
    pollfd watched{socket_, POLLOUT, 0};
    return ::poll(&watched, 1, static_cast<int>(writeTimeout_.count())) > 0;
}

bool DeadlineStream::Fill() {
    return AwaitBytes() && Receive();
}

// Overwrites the buffer from its start, so it may be called only when the buffer is used up. A
// result of 0 means the peer closed its side.
bool DeadlineStream::Receive() {
    const ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (got <= 0) {
        return false;
    }
    begin_ = 0;
    end_ = static_cast<std::size_t>(got);
    return true;
}

ssize_t DeadlineStream::read(char* ptr, size_t size) {
    if (begin_ == end_ && !Fill()) {
        return -1;
    }
    // A read can come back short: with 300 bytes buffered, two reads of 200 give 200 and then 100.
    const std::size_t taken = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_.data() + begin_, taken);
    begin_ += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
    // Room in the socket's buffer takes the bytes at once; only a full buffer is waited for.
    const ssize_t sent = ::send(socket_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    // A partial count is returned as it is, and so are errors other than a full buffer.
    // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that could end the
    // process.
    if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        return sent;
    }
    if (!is_writable()) {
        return -1;
    }
    return ::send(socket_, ptr, size, MSG_NOSIGNAL);
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = peer_.client;
    port = peer_.port;
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    // Looked up once and kept. If the lookup fails or the socket is not IPv4, the blank address
    // and port 0 are kept as well.
    if (!local_) {
        local_ = LocalAddress{};
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
            local.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(local);
            char text[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
            local_ = LocalAddress{text, ntohs(v4.sin_port)};
        }
    }
    ip = local_->ip;
    port = local_->port;
}

}  // namespace localserver
