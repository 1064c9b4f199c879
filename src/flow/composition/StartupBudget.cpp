/*
 * Gives all start-up requests one shared deadline on the HTTP client and lifts it when a
 * LoadLevelState is entered. A BootstrapState entered after that sets a new deadline; one entered
 * while the budget runs leaves it alone.
 */
#include "flow/composition/StartupBudget.h"

#include "engine/http/HttpClient.h"
#include "flow/states/BootstrapState.h"
#include "flow/states/LoadLevelState.h"

namespace game {

StartupBudget::StartupBudget(engine::HttpClient& http, std::chrono::milliseconds budget)
    : http_(http), budget_(budget) {
    Begin();
}

void StartupBudget::Begin() {
    running_ = true;
    http_.LimitRequestsUntil(engine::TransferSupervisor::Clock::now() + budget_);
}

void StartupBudget::OnStateEntered(const IState& state) {
    if (!running_ && dynamic_cast<const BootstrapState*>(&state) != nullptr) {
        Begin();
    } else if (running_ && dynamic_cast<const LoadLevelState*>(&state) != nullptr) {
        running_ = false;
        http_.LimitRequestsUntil(std::nullopt);
    }
}

}  // namespace game
