/*
 * Names the peer of a socket and counts the open connections of each client address under one
 * mutex. Admit raises a client's count and returns an Admission, whose destructor lowers it again
 * through Release. The caller must hold the Admission as long as the connection counts, and the
 * ClientConnections must outlive it.
 */
#include "server/ClientConnections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>

#include "engine/core/Log.h"

namespace localserver {

PeerAddress PeerAddress::Of(int socket) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
        // Peers that cannot be named share the client key "unknown", and so share one cap.
        return {"unknown", 0, "unknown"};
    }
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (peer.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        const int port = ntohs(v6.sin6_port);
        // The brackets set the address's own colons apart from the one before the port.
        return {text.data(), port, "[" + std::string(text.data()) + "]:" + std::to_string(port)};
    }
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(peer);
    ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
    const int port = ntohs(v4.sin_port);
    return {text.data(), port, std::string(text.data()) + ":" + std::to_string(port)};
}

ClientConnections::Admission::Admission(ClientConnections& owner, std::string client)
    : owner_(owner), client_(std::move(client)) {}

ClientConnections::Admission::~Admission() {
    owner_.Release(client_);
}

std::unique_ptr<ClientConnections::Admission> ClientConnections::Admit(const PeerAddress& peer) {
    std::lock_guard lock(mutex_);
    std::size_t& open = open_[peer.client];
    // With a cap of 96, the 96th connection finds 95 open and is admitted; the 97th finds 96 and
    // is refused.
    if (open >= perClient_) {
        engine::log::Warning("[LocalServer] refused a connection from " + peer.withPort + ": " +
                             std::to_string(open) + " are open from that client already");
        return nullptr;
    }
    ++open;
    return std::make_unique<Admission>(*this, peer.client);
}

void ClientConnections::Release(const std::string& client) {
    std::lock_guard lock(mutex_);
    // The entry goes when its count reaches zero, so the map does not keep growing with each
    // address that has come and gone.
    if (const auto it = open_.find(client); it != open_.end() && --it->second == 0) {
        open_.erase(it);
    }
}

}  // namespace localserver
