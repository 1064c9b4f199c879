/*
 * Serves one accepted socket from admission to close. Each round waits for a request on a
 * DeadlineStream and passes it to the library's process_request, until the keep-alive count runs
 * out or a round ends the connection. Refused connections skip the loop and are closed without an
 * answer.
 */
#include "server/GuardedServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "server/DeadlineStream.h"

namespace localserver {

bool GuardedServer::process_and_close_socket(socket_t sock) {
    const PeerAddress peer = PeerAddress::Of(sock);
    bool served = false;
    if (const auto admitted = connections_.Admit(peer)) {
        const auto keptAlive = std::chrono::seconds(keep_alive_timeout_sec_);
        const auto writeTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::seconds(write_timeout_sec_) +
            std::chrono::microseconds(write_timeout_usec_));
        DeadlineStream stream(sock, peer, limits_.requestDeadline, writeTimeout, stopping_);
        for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
            if (!stream.AwaitRequest(keptAlive)) {
                // Only a client that never sent a request is logged; running out of idle time
                // after one is a normal end.
                if (left == keep_alive_max_count_ && !stopping_) {
                    engine::log::Warning("[LocalServer] dropped the client " + peer.withPort +
                                         ": it sent no request within " +
                                         std::to_string(keptAlive.count()) + " s");
                }
                break;
            }
            bool closed = false;
            // The last permitted round, or a stop, asks the library to close the connection after
            // this answer.
            served = process_request(stream, left == 1 || stopping_, closed, nullptr);
            if (!served || closed || stream.TimedOut()) {
                break;
            }
        }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace localserver
