/*
 * Implements the shared test fixture: a device with its stores, a kit built over them, and a local
 * server with an HTTP client. A second kit made on the same device finds what the first one
 * stored, which is how tests play a restart.
 */
#include "tests/persistence/backend/KitFixture.h"

namespace game::gamekit::testing {

FixedDevice::FixedDevice(std::string id) : id_(std::move(id)) {}

FixedDevice::~FixedDevice() = default;

Device::Device(std::string id) : device(std::move(id)) {}

Device::~Device() = default;

// Members are built in the order the header declares them, and later ones take earlier ones:
// client before auth, auth before sessions, sessions before rpc, users, storage and linking.
// Changing that order would pass on objects that are not yet constructed.
Kit::Kit(Device& on, engine::IHttpClient& http, const std::string& baseUrl, std::string appVersion,
         KitSettings kitSettings)
    : store(on.settings, on.secrets),
      provider(on.playGames),
      client(http, ServerAt(baseUrl)),
      auth(std::move(appVersion), client, logger, provider, store, on.device),
      sessions(engine::CancellationTokenSource(), auth, client, logger, store, on.device,
               kitSettings),
      rpc(logger, client, sessions, sessions.CancellationToken()),
      users(logger, rpc, sessions, kitSettings),
      storage(sessions, client),
      linking(logger, client, provider, sessions, store) {}

Kit::~Kit() = default;

KitSettings Kit::Quick() {
    KitSettings quick;
    // Without a cooldown, a test can run through all its restore attempts without waiting.
    quick.retryCooldownSeconds = 0.0;
    return quick;
}

ServerConfigRecord Kit::ServerAt(const std::string& baseUrl) {
    ServerConfigRecord config;
    // Searches for the last colon because the scheme has one too: a base URL ending in ":8080"
    // gives port 8080.
    config.Port = std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
    config.Key = kServerKey;
    return config;
}

void Kit::FollowSessions() {
    // The callback keeps this, so the kit must stay at one address. A second call would add a
    // second update for each session change.
    sessions.OnSessionChange().Subscribe([this] { users.UpdateSessionVariables(); });
}

BackendTest::BackendTest() {
    if (!server.Start()) {
        throw std::runtime_error("the server did not start");
    }
}

BackendTest::~BackendTest() {
    // By now the members of a derived fixture are gone, while server and http still exist. Pending
    // requests are cancelled before the shared scheduler is reset, so that nothing from this test
    // runs in the next one.
    http.CancelAll();
    engine::TaskScheduler::Current().Reset();
}

localserver::backend::BackendService& BackendTest::Backend() {
    return routes.Service();
}

std::unique_ptr<Kit> BackendTest::MakeKit(Device& device, std::string appVersion,
                                          KitSettings settings) {
    return std::make_unique<Kit>(device, http, server.BaseUrl(), std::move(appVersion), settings);
}

int BackendTest::Requests(const char* route) {
    return server.Requests().Count(route);
}

}  // namespace game::gamekit::testing
