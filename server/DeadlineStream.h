#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "server/ClientConnections.h"

namespace localserver {

// One connection's socket as the server reads requests from and writes answers to it. Each
// request must come in whole (request line, headers and body) within the deadline from its
// first byte; a client that drips it slower is cut off, logged with its address.
class DeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    DeadlineStream(int socket, PeerAddress peer, std::chrono::milliseconds requestDeadline,
                   std::chrono::milliseconds writeTimeout, const std::atomic<bool>& stopping);

    // Waits up to `wait` for the first byte of the next request, then starts its deadline.
    // False when none came, the client closed the connection or the server is stopping.
    bool AwaitRequest(std::chrono::milliseconds wait);
    bool TimedOut() const { return timedOut_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    // Polls for `events` in short steps until `until`; false at the limit or once the server
    // is stopping.
    bool Poll(short events, Clock::time_point until) const;
    // Waits for bytes until the request's deadline; logs the drop when it passes.
    bool AwaitBytes() const;
    bool Fill();
    // One receive of what the socket holds; false when it holds nothing or is closed.
    bool Receive();

    // Where the socket is bound, the same for every request of the connection.
    struct LocalAddress {
        std::string ip;
        int port = 0;
    };

    int socket_;
    PeerAddress peer_;
    std::chrono::milliseconds requestDeadline_;
    std::chrono::milliseconds writeTimeout_;
    const std::atomic<bool>& stopping_;
    Clock::time_point deadline_ = Clock::time_point::max();
    mutable bool timedOut_ = false;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    mutable std::optional<LocalAddress> local_;
};

}  // namespace localserver
