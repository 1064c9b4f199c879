/*
 * Runs the game against a local HTTP server that serves both the configuration document and the
 * game backend. The constructor brings the server up once; Boot then builds a session pointed at
 * it and Stop tears that session down, while server and save folder live on for the next Boot.
 * StoreHubPlayer belongs between Boot and RunToHub, because it writes through the booted session
 * and the run has to find the record when it starts.
 */
#include "tests/flow/composition/ServerBackedSession.h"

#include "engine/storage/WriteBatch.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/HarvestRuns.h"

namespace game::session_test {

ServerBackedSession::ServerBackedSession(const std::string& name)
    : appToken(name + "-token"),
      backendKey(name + "-backend"),
      playGamesSecret(name + "-play-games"),
      folder(MakeFreshFolder("ashcamp-" + name + "-")) {
    auto& maker = server.AddModule<localserver::MakerConfigRoutes>();
    maker.SetAppToken(appToken);
    maker.SetDocument(kShippedGameId, kShippedAppVersion,
                      ShippedGameConfigDocument(ASHCAMP_SOURCE_DIR "/data"));
    localserver::GameBackendOptions backend;
    backend.serverKey = backendKey;
    backend.googleSecret = playGamesSecret;
    backendRoutes =
        &server.AddModule<localserver::GameBackendRoutes>(server.Clock(), std::move(backend));
    // Port 0 lets the system pick a free port, so Boot asks the server for its address instead of
    // assuming one.
    if (!server.Start(0)) {
        throw std::runtime_error("the local server did not start");
    }
    server.Clock().Set(kServerStart);
}

ServerBackedSession::~ServerBackedSession() {
    // The session goes before the server it talks to, and the folder goes last, once neither uses
    // it.
    Stop();
    server.Stop();
    std::filesystem::remove_all(folder);
}

void ServerBackedSession::Boot() {
    engine::Time::ResetForTests();
    engine::Application::ResetForTests();
    PlatformOptions options = ShippedSessionOptions(folder);
    options.vantrelEndpoint = server.BaseUrl();
    options.gameId = kShippedGameId;
    options.appToken = appToken;
    gamekit::ServerConfigRecord backend;
    backend.Port = server.Port();
    backend.Key = backendKey;
    options.backend = backend;
    options.playGamesSecret = playGamesSecret;
    options.startupBudget = startupBudget;
    options.adScript = adScript;
    session = std::make_unique<GameSession>(std::move(options));
    // Each Boot builds a new session, so the backend is handed that session's billing key again.
    backendRoutes->SetStorePublicKey(session->Host().Billing().PublicKey());
}

void ServerBackedSession::Stop() {
    session.reset();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Application::ResetForTests();
}

void ServerBackedSession::StoreHubPlayer() {
    engine::WriteBatch hubPlayer;
    hubPlayer.SetString(GameSaveDataV2::Type().Key(),
                        GameSaveDataV2::Type().Write(harvest_runs::HubHarvester()));
    ASSERT_TRUE(session->Host().Settings().Apply(hubPlayer).Ok());
}

void ServerBackedSession::RunToHub() {
    session->Start();
    // Gives up after 900 steps of 1/60 s, which is 15 seconds of game time.
    if (!session->RunUntil([&] { return session->ActiveStateName() == "HarvestingState"; }, 900,
                           1.0F / 60.0F)) {
        throw std::runtime_error("the hub was not reached");
    }
}

}  // namespace game::session_test
