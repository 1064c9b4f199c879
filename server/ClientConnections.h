#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace localserver {

struct ConnectionLimits {
    // How long a request may take to come in whole from its first byte.
    std::chrono::milliseconds requestDeadline{2000};
    // Connections open at once from one client address.
    std::size_t perClient = 96;
};

// The address of a connection's peer: the client alone, and with its port for log lines.
struct PeerAddress {
    std::string client;
    int port = 0;
    std::string withPort;

    static PeerAddress Of(int socket);
};

// How many connections each client address has open, so no client holds more than its cap of
// the server's threads.
class ClientConnections {
public:
    // Held while a connection is served.
    class Admission {
    public:
        Admission(ClientConnections& owner, std::string client);
        ~Admission();
        Admission(const Admission&) = delete;
        Admission& operator=(const Admission&) = delete;

    private:
        ClientConnections& owner_;
        std::string client_;
    };

    explicit ClientConnections(std::size_t perClient) : perClient_(perClient) {}

    // Null (logged, naming the address) when the client has its cap of connections open.
    std::unique_ptr<Admission> Admit(const PeerAddress& peer);

private:
    void Release(const std::string& client);

    const std::size_t perClient_;
    std::mutex mutex_;
    std::map<std::string, std::size_t> open_;
};

}  // namespace localserver
