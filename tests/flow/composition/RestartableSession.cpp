/*
 * Runs game sessions one after another over a single temporary folder, made by the constructor and
 * deleted by the destructor once the last run has stopped.
 */
#include "tests/flow/composition/RestartableSession.h"
#include "tests/engine/storage/TempFolder.h"

namespace game::session_test {

RestartableSession::RestartableSession(const std::string& name)
    : folder(MakeFreshFolder("ashcamp-" + name + "-")) {}

RestartableSession::~RestartableSession() {
    Stop();
    std::filesystem::remove_all(folder);
}

void RestartableSession::Boot() {
    engine::Time::ResetForTests();
    engine::Application::ResetForTests();
    session = std::make_unique<GameSession>(ShippedSessionOptions(folder));
}

void RestartableSession::RunToHub() {
    session->Start();
    const bool inHub = session->RunUntil(
        [&] { return session->ActiveStateName() == "HarvestingState"; }, 900, 1.0F / 60.0F);
    if (!inHub) {
        throw std::runtime_error("the hub was not reached");
    }
}

void RestartableSession::Stop() {
    // The session goes first, so work its teardown leaves with the process-wide runner or
    // scheduler is cleared too. Without a session this does nothing, so stopping twice is harmless
    // here.
    session.reset();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Application::ResetForTests();
}

}  // namespace game::session_test
